#pragma once
// F3 in the grid editor: an arrow puzzle made in the grid as it stands, of
// the word list's puzzle size, from the words of the word sets, and a clue
// proposed for every word as its definition.
#include "lattice/editor/editor_context.h"

namespace editor {

void MakeArrowPuzzleInGrid(Editor& e);

}  // namespace editor
