/*
 * Gives the words of a grid their clue blocks in a single greedy pass, and translates a clue code
 * back to the cell where its word starts. Each word start found in the scan offers its
 * neighbouring cells in order of preference, and the first free block is taken for good. An
 * earlier word can therefore leave a later one without a clue cell.
 */
#include "lattice/puzzle/arrow_clue_cells.h"

#include <algorithm>

namespace puzzle {

// Reverses the offsets used in the assignment: 'T' at (5, 2) gives a down word starting at (4, 2).
// An unknown code gives the cell itself and the across direction.
void WordStartOfClue(char code, int x, int y, int& wordX, int& wordY, Direction& direction) {
  wordX = x;
  wordY = y;
  direction = Direction::kAcross;
  switch (code) {
    case clue_code::kAcrossRight: wordX = x + 1; break;
    case clue_code::kAcrossBelow: wordY = y + 1; break;
    case clue_code::kAcrossAbove: wordY = y - 1; break;
    case clue_code::kDownRight: wordX = x + 1; direction = Direction::kDown; break;
    case clue_code::kDownBelow: wordY = y + 1; direction = Direction::kDown; break;
    case clue_code::kDownLeft: wordX = x - 1; direction = Direction::kDown; break;
    default: break;
  }
}

ArrowClueCells AssignArrowClueCells(const Grid& grid, const config::LetterTable& letters,
                                    int rows, int columns, WordCells wordCells, int minLength,
                                    const TakesClue& takesClue) {
  ArrowClueCells r;
  // Clamping keeps the scan inside the grid; a size of zero or less gives an empty result.
  r.rows = std::clamp(rows, 0, puzzle::kGridRows);
  r.columns = std::clamp(columns, 0, puzzle::kGridColumns);
  const auto cells = static_cast<std::size_t>(r.rows * r.columns);
  r.codes.assign(cells, clue_code::kNone);
  r.wordOfCell.assign(cells, -1);
  auto index = [&](int x, int y) {
    return static_cast<std::size_t>((y - 1) * r.columns + (x - 1));
  };
  auto inWord = [&](int x, int y) {
    const unsigned char ch = grid.At(x, y);
    return wordCells == WordCells::kLetters ? letters.IsLetter(ch) : letters.IsLetterOrBlank(ch);
  };
  // Not the opposite of inWord: when words are letters only, a blank ends a word yet cannot carry
  // a clue.
  auto block = [&](int x, int y) { return !letters.IsLetterOrBlank(grid.At(x, y)); };
  // The length of the word starting at (x, y), 0 when none starts there.
  auto wordLength = [&](int x, int y, Direction d) {
    const int dx = d == Direction::kAcross ? 1 : 0;
    const int dy = 1 - dx;
    // A word starts only where the cell before it is outside the grid or not part of a word, so
    // the O of TOR yields 0.
    if (!inWord(x, y) || (x - dx >= 1 && y - dy >= 1 && inWord(x - dx, y - dy))) return 0;
    int n = 0;
    while (x <= r.columns && y <= r.rows && inWord(x, y)) {
      ++n;
      x += dx;
      y += dy;
    }
    return n;
  };
  struct Candidate {
    bool exists;
    int x, y;
    char code;
  };
  auto assign = [&](ArrowWord word, std::initializer_list<Candidate> candidates) {
    if (takesClue && !takesClue(word)) return;
    // This index is valid because the word is appended exactly once, at the end, whether or not it
    // found a block.
    const int w = static_cast<int>(r.words.size());
    for (const Candidate& c : candidates) {
      // exists must be tested first: for a word at x = 1 the left candidate has x = 0, which must
      // not reach the grid or the index.
      if (!c.exists || !block(c.x, c.y) || r.codes[index(c.x, c.y)] != clue_code::kNone) continue;
      r.codes[index(c.x, c.y)] = c.code;
      r.wordOfCell[index(c.x, c.y)] = w;
      word.clueX = c.x;
      word.clueY = c.y;
      word.code = c.code;
      break;
    }
    if (!word.Clued()) r.unclued.push_back(w);
    r.words.push_back(word);
  };

  using namespace clue_code;
  for (int y = 1; y <= r.rows; ++y)
    for (int x = 1; x <= r.columns; ++x) {
      // The floor of 1 matters because wordLength returns 0 where no word starts; a minLength of 0
      // would otherwise turn every cell into a word.
      if (const int n = wordLength(x, y, Direction::kAcross); n >= std::max(minLength, 1))
        assign({x, y, Direction::kAcross, n},
               {{x > 1, x - 1, y, kAcrossRight},
                {y > 1, x, y - 1, kAcrossBelow},
                {y < r.rows, x, y + 1, kAcrossAbove}});
      // With rows "TAL#" and "O#ES", # being a block, LET takes (4, 1) from its left side. The
      // down word starting at S then finds that block occupied and stays unclued.
      if (const int n = wordLength(x, y, Direction::kDown); n >= std::max(minLength, 1))
        assign({x, y, Direction::kDown, n},
               {{y > 1, x, y - 1, kDownBelow},
                {x > 1, x - 1, y, kDownRight},
                {x < r.columns, x + 1, y, kDownLeft}});
    }
  // This needs its own pass, since a block can still be claimed by a word starting in the row
  // below it.
  for (int y = 1; y <= r.rows; ++y)
    for (int x = 1; x <= r.columns; ++x)
      if (block(x, y) && r.codes[index(x, y)] == kNone) r.idleBlocks.emplace_back(x, y);
  return r;
}

}  // namespace puzzle
