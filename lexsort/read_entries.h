#pragma once
// Reads a word file into the entry table, reporting and dropping every line
// that breaks the line syntax, with a '.' after every 100 lines read.
#include "common/wordfile/entry_reader.h"
#include "lexsort/entry_table.h"
#include "lexsort/terminal.h"

namespace lexsort {

struct ReadOutcome {
  bool changed = false;   // faults, or compact lines to write out in full
  bool overflow = false;  // one entry more than the table holds
  bool failed = false;    // the file could not be read
};

// `compact`: whether the output will be written in compact form (compact
// lines read then need no change).
ReadOutcome ReadEntries(wordfile::EntryReader& reader, bool compact, Terminal& terminal,
                        EntryTable& table);

}  // namespace lexsort
