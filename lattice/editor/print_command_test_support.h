#pragma once
// The editor bench with the small puzzle and the readable printer
// definition of the print tests, for the tests of the print commands.
#include "lattice/editor/editor_test_support.h"
#include "lattice/output/print_test_support.h"

namespace editor::testing_support {

struct PrintCommandBench : EditorBench {
  PrintCommandBench() {
    state.printer = output::testing_support::ParsedPrinter(output::testing_support::kTestPrinter);
    output::testing_support::PutTestPuzzle(puzzle);
  }
};

}  // namespace editor::testing_support
