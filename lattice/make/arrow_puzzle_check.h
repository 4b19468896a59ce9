#pragma once
// Whether a puzzle is a complete arrow puzzle as printed: every word of two
// or more letters has an entry with a definition and the clue cell the
// arrow print gives it, and no word stands twice.
#include <string>
#include <vector>

#include "lattice/puzzle/puzzle.h"

namespace make {

struct ArrowPuzzleCheck {
  int words = 0;                         // of two or more letters
  std::vector<std::string> withoutClue;  // no entry or an empty definition
  std::vector<std::string> withoutCell;  // no clue cell
  std::vector<std::string> twice;        // standing more than once (each once)

  bool Complete() const {
    return words > 0 && withoutClue.empty() && withoutCell.empty() && twice.empty();
  }
};

// Checks the words of the puzzle's extent (UpdateExtent first).
ArrowPuzzleCheck CheckArrowPuzzle(const puzzle::Puzzle& puzzle);

}  // namespace make
