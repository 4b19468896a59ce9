// lattice-fill: see batch_fill.h and --help.
#include <iostream>
#include <string>
#include <vector>

#include "lattice/fill/batch_fill.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"

// Passes the arguments after the program name, the real file system, the system clock and the
// standard streams to RunBatchFill and returns its result as the exit code.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::RealFileSystem files;
  platform::SystemClock clock;
  return fill::RunBatchFill(args, files, clock, std::cout, std::cerr);
}
