#pragma once
// The fill engine: the grid score, the run of cells through a cell, writing
// a word, the test whether a word of the word list can cross a letter, and
// the growth of a puzzle from one word by crossing words. It works on one
// grid and the word list; what it shows and the abort key go through a
// FillDisplay, so the same engine runs in the editor, in tests and in the
// batch command.
#include <cstdint>
#include <string>
#include <string_view>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_scores.h"
#include "platform/random.h"

namespace fill {

using puzzle::Direction;
using puzzle::Grid;

inline constexpr unsigned char kBlock = '+';
inline constexpr unsigned char kBlank = ' ';

// B: words are closed with block cells and crossings are checked ahead;
// F: no block cells, a crossing must not touch other letters, no look-ahead.
enum class Variant { kB, kF };

inline Direction Other(Direction d) {
  return d == Direction::kAcross ? Direction::kDown : Direction::kAcross;
}

// What the engine shows and asks while it works. Every member does nothing
// by default: the null display of tests and the batch command.
class FillDisplay {
 public:
  virtual ~FillDisplay() = default;
  // Cell (x, y) of the grid now holds `ch` (words laid, tried and taken back).
  virtual void CellChanged(int /*x*/, int /*y*/, unsigned char /*ch*/) {}
  // A status text at column 63 of screen line `line` (cut or padded to 17).
  virtual void Status(int /*line*/, std::string_view /*text*/) {}
  // The first line of message n, for status texts; empty when none.
  virtual std::string FetchPanelMessage(int /*n*/) { return {}; }
  // Message n in the message box, a beep and a key wait.
  virtual void Notice(int /*n*/) {}
  // The whole grid changed (a new attempt, a grid restored).
  virtual void GridReplaced() {}
  // True when the user pressed the abort key (or Esc) and confirmed it.
  virtual bool AbortRequested() { return false; }
};

inline constexpr long kLookAheadBudget = 5000;

// One run of the engine: the grid and word list it works on and the state
// the run keeps between calls.
struct FillContext {
  FillContext(Grid& g, const config::LetterTable& l, words::WordList& w, platform::Random& r,
              FillDisplay& d)
      : grid(g), letters(l), list(w), random(r), display(d) {}

  Grid& grid;
  const config::LetterTable& letters;
  words::WordList& list;
  platform::Random& random;
  FillDisplay& display;
  // Better-scored words are tried first where an engine orders its
  // candidates, and words below minScore (a banned word always) are left
  // out; nullptr: the list's own order, every word.
  const words::WordScores* scores = nullptr;
  int minScore = 0;

  int rows = 10;        // the puzzle size
  int columns = 10;
  bool crossingWeight = false;  // letters weighed by their crossings
  Variant variant = Variant::kB;
  bool patternMode = false;     // words fill whole runs between blocks
  words::WordEntry* crossingCursor = nullptr;  // next crossing candidate
  int searchToggle = 0;         // 1: look on for a better crossing
  int depth = 0;                // nesting of CheckCrossing
  // Words the look-ahead of one crossing test may examine: a large word
  // list would otherwise make a dense corner of the grid take hours.
  long lookAheadBudget = kLookAheadBudget;
  long lookAheadLeft = 0;
  bool abort = false;

  bool InSize(int x, int y) const { return x >= 1 && x <= columns && y >= 1 && y <= rows; }
  bool IsLetter(int x, int y) const { return InSize(x, y) && letters.IsLetter(grid.At(x, y)); }
  // Sets the puzzle size from the word list, clamped to the grid.
  void TakeSizeFromList();
};

// Score of the grid over the puzzle size: the weights of its letters, each
// multiplied by the factor of its crossings when crossingWeight is on.
std::int32_t GridScore(const FillContext& f);

struct CellRunResult {
  std::string text;   // letters and blanks (any cell with anyCell)
  int position = 0;   // of the start cell in text, 1-based; 0 when empty
};

// The run of cells through (row, column) in direction d: with extendBack the
// letters and blanks before it too, then the cell and those after it inside
// the puzzle size. With trim the run starts after the letters in front of
// the blank stretch before the cell, keeping all but its first blank.
CellRunResult CellRun(const FillContext& f, int row, int column, Direction d, bool anyCell,
                      bool extendBack, bool trim);

// Writes `text` from (row, column) in direction d, with a block cell before
// and after it when withBlocks; cells outside the puzzle size are skipped.
void WriteWord(FillContext& f, int row, int column, Direction d, bool withBlocks, bool show,
               std::string_view text);

// Whether `candidate` can cross the word lying in direction d at
// (row, column) with its index-th letter (1-based) on that cell: -1 when
// refused, else the sum of the weights of the letters it would add.
int CheckCrossing(FillContext& f, int row, int column, int index, words::WordEntry& candidate,
                  Direction d);

// Places `entry` from (row, column) in direction d and grows crossing words
// from it for as long as the word list allows.
void GrowWord(FillContext& f, int row, int column, Direction d, words::WordEntry& entry);

// Looks for the abort key; sets the abort flag when the user confirmed it.
void HandleKey(FillContext& f);

// Moves (row, column) by `steps` cells in direction d (negative: back).
inline void Step(Direction d, int steps, int& row, int& column) {
  if (d == Direction::kAcross) column += steps;
  else row += steps;
}

}  // namespace fill
