#pragma once
// Ctrl-K: the extension from the word files, with its questions in the
// message box and the words it writes shown there for a moment.
#include "lattice/editor/editor_context.h"

namespace editor {

void ExtendFromWordFiles(Editor& e);

}  // namespace editor
