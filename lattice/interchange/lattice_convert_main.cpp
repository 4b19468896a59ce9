// lattice-convert: see convert.h and --help.
#include <iostream>
#include <string>
#include <vector>

#include "lattice/interchange/convert.h"
#include "platform/real_file_system.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::RealFileSystem files;
  return interchange::RunConvert(args, files, std::cout, std::cerr);
}
