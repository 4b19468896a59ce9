#pragma once
// F3 in the grid editor: asks the size (the word list's puzzle size
// proposed, and kept there), makes an arrow puzzle of it in the grid as it
// stands, from the words of the word sets, with a clue for every word as
// its definition, and sums it up in the message box.
#include "lattice/editor/editor_context.h"

namespace editor {

void MakeArrowPuzzleInGrid(Editor& e);

}  // namespace editor
