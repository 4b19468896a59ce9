#pragma once
// Block patterns for arrow puzzles: the first row and column are blocks,
// and further blocks are placed so that every word of two or more cells
// has a clue cell by the arrow assignment, every block off the first row
// and column carries a clue, every block of the first row and column next
// to a white cell carries one, and every white cell belongs to a word.
// Cells in one word only, words of two and three letters, long words and
// open 2 x 2 squares are kept few. (Were every block of the first row and
// column to carry a clue, the second and third rows and columns would have
// to be white from end to end: stacked long words that the word sets
// cannot fill. A frame block next to a block can carry none.) A local
// search: of the cells near a fault the flip that leaves the best pattern
// is made, until no fault must go and the short words are few enough.
#include <cstdint>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"
#include "platform/random.h"

namespace fill {

// What keeps a pattern from being an arrow puzzle, and what makes it
// harder to fill or duller to solve.
struct ArrowPatternFaults {
  int unclued = 0;      // words without a clue cell
  int idleBlocks = 0;   // blocks without a clue: off the first row and
                        // column, or in it next to a white cell
  int idleFrame = 0;    // blocks of the first row and column without a clue
                        // next to a block (the top left corner aside)
  int loneCells = 0;    // white cells in no word
  int unchecked = 0;    // white cells in one word only
  int words = 0;        // words of two or more cells
  int letters = 0;      // their cells summed (a crossed cell counts twice)
  int shortWords = 0;   // words of two cells
  int threeWords = 0;   // words of three cells
  int longCells = 0;    // cells of words beyond the longest length wanted
  int squares = 0;      // 2 x 2 white squares

  // A pattern every word of which gets a clue and every block of which
  // carries one where one could stand.
  bool Usable() const { return unclued == 0 && idleBlocks == 0 && loneCells == 0; }
  // Words of two or three cells, per cent of the words.
  int ShortSharePercent() const { return words == 0 ? 0 : 100 * (shortWords + threeWords) / words; }
  long Cost() const;
};

struct ArrowPatternGoals {
  int longestWord = 9;         // longer words are allowed, at a cost
  int uncheckedAllowed = 0;    // cells in one word only that a pattern may keep
  int shortSharePercent = 40;  // words of two or three cells a pattern may keep
  int meanLengthTenths = 0;    // the mean length of the words at least, in tenths
  long steps = 20000;          // flips weighed before giving up
};

// The faults of the pattern in the first rows x columns cells: blocks are
// the cells that are neither letters nor blanks.
ArrowPatternFaults PatternFaults(const puzzle::Grid& grid, const config::LetterTable& letters,
                                 int rows, int columns, int longestWord);

// Places blocks ('+') in the blank cells of the grid, the first row and
// column included, until the pattern is usable with at most the unchecked
// cells and short words allowed; letters and blocks already in the grid
// stay. False when the steps ran out (the grid then holds the last pattern
// tried).
bool MakeArrowPattern(puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                      int columns, const ArrowPatternGoals& goals, platform::Random& random);

}  // namespace fill
