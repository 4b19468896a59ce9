#pragma once
// Ctrl-P: whether the puzzle is a valid crossword of the word list. Every
// finding is shown in the message box and waits for a key; the grid is
// never changed.
#include <string>

#include "lattice/editor/editor_context.h"

namespace fill {

// True when the puzzle passed. With `forInsertion` (the check before the
// best-word insertion) a grid with block cells is checked like any other
// and no statistics are shown.
bool CheckGrid(editor::Editor& e, bool forInsertion);

// "0.0" .. "100.0": count of cells as a share in per cent, one decimal,
// cut rather than rounded.
std::string PerMilleText(long count, long cells);

}  // namespace fill
