#pragma once
// Ctrl-V: adds to a valid puzzle the word of the word list that crosses a
// letter of the grid and brings the highest score, without block cells.
#include "lattice/editor/editor_context.h"

namespace editor {

void InsertBestWord(Editor& e);

}  // namespace editor
