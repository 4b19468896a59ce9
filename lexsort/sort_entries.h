#pragma once
// Sorts the entry table into word file order. Entries with equal keys keep
// their input order. The result is the one of the exchange sort the sorter
// has always shown progress for: the count returned is the number of
// exchanges of neighbours that sort would make: the number of pairs standing
// in the wrong order.
#include <cstdint>

#include "lexsort/entry_table.h"

namespace lexsort {

std::uint64_t SortEntries(EntryTable& table);

}  // namespace lexsort
