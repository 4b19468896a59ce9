#pragma once
// What the operating system tells a program about itself. Filled from the
// real system at start; tests fill it by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct SystemInfo {
  std::uint32_t freeMemory = 0;  // bytes, as shown in 32-bit fields
  int versionMajor = 7;          // reported operating system version
  int versionMinor = 10;
  int codePage = 437;
  std::string programPath;       // argv[0]
  std::vector<std::string> arguments;  // command-line parameters, argv[1..], code page 437
  std::string pathVariable;      // PATH, ";"-separated as DOS wants it
  std::string language;          // LC_ALL, LC_MESSAGES or LANG, the first set
};

// Reads the real system. LATTICE_FREE_MEMORY, when set, replaces the free
// memory figure (used to test the low-memory exit).
SystemInfo QuerySystem(int argc, char** argv);

}  // namespace platform
