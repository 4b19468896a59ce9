#pragma once
// The grid editor: entered from the main menu, left with Esc.
#include "lattice/editor/editor_context.h"
#include "lattice/state/lattice_state.h"

namespace editor {

// A new puzzle, the screen drawn, the recovery pair offered when there is
// one, else the configured edit file loaded at once (unless keys were typed
// ahead), then the loop until the user leaves.
void RunEditor(lattice::LatticeState& app);

// The loop alone, on a puzzle and screen the caller has made ready: one key
// at a time until Esc (confirmed) leaves. An end of the session meanwhile
// keeps the unsaved puzzle in the recovery pair.
void EditorLoop(Editor& e);

}  // namespace editor
