// lattice-make: see lattice_make_tool.h and --help.
#include <iostream>
#include <string>
#include <vector>

#include "lattice/make/lattice_make_tool.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  // The range starts past argv[0], so RunLatticeMake gets the user's arguments alone; with none
  // given it is empty and the run ends at the missing --arrow.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::SystemInfo system = platform::QuerySystem(argc, argv);
  platform::RealFileSystem files;
  platform::SystemClock clock;
  return make::RunLatticeMake(args, files, clock, system, std::cout, std::cerr);
}
