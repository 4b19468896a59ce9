/*
 * Turns one puzzle into the byte stream of a print. PrintPuzzleStream builds a PrintJob, which
 * ties the puzzle, options and texts to a PrintEngine, then sends the printer setup, an optional
 * title, the grid between its borders, and the parts that follow it. Numbers or clue codes are
 * settled before the first row, because the rows are printed strictly top to bottom. Each row is
 * flushed before the border under it is drawn.
 */
#include <algorithm>

#include "common/console/messages.h"

#include "lattice/output/arrow_layout.h"
#include "lattice/output/clue_lists.h"
#include "lattice/output/grid_layout.h"
#include "lattice/output/print_job.h"
#include "lattice/puzzle/file_names.h"

namespace output {
namespace {

// Counts every grid cell, not just the printed ones, because PrintJob::Index steps by kGridColumns
// whatever the puzzle's size.
constexpr std::size_t kCells = puzzle::kGridRows * puzzle::kGridColumns;
constexpr int kLongestArrowSegment = 20;
constexpr int kAcrossHeading = 50;
constexpr int kDownHeading = 51;
constexpr int kClueLineTooLong = 60;

// The first line of message n; empty when there is none. The message
// buffer keeps what it held.
std::string Fetched(console::Console& c, int n) {
  const std::string saved = c.messageText;
  std::string text;
  // The copy has to be taken before the buffer is restored; if the fetch fails, text stays empty.
  if (console::FetchMessage(c, n)) text = c.messageText;
  c.messageText = saved;
  return text;
}

}  // namespace

int PrintedColumns(const puzzle::Puzzle& s, int rows) {
  int columns = 0;
  for (int y = 1; y <= rows; ++y) columns = std::max(columns, puzzle::LastUsedColumn(s, y));
  return columns;
}

// A number wider than the field is kept whole: 7 in width 3 gives "7" and two spaces, 1234 stays
// "1234".
std::string PaddedNumber(int n, std::size_t width) {
  std::string text = std::to_string(n);
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// For "C:RAETSEL.PDF" the last separator is the colon, so "RAETSEL.PDF" remains and prints as
// "RAETSEL".
std::string PrintTitle(std::string_view name) {
  const std::size_t directory = name.find_last_of("\\/:");
  return puzzle::WithoutFileExtension(
      directory == std::string_view::npos ? name : name.substr(directory + 1));
}

std::string PrintedTitle(const PrintOptions& options) {
  return options.ownTitle.empty() ? PrintTitle(options.title) : options.ownTitle;
}

PrintTexts FetchPrintTexts(console::Console& c) {
  // The order must match the fields of PrintTexts, since the values are assigned by position.
  return {Fetched(c, kAcrossHeading), Fetched(c, kDownHeading), Fetched(c, kClueLineTooLong)};
}

// The job keeps references to the puzzle, options, texts and report, so these must outlive it.
// rows is declared before columns in the struct and is therefore ready when columns is computed.
// Solution positions of any size other than the full grid are replaced by zeros, which keeps
// Position within range.
PrintJob::PrintJob(puzzle::Puzzle& puzzle, const config::PrinterDefinition& printer,
                   const PrintOptions& options, const PrintTexts& texts,
                   const PrintReport& report, OutputChannel& out)
    : puzzle(puzzle),
      options(options),
      texts(texts),
      report(report),
      engine(out, printer, options.layout == Layout::kArrow ? 10 : 12),
      rows(std::clamp(puzzle.usedRows, 0, puzzle::kGridRows)),
      columns(PrintedColumns(puzzle, rows)),
      marks(kCells, 0),
      positions(options.solutionPositions.size() == kCells ? options.solutionPositions
                                                           : std::vector<int>(kCells, 0)) {}

// Marking the entry makes repeated words work: two entries with the same word are handed out one
// per call, in list order. The pointer refers to the puzzle's own entry, not to a copy.
puzzle::ClueEntry* PrintJob::TakeEntry(puzzle::Direction d, const std::string& w) {
  for (puzzle::ClueEntry& entry : puzzle.Entries(d))
    if (!entry.marked && entry.word == w) {
      entry.marked = true;
      return &entry;
    }
  return nullptr;
}

void PrintPuzzleStream(puzzle::Puzzle& puzzle, const config::PrinterDefinition& printer,
                       const PrintOptions& options, const PrintTexts& texts,
                       const PrintReport& report, OutputChannel& out) {
  PrintJob job(puzzle, printer, options, texts, report, out);
  const std::function<void(int)>& progress = report.progress;
  PrintEngine& engine = job.engine;
  const config::PrinterDefinition& p = engine.printer;
  const bool arrow = options.layout == Layout::kArrow;
  const bool coordinate = options.layout == Layout::kCoordinate;

  out.OutText(p.init);
  progress(0);
  // The pitch chosen here has to agree with the 10 or 12 the PrintJob constructor gives the
  // engine.
  if (arrow) {
    out.OutText(p.cpi10);
  } else {
    out.OutText(p.font12cpi);
    out.OutText(p.cpi12);
  }
  if (options.withTitle) {
    out.OutText(PrintedTitle(options));
    out.OutNewLine();
    out.OutNewLine();
  }
  if (options.layout == Layout::kNumbered) NumberCells(job);
  if (arrow) AssignClueCells(job);
  if (coordinate) ColumnHeaderLine(job);

  int segment = 5;
  if (arrow)
    segment = engine.LineFeedMode()
                  ? std::clamp(job.Constant(config::kClueWidth), 0, kLongestArrowSegment)
                  : 4;
  engine.BorderLine(BorderKind::kTop, options.doubleLines, job.columns, segment, coordinate);
  if (arrow) {
    engine.ClearBand();
    // TakeEntry passes over marked entries, so clearing the marks makes them available again for
    // the row pass.
    puzzle::ClearEntryMarks(job.puzzle);
  }
  for (int y = 1; y <= job.rows; ++y) {
    if (arrow)
      ArrowRow(job, y);
    else
      GridRow(job, y);
    engine.FlushBand();
    if (y < job.rows)
      engine.BorderLine(BorderKind::kSeparator, options.doubleLines, job.columns, segment,
                        coordinate);
    // With three rows this reports 33, 66 and 100. With no rows the loop is never entered, so
    // nothing is divided by zero.
    progress(y * 100 / job.rows);
  }
  engine.BorderLine(BorderKind::kBottom, options.doubleLines, job.columns, segment, coordinate);
  if (coordinate) {
    out.OutNewLine();
    ColumnHeaderLine(job);
  }
  if (arrow) {
    if (!options.solutionWord.empty()) SolutionWordBoxes(job);
  } else {
    PrintClueLists(job);
  }
  if (options.withSolution) SolutionGrid(job);
  out.OutText(p.end);
  out.OutText(p.formFeed);
  // The form feed has started a new page, so the line count begins again.
  out.lineCount = 0;
}

}  // namespace output
