#pragma once
// F2 in the grid editor: the complete fill of the block pattern inside the
// puzzle size from the word list.
#include "lattice/editor/editor_context.h"
#include "lattice/fill/complete_fill.h"

namespace fill {

void RunCompleteFillCommand(editor::Editor& e, const CompleteFillOptions& options = {});

}  // namespace fill
