#pragma once
// The entries the sorter holds: each accepted line in full form, folded once
// for the comparisons of the sort.
#include <cstddef>
#include <string>
#include <vector>

#include "common/wordfile/entry_order.h"

namespace lexsort {

constexpr std::size_t kMaxEntries = 8000;
constexpr std::size_t kMaxEntryLength = 160;

struct Entry {
  std::string line;               // KEY=DEFINITION
  wordfile::FoldedEntry folded;   // its sort key
};

using EntryTable = std::vector<Entry>;

}  // namespace lexsort
