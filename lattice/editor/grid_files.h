#pragma once
// Loading and saving a puzzle as a grid file (.RTL) and a definitions file
// (.RTD), optionally with scrambled letters.
#include "lattice/editor/editor_context.h"

namespace editor {

// Ctrl-L: asks for a name (or takes the configured edit file when the
// puzzle's autoLoad is on) and loads grid and definitions.
void LoadPuzzle(editor::Editor& e);
// Ctrl-S: writes grid and definitions to a file or lists them on the printer.
void SavePuzzle(editor::Editor& e);

}  // namespace editor
