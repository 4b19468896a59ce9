/*
 * Adds the editor's side to two puzzle operations: the cursor can force a recount of the extent,
 * and clearing also resets the view.
 */
#include "lattice/editor/editor_state.h"

namespace editor {

void UpdateExtent(EditorState& s) {
  if (s.cursorRow > s.usedRows || s.cursorColumn > s.usedColumns) s.MarkExtentStale();
  puzzle::UpdateExtent(s);
}

void ClearGrid(EditorState& s) {
  puzzle::ClearGrid(s);
  s.topRow = 0;
  s.busy = false;
  s.wideView = false;
  s.cursorColumn = 1;
  s.cursorRow = 1;
  s.columnLimit = kGridColumns;
}

}  // namespace editor
