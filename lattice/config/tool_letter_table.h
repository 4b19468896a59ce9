#pragma once
// The letter table of a command-line tool: the table file given on the
// command line, else the table that the configuration file LATTICE.CFG of
// the current directory names (its LETTERCONVERT value + ".LCT", beside
// it), else the letters A..Z (small letters read as capitals).
#include <string>
#include <string_view>

#include "lattice/config/letter_table.h"
#include "platform/files.h"

namespace config {

// The configuration file looked for in the current directory.
inline constexpr std::string_view kToolConfiguration = "LATTICE.CFG";

// Fills `table`; `given` is the name given on the command line, empty for
// none. False with the file and the fault (one line, English) when a table
// named by either cannot be read or lacks a value, or when LATTICE.CFG is
// there but cannot be read.
bool LoadToolLetterTable(platform::FileSystem& files, std::string_view given,
                         LetterTable& table, std::string& file, std::string& fault);

}  // namespace config
