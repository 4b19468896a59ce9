#pragma once
// The way into and out of lattice: checks, defaults, command line, settings
// files, message file and word sets, then the main menu.
#include "lattice/state/lattice_state.h"

namespace lattice {

// Exit codes of the start-up checks.
inline constexpr int kExitLowMemory = 4;
inline constexpr int kExitOldSystem = 8;
// Start-up stopped before the main menu because the message file or the
// word sets could not be loaded.
inline constexpr int kExitNotLoaded = 64;

// Runs the program from its start to its end and returns the exit code.
int RunLattice(LatticeState& state);

}  // namespace lattice
