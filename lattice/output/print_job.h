#pragma once
// One print of the puzzle: the answers to the print questions, the printed
// area, the cell marks and the positioned-text engine the layouts share.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/printer_definition.h"
#include "lattice/output/print_engine.h"
#include "lattice/puzzle/puzzle.h"

namespace output {

enum class Layout { kNumbered, kArrow, kCoordinate };

struct PrintOptions {
  Layout layout = Layout::kNumbered;
  bool withSolution = false;
  bool doubleLines = false;
  bool withTitle = false;
  // The puzzle's name; a directory and an extension are not printed.
  std::string title;
  // A title typed by the user: printed as it stands instead of the name.
  std::string ownTitle;
  // Coordinate layout.
  bool columnLetters = false;
  bool rowLetters = false;
  bool drawBlocks = false;
  bool countBlocks = false;
  // Numbered layout.
  bool withLengths = false;
  bool onePerLine = false;
  // Arrow layout: empty for none, and the cells (50 x 60, row by row)
  // that hide its letters: k for the k-th letter.
  std::string solutionWord;
  std::vector<int> solutionPositions;
};

// The message texts a print sets, fetched by the caller.
struct PrintTexts {
  std::string acrossHeading;    // heading of the across list
  std::string downHeading;      // heading of the down list
  std::string clueLineTooLong;  // after a quoted clue line cut to the clue width
};

// The texts of the message file a print sets.
PrintTexts FetchPrintTexts(console::Console& c);

// What a print reports while it runs.
struct PrintReport {
  std::function<void(int)> progress;  // per cent of the rows printed
  // A text for the user; the print goes on when the call returns.
  std::function<void(std::string_view)> warning;
};

struct PrintJob {
  PrintJob(puzzle::Puzzle& puzzle, const config::PrinterDefinition& printer,
           const PrintOptions& options, const PrintTexts& texts, const PrintReport& report,
           OutputChannel& out);

  puzzle::Puzzle& puzzle;
  const PrintOptions& options;
  const PrintTexts& texts;
  const PrintReport& report;
  PrintEngine engine;
  int rows = 0;     // printed rows: 1..usedRows
  int columns = 0;  // printed columns: the longest of those rows

  // Per cell: the number of a numbered cell, or the clue code of the
  // arrow layout; 0 for none.
  std::vector<int> marks;
  // Arrow layout: the position in the solution word of the letter a cell
  // hides; 0 for none.
  std::vector<int> positions;

  int& Mark(int x, int y) { return marks[Index(x, y)]; }
  int& Position(int x, int y) { return positions[Index(x, y)]; }
  unsigned char Cell(int x, int y) const { return puzzle.WordGrid().At(x, y); }
  bool IsWhite(int x, int y) const { return puzzle.IsLetterOrBlank(Cell(x, y)); }
  int L() const { return engine.LineUnits(); }
  int U() const { return engine.CharacterUnits(); }
  int Constant(config::PrinterConstant n) const { return engine.Constant(n); }

  // The first unmarked entry of direction d for word w, now marked; null
  // when there is none.
  puzzle::ClueEntry* TakeEntry(puzzle::Direction d, const std::string& w);

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y - 1) * puzzle::kGridColumns + static_cast<std::size_t>(x - 1);
  }
};

// The columns printed for rows 1..rows: the longest of those rows.
int PrintedColumns(const puzzle::Puzzle& s, int rows);

// The number left-aligned in `width` characters.
std::string PaddedNumber(int n, std::size_t width);

// The title printed for the name of a puzzle or file: its file part (after
// the last '\', '/' or ':') without the extension.
std::string PrintTitle(std::string_view name);
// The title a print puts over the puzzle and its solution.
std::string PrintedTitle(const PrintOptions& options);

// The byte stream of a puzzle print, from INIT to the final form feed.
void PrintPuzzleStream(puzzle::Puzzle& puzzle, const config::PrinterDefinition& printer,
                       const PrintOptions& options, const PrintTexts& texts,
                       const PrintReport& report, OutputChannel& out);

}  // namespace output
