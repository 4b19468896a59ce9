#pragma once
// Editor commands that change the working grid as a whole or in blocks, or
// how it is shown. Each talks through the message box and closes it.
#include "lattice/editor/editor_context.h"

namespace editor {

void ReplaceCharacter(Editor& e);  // Ctrl-C
void InsertOrDelete(Editor& e);    // Ctrl-Z: a row or column
void TransposeGrid(Editor& e);     // Tab
void CopyOrMoveBlock(Editor& e);   // Ctrl-T
void ImportTextRegion(Editor& e);  // Ctrl-D
void ChooseTopRow(Editor& e);      // Ctrl-N
void SwitchWideView(Editor& e);    // Ctrl-Y, and after a load

}  // namespace editor
