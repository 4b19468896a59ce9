#pragma once
// The numbers of the numbered layout: the first cell of every word that has
// a clue entry gets a number, in grid order, counting from 1. A cell that
// starts an across and a down word gets one number. The printed puzzle and
// the exchange formats (.ipuz, .puz) number their cells with it.
#include <cstddef>
#include <vector>

#include "lattice/puzzle/puzzle.h"

namespace puzzle {

// A numbered word and the entry that clues it.
struct NumberedEntry {
  int number = 0;
  int x = 0;
  int y = 0;
  std::size_t entry = 0;  // index in the list of its direction
};

struct CellNumbers {
  std::vector<int> numbers;  // row by row, 60 a row; 0 = no number
  std::vector<NumberedEntry> across;  // in number order
  std::vector<NumberedEntry> down;

  int At(int x, int y) const {
    return numbers[static_cast<std::size_t>(y - 1) * kGridColumns + static_cast<std::size_t>(x - 1)];
  }
  const std::vector<NumberedEntry>& Entries(Direction d) const {
    return d == Direction::kAcross ? across : down;
  }
};

// Numbers the words of rows 1..rows, columns 1..columns. Each word takes
// the first entry of its direction with its text that no earlier word
// took; a word without one gets no number.
CellNumbers NumberCells(const Puzzle& s, int rows, int columns);

}  // namespace puzzle
