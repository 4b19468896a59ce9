/*
 * Sorts by merging halves and, while merging, counts the pairs that stood in the wrong order. Ties
 * go to the left half, which keeps equal entries in input order. SortEntries makes a fresh sorter
 * for each call, so the count starts at zero.
 */
#include "lexsort/sort_entries.h"

#include <algorithm>

#include "common/wordfile/entry_order.h"

namespace lexsort {

namespace {

bool Less(const Entry& a, const Entry& b) {
  return wordfile::CompareEntries(a.Key(), a.Definition(), b.Key(), b.Definition()) < 0;
}

// A stable merge sort that counts the inversions it undoes.
class InversionSort {
 public:
  // Only a left half is ever copied here, at most size / 2 entries.
  explicit InversionSort(std::size_t size) : scratch_(size / 2 + 1) {}

  std::uint64_t Sort(std::vector<Entry>& entries) {
    SortRange(entries.data(), entries.size());
    return inversions_;
  }

 private:
  void SortRange(Entry* items, std::size_t n) {
    if (n < 2) return;
    std::size_t half = n / 2;
    SortRange(items, half);
    SortRange(items + half, n - half);
    if (!Less(items[half], items[half - 1])) return;  // already in order
    std::copy(items, items + half, scratch_.data());
    Entry* left = scratch_.data();
    Entry* leftEnd = left + half;
    Entry* right = items + half;
    Entry* rightEnd = items + n;
    Entry* out = items;
    while (left != leftEnd && right != rightEnd) {
      // For left 2 5 and right 1 3, the 1 passes two items and the 3 passes one: three inversions.
      if (Less(*right, *left)) {
        // Every left item still waiting is greater than this one.
        inversions_ += static_cast<std::uint64_t>(leftEnd - left);
        *out++ = *right++;
      } else {
        *out++ = *left++;
      }
    }
    // Right items left over already stand in their final places.
    std::copy(left, leftEnd, out);
  }

  std::vector<Entry> scratch_;
  std::uint64_t inversions_ = 0;
};

}  // namespace

std::uint64_t SortEntries(EntryTable& table) {
  return InversionSort(table.size()).Sort(table.entries());
}

}  // namespace lexsort
