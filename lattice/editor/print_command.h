#pragma once
// Ctrl-F: prints the puzzle in the numbered, arrow or coordinate layout to
// a file or the printer port, through the printer definition. With a page
// printer (PDF, SVG) the first question names the file, the title is typed
// (the puzzle's name proposed); a print to a file says where it went.
#include <functional>

#include "lattice/editor/editor_context.h"

namespace editor {

void PrintPuzzle(editor::Editor& e);

// Before the first print of a run (and after another printer definition
// was chosen): message 217 with the printer and its port, shown by `show`;
// false when the user answers no (or Esc). The question is not asked again.
bool ConfirmPrinter(lattice::LatticeState& app, const std::function<void(int)>& show);

}  // namespace editor
