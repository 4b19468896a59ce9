#pragma once
// Ctrl-K: extends the puzzle with words read straight from the word files.
// Each pass looks through every letter of the grid for the longest word of
// the word files that crosses it into free cells and whose further
// crossings the word files can complete, writes the best one closed by
// block cells, and goes on from the letters of the new word.
#include "lattice/editor/editor_context.h"

namespace fill {

void ExtendFromWordFiles(editor::Editor& e);

}  // namespace fill
