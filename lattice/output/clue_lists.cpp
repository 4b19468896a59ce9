/*
 * Prints the across and down clue lists by running the same code twice: first with a ListWriter
 * that has no channel and only counts lines, then with one that writes to the job's output. The
 * count decides where the section starts, so both runs must break lines alike. The grid is scanned
 * row by row, and a word with an entry becomes an item, placed by cell mark in NumberedList or by
 * row or column in CoordinateList. The numbered list reads marks that must already be in the job.
 */
#include "lattice/output/clue_lists.h"

#include <algorithm>
#include <optional>


namespace output {
namespace {

// Characters of an item that are kept. The cut comes before '|' is removed and also counts the
// number and length that NumberedList adds.
constexpr std::size_t kItemCapacity = 130;
// Entries past this many in one column are left out of the down list; across rows have no such
// limit.
constexpr std::size_t kColumnListCapacity = 19;

using puzzle::Direction;

std::string Heading(PrintJob& job, Direction d) {
  return (d == Direction::kAcross ? job.texts.acrossHeading : job.texts.downHeading) + ":";
}

// A row or column of the coordinate layout: its items joined by " - ",
// its block count at the end.
class CoordinateLine {
 public:
  CoordinateLine(ListWriter& w, std::string_view label) : w_(w) {
    w_.Write(label);
    w_.Write(" ");
    w_.column = 3;
  }
  void Item(const puzzle::ClueEntry& entry) {
    if (separator_ == " - ") {
      // The separator takes three characters: at width 80 it still fits from column 77, but column
      // 78 starts a new line.
      if (w_.Width() < w_.column + 3) {
        w_.NewLine();
        w_.Write("   - ");
        w_.column = 5;
      } else {
        w_.Write(" - ");
      }
    }
    w_.WriteWrapped("   ", entry.definition, true);
    separator_ = " - ";
  }
  // With countBlocks: the separator and the count in parentheses.
  void End(bool countBlocks, int blocks) {
    std::string text;
    if (countBlocks) text = std::string(separator_) + "(" + std::to_string(blocks) + ")";
    if (w_.Width() < w_.column + static_cast<int>(text.size())) {
      w_.NewLine();
      w_.Write("   ");
    }
    w_.Write(text);
    w_.NewLine();
  }

