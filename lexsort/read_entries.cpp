/*
 * Takes lines from the reader one at a time, drops the faulty ones and adds the rest to the table.
 * Every fault marks the outcome as changed, since the output will then differ from the input. A
 * line can collect several reports before it is dropped.
 */
#include "lexsort/read_entries.h"

#include "lexsort/texts.h"

namespace lexsort {

namespace {

void ReportFault(Terminal& terminal, std::string_view fault, std::string_view line) {
  terminal.WriteLine(fault);
  terminal.WriteLine(line);
}

}  // namespace

ReadOutcome ReadEntries(wordfile::EntryReader& reader, bool compact, Terminal& terminal,
                        EntryTable& table) {
  ReadOutcome outcome;
  wordfile::EntryLine line;
  std::size_t count = 0;
  while (reader.Read(line)) {
    if (++count % 100 == 0) terminal.Write(".");
    if (line.Empty()) {
      terminal.WriteLine(text::kEmptyLine);
      outcome.changed = true;
      continue;
    }
    bool rejected = false;
    if (line.raw.size() > kMaxEntryLength) {
      ReportFault(terminal, text::kLineTooLong, line.raw);
      rejected = outcome.changed = true;
    }
    if (line.equals == 0) {
      ReportFault(terminal, text::kNoEquals, line.raw);
      outcome.changed = true;
      continue;
    }
    if (line.compact) {
      if (!compact) outcome.changed = true;
      if (line.text.size() > kMaxEntryLength) {
        ReportFault(terminal, text::kCompactTooLong, line.text);
        rejected = outcome.changed = true;
      }
    }
    if (reader.RememberedKey().empty()) {
      ReportFault(terminal, text::kNoKey, line.text);
      outcome.changed = true;
      continue;
    }
    if (rejected) continue;
    // Tested before adding, so a table that is exactly full is no overflow.
    if (table.size() == kMaxEntries) {
      outcome.overflow = true;
      return outcome;
    }
    // equals counts from 1, with 0 for none: in "AB=x" it is 3, and the table gets index 2.
    table.Add(line.text, line.equals - 1);
  }
  outcome.failed = reader.Failed();
  return outcome;
}

}  // namespace lexsort
