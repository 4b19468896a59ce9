#pragma once
// The main menu: title line, menu text and one command letter per function
// of the program; returns when the user has confirmed leaving.
#include "lattice/state/lattice_state.h"

namespace lattice {

void RunMainMenu(LatticeState& state);

// The title line: base name, version and date, system and screen label.
std::string TitleLine(const LatticeState& state);

}  // namespace lattice
