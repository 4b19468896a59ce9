#pragma once
// Main menu T: prints a text file on the configured printer, page by page
// as the printer definition's page length says.
#include "lattice/startup/lattice_state.h"

namespace output {

void PrintTextFile(lattice::LatticeState& app);

}  // namespace output
