#pragma once
// Writes the sorted entries to the copy file, with a '.' after every 100.
#include "common/wordfile/entry_writer.h"
#include "lexsort/entry_table.h"
#include "lexsort/terminal.h"

namespace lexsort {

// Returns 0 or the first write error.
int WriteEntries(const EntryTable& table, wordfile::EntryWriter& writer, Terminal& terminal);

}  // namespace lexsort
