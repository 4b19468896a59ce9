/*
 * Numbers the first cells of clued words by walking the area row by row, left to right. At each
 * cell the across word is tried before the down word, and each looks for an untaken entry with its
 * text. The taken flags last for the whole walk, so repeated words use up equal entries in list
 * order.
 */
#include "lattice/puzzle/cell_numbers.h"

#include <string>

namespace puzzle {
namespace {

// The first entry of `list` with text w that is not taken yet, now taken.
bool TakeEntry(const EntryList& list, std::vector<bool>& taken, const std::string& w,
               std::size_t& index) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!taken[i] && list[i].word == w) {
      taken[i] = true;
      index = i;
      return true;
    }
  return false;
}

}  // namespace

CellNumbers NumberCells(const Puzzle& s, int rows, int columns) {
  CellNumbers result;
  result.numbers.assign(static_cast<std::size_t>(kGridRows) * kGridColumns, 0);
  std::vector<bool> takenAcross(s.across.size(), false);
  std::vector<bool> takenDown(s.down.size(), false);
  int counter = 0;
  for (int y = 1; y <= rows && y <= kGridRows; ++y)
    for (int x = 1; x <= columns && x <= kGridColumns; ++x) {
      // A reference into the table, so a number set by the across word is seen by the down word
      // below, which then reuses it instead of counting on.
      int& number = result.numbers[static_cast<std::size_t>(y - 1) * kGridColumns +
                                   static_cast<std::size_t>(x - 1)];
      std::size_t index = 0;
      std::string w = WordAt(s, x, y, Direction::kAcross);
      if (!w.empty() && TakeEntry(s.across, takenAcross, w, index)) {
        number = ++counter;
        result.across.push_back({number, x, y, index});
      }
      w = WordAt(s, x, y, Direction::kDown);
      if (!w.empty() && TakeEntry(s.down, takenDown, w, index)) {
        if (number == 0) number = ++counter;
        result.down.push_back({number, x, y, index});
      }
    }
  return result;
}

}  // namespace puzzle
