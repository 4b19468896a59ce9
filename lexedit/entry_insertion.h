#pragma once
// Inserting one entry into its letter file at its place in the order, the
// letter file rewritten through its copy file.
#include <string>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Inserts a validated entry KEY=DEFINITION into the letter file of the first
// letter of its sort-folded text (created when missing, message 49). Shows
// the lines around the new one and message 81. An entry whose folded text is
// in the file already is refused with message 60 and the line found; a file
// that cannot be read, copied or replaced is reported and stays as it was.
// True when the entry was inserted.
bool InsertEntry(LexeditState& state, const std::string& entry);

}  // namespace lexedit
