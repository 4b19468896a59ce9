#pragma once
// lattice-make: an arrow puzzle from the word sets of a work directory in
// one run, written as a grid file, a definitions file and a PDF print; and
// the check of such a puzzle. See --help.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/system.h"

namespace make {

// Exit statuses of lattice-make.
inline constexpr int kMakeComplete = 0;   // a complete puzzle was written (or passed the check)
inline constexpr int kMakeNoneFound = 1;  // none in the time limit (or the check failed)
inline constexpr int kMakeBadInput = 2;   // one line on the error stream, nothing written

// Runs lattice-make in the work directory of `files` with the arguments
// after the program name (UTF-8).
int RunLatticeMake(const std::vector<std::string>& args, platform::FileSystem& files,
                   platform::Clock& clock, const platform::SystemInfo& system, std::ostream& out,
                   std::ostream& err);

}  // namespace make
