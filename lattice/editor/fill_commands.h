#pragma once
// The editor commands of the fill: Ctrl-Q and Ctrl-X, the automatic fill
// with and without block cells, with its questions and end-of-run choices.
#include "lattice/editor/editor_context.h"

namespace editor {

// Ctrl-Q (withBlocks) and Ctrl-X.
void RunAutomaticFill(Editor& e, bool withBlocks);

}  // namespace editor
