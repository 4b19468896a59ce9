#pragma once
// The clue cells of an arrow puzzle: which block next to a word's first
// cell carries that word's clue. Words are taken in grid order of their
// first cells (across before down at the same cell); each takes the first
// free block among its candidates, in this order of preference:
//   across: the cell to the left (W), above (V), below (X);
//   down:   the cell above (S), to the left (R), to the right (T).
// A block carries at most one clue; a word none of whose candidates is a
// free block has no clue cell, and a block no word took carries none.
#include <functional>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"

namespace puzzle {

using Grid = puzzle::Grid;
using Direction = puzzle::Direction;

// Clue codes of a block: where the word it clues starts and its direction.
namespace clue_code {
constexpr char kNone = 0;
constexpr char kAcrossRight = 'W';  // across word starting to the right
constexpr char kAcrossBelow = 'V';  // across word starting below
constexpr char kAcrossAbove = 'X';  // across word starting above
constexpr char kDownRight = 'R';    // down word starting to the right
constexpr char kDownBelow = 'S';    // down word starting below
constexpr char kDownLeft = 'T';     // down word starting to the left
}  // namespace clue_code

// What makes a word: runs of letters (a puzzle as printed), or runs of
// letters and blanks (a block pattern still to be filled).
enum class WordCells { kLetters, kLettersAndBlanks };

struct ArrowWord {
  int x = 0, y = 0;  // first cell
  Direction direction = Direction::kAcross;
  int length = 0;
  int clueX = 0, clueY = 0;  // the clue cell; 0, 0 when none
  char code = clue_code::kNone;

  bool Clued() const { return code != clue_code::kNone; }
};

struct ArrowClueCells {
  int rows = 0, columns = 0;
  // The words of at least the minimum length, in the order they were
  // assigned.
  std::vector<ArrowWord> words;
  // Indexes into `words` of the words without a clue cell.
  std::vector<int> unclued;
  // Per cell (row by row, `columns` to a row): the clue code of a block
  // and the index of the word it clues, -1 for none.
  std::vector<char> codes;
  std::vector<int> wordOfCell;
  // Blocks inside the size that carry no clue, in grid order.
  std::vector<std::pair<int, int>> idleBlocks;

  char CodeAt(int x, int y) const { return codes[Index(x, y)]; }
  // The word whose clue the block at (x, y) carries, or nullptr.
  const ArrowWord* WordCluedAt(int x, int y) const {
    const int w = wordOfCell[Index(x, y)];
    return w < 0 ? nullptr : &words[static_cast<std::size_t>(w)];
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(x - 1);
  }
};

// Whether a word takes part in the assignment; asked once per word, in the
// order of assignment. A word that does not takes no clue cell and is not
// listed (the print leaves out the words without a definition).
using TakesClue = std::function<bool(const ArrowWord&)>;

// The clue cells of the words of `minLength` or more cells in the first
// `rows` x `columns` cells of the grid. Words end at the edge of that size.
// A block is any cell that is neither a letter nor a blank. Without
// `takesClue` every word takes part.
ArrowClueCells AssignArrowClueCells(const Grid& grid, const config::LetterTable& letters,
                                    int rows, int columns, WordCells wordCells = WordCells::kLetters,
                                    int minLength = 2, const TakesClue& takesClue = {});

// The first cell of the word a clue code at (x, y) names, and its direction.
void WordStartOfClue(char code, int x, int y, int& wordX, int& wordY, Direction& direction);

}  // namespace puzzle
