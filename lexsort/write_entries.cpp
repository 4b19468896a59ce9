/*
 * Writes the entries in table order and stops at the first error, which it returns.
 */
#include "lexsort/write_entries.h"

namespace lexsort {

int WriteEntries(const EntryTable& table, wordfile::EntryWriter& writer, Terminal& terminal) {
  std::size_t count = 0;
  for (const Entry& entry : table.entries()) {
    if (int error = writer.WriteEntry(entry.Key(), entry.Definition()); error != 0) return error;
    if (++count % 100 == 0) terminal.Write(".");
  }
  return writer.Flush();
}

}  // namespace lexsort
