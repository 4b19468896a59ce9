#pragma once
// lattice-convert [--table FILE.LCT] IN OUT: converts a puzzle between the
// grid file (.RTL, with the definitions file .RTD beside it), .ipuz and
// .puz, the formats chosen by the names' extensions. The letters of a grid
// are those of the letter table (see tool_letter_table.h).
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace interchange {

// Exit codes: 0 converted (what the target format could not carry is
// reported in one line on `err`), 2 refused with one line on `err` naming
// the file and the fault; nothing is written then.
int RunConvert(const std::vector<std::string>& args, platform::FileSystem& files,
               std::ostream& out, std::ostream& err);

}  // namespace interchange
