#pragma once
// F2 in the grid editor: the complete fill of the block pattern inside the
// puzzle size from the word list.
#include "lattice/editor/editor_context.h"
#include "lattice/fill/complete_fill.h"

namespace editor {

void RunCompleteFillCommand(Editor& e, const fill::CompleteFillOptions& options = {});

}  // namespace editor
