#pragma once
// One print of the puzzle: the answers to the print questions, the printed
// area, the cell marks and the positioned-text engine the layouts share.
#include <functional>
#include <string>
#include <vector>

#include "lattice/editor/editor_context.h"
#include "lattice/output/print_engine.h"

namespace output {

enum class Layout { kNumbered, kArrow, kCoordinate };

struct PrintOptions {
  Layout layout = Layout::kNumbered;
  bool withSolution = false;
  bool doubleLines = false;
  bool withTitle = false;
  std::string title;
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

struct PrintJob {
  PrintJob(editor::Editor& e, const PrintOptions& options, OutputChannel& out);

  editor::Editor& e;
  puzzle::Puzzle& puzzle;
  const PrintOptions& options;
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

// The byte stream of a puzzle print, from INIT to the final form feed.
// `progress` gets the per cent of rows printed.
void PrintPuzzleStream(editor::Editor& e, const PrintOptions& options, OutputChannel& out,
                       const std::function<void(int)>& progress);

}  // namespace output