 private:
  ListWriter& w_;
  // Changes to " - " with the first item, so it also tells Item whether one came before. A row
  // with three blocks ends in " - (3)" after items and in "- (3)" without any.
  std::string_view separator_ = "- ";
};

void NumberedList(PrintJob& job, ListWriter& w, Direction d) {
  const PrintOptions& o = job.options;
  const std::string_view prefix = o.onePerLine ? "   " : "";
  std::string pending;
  bool anyPending = false;
  for (int y = 1; y <= job.rows; ++y)
    for (int x = 1; x <= job.columns; ++x) {
      const int n = job.Mark(x, y);
      if (n == 0) continue;
      const std::string word = puzzle::WordAt(job.puzzle, x, y, d);
      if (word.empty()) continue;
      const puzzle::ClueEntry* entry = job.TakeEntry(d, word);
      if (entry == nullptr) continue;
      // An item is written only when the next one is found, so the last is still pending after the
      // loop and can get a full stop instead of "; ".
      if (anyPending) w.WriteWrapped(prefix, pending, false);
      pending = std::to_string(n);
      if (o.onePerLine && n < 10) pending += ' ';
      pending += ' ' + entry->definition;
      if (o.withLengths) pending += " (" + std::to_string(entry->word.size()) + ")";
      anyPending = true;
      if (o.onePerLine) {
        // Ends the line of the item before. At the first item nothing has been written yet, so
        // this adds a blank line.
        w.NewLine();
      } else {
        pending += "; ";
      }
    }
  if (anyPending) {
    if (!o.onePerLine) {
      pending.pop_back();  // the space of "; "
      // "A river; " ends as "A river." and "A river.; " does too, without a doubled stop.
      if (pending.size() >= 2 && pending[pending.size() - 2] == '.')
        pending.pop_back();
      else
        pending.back() = '.';
    }
    w.WriteWrapped(prefix, pending, false);
  }
  w.NewLine();
}

int BlocksInRow(PrintJob& job, int y) {
  int n = 0;
  for (int x = 1; x <= job.columns; ++x) n += job.IsWhite(x, y) ? 0 : 1;
  return n;
}

int BlocksInColumn(PrintJob& job, int x) {
  int n = 0;
  for (int y = 1; y <= job.rows; ++y) n += job.IsWhite(x, y) ? 0 : 1;
  return n;
}

std::string CoordinateLabel(int n, bool letters) {
  return letters ? ColumnLabel(n) : NumberText(n, 2);
}

// Across items go straight to the line of their row. Down words are also found row by row but
// printed by column, so they are collected in columnLists, indexed by x from 1, and written after
// the scan. A row or column without items still gets its label.
void CoordinateList(PrintJob& job, ListWriter& w, Direction d,
                    std::vector<std::vector<const puzzle::ClueEntry*>>& columnLists) {
  const PrintOptions& o = job.options;
  for (int y = 1; y <= job.rows; ++y) {
    std::optional<CoordinateLine> line;
    if (d == Direction::kAcross) line.emplace(w, CoordinateLabel(y, o.rowLetters));
    for (int x = 1; x <= job.columns; ++x) {
      const std::string word = puzzle::WordAt(job.puzzle, x, y, d);
      if (word.empty()) continue;
      const puzzle::ClueEntry* entry = job.TakeEntry(d, word);
      if (entry == nullptr) continue;
      if (line) {
        line->Item(*entry);
      } else if (columnLists[static_cast<std::size_t>(x)].size() < kColumnListCapacity) {
        columnLists[static_cast<std::size_t>(x)].push_back(entry);
      }
    }
    if (line) line->End(o.countBlocks, BlocksInRow(job, y));
  }
  if (d == Direction::kAcross) return;
  for (int x = 1; x <= job.columns; ++x) {
    CoordinateLine line(w, CoordinateLabel(x, o.columnLetters));
    for (const puzzle::ClueEntry* entry : columnLists[static_cast<std::size_t>(x)])
      line.Item(*entry);
    line.End(o.countBlocks, BlocksInColumn(job, x));
  }
}

}  // namespace

ListWriter::ListWriter(PrintJob& job, OutputChannel* out)
    : out_(out), width_(job.Constant(config::kListWidth)) {}

void ListWriter::Write(std::string_view text) {
  if (out_ != nullptr) out_->OutText(text);
  column += static_cast<int>(text.size());
}

void ListWriter::NewLine() {
  if (out_ != nullptr) out_->OutNewLine();
  ++lines;
  column = 0;
}

void ListWriter::WriteWrapped(std::string_view prefix, std::string_view text, bool anySpace) {
  std::string rest(text.substr(0, kItemCapacity));
  std::erase(rest, '|');
  if (column + static_cast<int>(rest.size()) > width_) {
    int first = 0;
    int last = 0;
    for (int i = 1; i <= static_cast<int>(rest.size()) && column + i <= width_; ++i)
      if (rest[static_cast<std::size_t>(i - 1)] == ' ') {
        if (first == 0) first = i;
        last = i;
      }
    // With width 80 and column 70, "12 Large river" has spaces at 3 and 9 that fit, so "12 Large"
    // stays and "river" moves. From column 75 only the space at 3 fits, and without anySpace the
    // whole item moves.
    const int at = !anySpace && first == last ? 0 : last;
    if (at > 0) {
      Write(std::string_view(rest).substr(0, static_cast<std::size_t>(at - 1)));
      rest.erase(0, static_cast<std::size_t>(at));
    }
    // The remainder is not broken again, so it can run past the width.
    NewLine();
    Write(prefix);
  }
  Write(rest);
}

namespace {

// Both lists under their headings. Counting, the page break before the
// down list counts as the two lines it is otherwise.
void WriteClueLists(PrintJob& job, ListWriter& w) {
  const bool numbered = job.options.layout == Layout::kNumbered;
  // Both runs take entries, so each has to start with the marks cleared for the counted lines to
  // match the printed ones.
  puzzle::ClearEntryMarks(job.puzzle);
  std::vector<std::vector<const puzzle::ClueEntry*>> columnLists(
      static_cast<std::size_t>(job.columns) + 1);
  for (Direction d : {Direction::kAcross, Direction::kDown}) {
    if (d == Direction::kDown) {
      // With 21 rows the limit is 2 * 21 + 6 = 48: a page length below that puts the down list on
      // a new page.
      if (!w.Counting() && job.Constant(config::kPageLength) < 2 * job.rows + 6) {
        job.engine.FormFeed();
      } else {
        w.NewLine();
        w.NewLine();
      }
    }
    w.Write(Heading(job, d));
    w.NewLine();
    w.NewLine();
    if (numbered)
      NumberedList(job, w, d);
    else
      CoordinateList(job, w, d, columnLists);
  }
}

}  // namespace

void PrintClueLists(PrintJob& job) {
  // The lists start on the page of the grid when all of them fit there.
  ListWriter counter(job, nullptr);
  WriteClueLists(job, counter);
  OutputChannel& out = job.engine.out;
  // The line the lists would end on if they continued this page: 30 lines printed and 25 counted
  // give 57.
  job.engine.NewSection(out.lineCount + 2 + counter.lines);
  ListWriter w(job, &out);
  WriteClueLists(job, w);
}

}  // namespace output
