#pragma once
// The grid editor: entered from the main menu, left with Esc.
#include "lattice/startup/lattice_state.h"

namespace editor {

void RunEditor(lattice::LatticeState& app);

}  // namespace editor
