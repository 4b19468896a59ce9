#pragma once
// A headless lattice for tests of the whole program: the headless program
// state, started through the entry point.
#include <string>
#include <vector>

#include "lattice/startup/startup.h"
#include "lattice/state/headless_state.h"

namespace lattice::testing {

struct HeadlessLattice : HeadlessState {
  int Run(std::vector<std::string> arguments = {}) {
    system.arguments = std::move(arguments);
    return RunLattice(state);
  }
};

}  // namespace lattice::testing
