#pragma once
// Grids written as rows of text, and the clue codes of an assignment as
// rows of text, for the tests of the arrow layout's clue cells.
#include <string>
#include <vector>

#include "lattice/puzzle/arrow_clue_cells.h"

namespace puzzle::testing_support {

inline Grid GridOf(const std::vector<std::string>& rows) {
  Grid g;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      g.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1, static_cast<unsigned char>(rows[y][x]));
  return g;
}

// The codes of every cell as rows of text: the code of a block with a clue,
// '#' for an idle block, '.' for a white cell.
inline std::vector<std::string> CodeRows(const ArrowClueCells& r, const Grid& g,
                                  const config::LetterTable& letters) {
  std::vector<std::string> rows;
  for (int y = 1; y <= r.rows; ++y) {
    std::string row;
    for (int x = 1; x <= r.columns; ++x) {
      if (letters.IsLetterOrBlank(g.At(x, y)))
        row += '.';
      else
        row += r.CodeAt(x, y) == clue_code::kNone ? '#' : r.CodeAt(x, y);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace puzzle::testing_support
