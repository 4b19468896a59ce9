#include "lexsort/sort_entries.h"

#include <algorithm>

namespace lexsort {

namespace {

// A stable merge sort of entry indices that counts the inversions it undoes.
class InversionSort {
 public:
  explicit InversionSort(const EntryTable& table) : table_(table), scratch_(table.size()) {}

  std::uint64_t Sort(std::vector<std::uint32_t>& order) {
    SortRange(order.data(), order.size());
    return inversions_;
  }

 private:
  bool Less(std::uint32_t a, std::uint32_t b) const {
    return wordfile::CompareFolded(table_[a].folded, table_[b].folded) < 0;
  }

  void SortRange(std::uint32_t* items, std::size_t n) {
    if (n < 2) return;
    std::size_t half = n / 2;
    SortRange(items, half);
    SortRange(items + half, n - half);
    if (!Less(items[half], items[half - 1])) return;  // already in order
    std::copy(items, items + half, scratch_.data());
    std::uint32_t* left = scratch_.data();
    std::uint32_t* leftEnd = left + half;
    std::uint32_t* right = items + half;
    std::uint32_t* rightEnd = items + n;
    std::uint32_t* out = items;
    while (left != leftEnd && right != rightEnd) {
      if (Less(*right, *left)) {
        // Every left item still waiting is greater than this one.
        inversions_ += static_cast<std::uint64_t>(leftEnd - left);
        *out++ = *right++;
      } else {
        *out++ = *left++;
      }
    }
    std::copy(left, leftEnd, out);
  }

  const EntryTable& table_;
  std::vector<std::uint32_t> scratch_;
  std::uint64_t inversions_ = 0;
};

}  // namespace

std::uint64_t SortEntries(EntryTable& table) {
  std::vector<std::uint32_t> order(table.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::uint64_t exchanges = InversionSort(table).Sort(order);

  EntryTable sorted;
  sorted.reserve(table.size());
  for (std::uint32_t i : order) sorted.push_back(std::move(table[i]));
  table = std::move(sorted);
  return exchanges;
}

}  // namespace lexsort
