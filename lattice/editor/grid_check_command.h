#pragma once
// Ctrl-P: whether the puzzle is a valid crossword of the word list. Every
// finding of the grid check is shown in the message box and waits for a
// key; the abort letter ends the showing. The grid is never changed.
#include <string>

#include "lattice/editor/editor_context.h"

namespace editor {

// True when the puzzle passed. With `forInsertion` (the check before the
// best-word insertion) a grid with block cells is checked like any other
// and no statistics are shown.
bool CheckGrid(Editor& e, bool forInsertion);

// "0.0" .. "100.0": count of cells as a share in per cent, one decimal,
// cut rather than rounded.
std::string PerMilleText(long count, long cells);

}  // namespace editor
