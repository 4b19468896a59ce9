#pragma once
// What every editor command works on: the program-wide state and the puzzle
// of the editor that is running.
#include "lattice/editor/editor_state.h"
#include "lattice/state/lattice_state.h"

namespace editor {

struct Editor {
  lattice::LatticeState& app;
  EditorState& puzzle;

  console::Console& console() const { return app.console; }
};

}  // namespace editor
