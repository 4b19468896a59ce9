/*
 * Checks SortEntries against a slow exchange sort kept here as the reference. The random test runs
 * both on the same entries and compares the resulting lines and the counts. The second test needs
 * no reference, because the count for a fully reversed table is known by formula.
 */
#include "lexsort/sort_entries.h"

#include <gtest/gtest.h>

#include <random>

#include "common/wordfile/entry_order.h"

namespace lexsort {
namespace {

void Add(EntryTable& table, const std::string& line) { table.Add(line, line.find('=')); }

bool Greater(const Entry& a, const Entry& b) {
  return wordfile::CompareEntryLines(a.Line(), b.Line()) > 0;
}

// The alternating exchange sort whose order and exchange count the sorter
// promises, written out plainly as the reference.
std::uint64_t ShakerSort(std::vector<Entry>& t) {
  std::uint64_t exchanges = 0;
  if (t.size() < 2) return 0;
  // last is the place of the latest exchange; beyond it a pass has found everything in order. For
  // 3 1 2, the downward pass moves 1 to the front and the upward pass swaps 3 and 2: two
  // exchanges.
  std::size_t left = 1, right = t.size() - 1, last = t.size() - 1;
  while (left <= right) {
    // left is at least 1, so j can reach 0 without wrapping and t[j - 1] stays inside.
    for (std::size_t j = right; j >= left; --j) {
      if (Greater(t[j - 1], t[j])) {
        std::swap(t[j - 1], t[j]);
        last = j;
        ++exchanges;
      }
    }
    left = last + 1;
    for (std::size_t j = left; j <= right; ++j) {
      if (Greater(t[j - 1], t[j])) {
        std::swap(t[j - 1], t[j]);
        last = j;
        ++exchanges;
      }
    }
    right = last - 1;
  }
  return exchanges;
}

std::vector<std::string> Lines(const std::vector<Entry>& t) {
  std::vector<std::string> lines;
  for (const Entry& e : t) lines.push_back(std::string(e.Line()));
  return lines;
}

TEST(SortEntries, MatchesTheExchangeSortInOrderAndCount) {
  // Few distinct keys in mixed case and accents, so that many entries fold
  // equal and the stability shows.
  const std::string keys[] = {"A", "a", "AB", "\x83" "b", "ETE", "\x90t\x90", "MASSE",
                              "MA\xE1" "E", "Z", "z"};
  const std::string definitions[] = {"x", "X", "y", "", "\x82", "e"};
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    EntryTable table;
    std::size_t n = random() % 60;
    for (std::size_t i = 0; i < n; ++i) {
      Add(table, keys[random() % std::size(keys)] + "=" +
                     definitions[random() % std::size(definitions)] + std::to_string(i % 3));
    }
    // The copy is taken first because SortEntries reorders the table in place.
    std::vector<Entry> reference = table.entries();
    std::uint64_t expected = ShakerSort(reference);
    EXPECT_EQ(SortEntries(table), expected) << "round " << round;
    EXPECT_EQ(Lines(table.entries()), Lines(reference)) << "round " << round;
  }
}

TEST(SortEntries, CountsEveryExchangeOfAReversedTable) {
  EntryTable table;
  // Keys run from K1999 down to K1000, all four digits long, so text order is number order and all
  // 499,500 pairs stand wrong.
  for (int i = 999; i >= 0; --i) Add(table, "K" + std::to_string(1000 + i) + "=d");
  EXPECT_EQ(SortEntries(table), 1000u * 999u / 2u);
  EXPECT_EQ(table.entries().front().Line(), "K1000=d");
  EXPECT_EQ(table.entries().back().Line(), "K1999=d");
  EXPECT_EQ(SortEntries(table), 0u);
}

}  // namespace
}  // namespace lexsort
