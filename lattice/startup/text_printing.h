#pragma once
// Main menu T: prints a text file on the configured printer, page by page
// as the printer definition's page length says.
#include "lattice/state/lattice_state.h"

namespace lattice {

void PrintTextFile(lattice::LatticeState& app);

}  // namespace lattice
