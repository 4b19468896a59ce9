#pragma once
// The run of lexedit: command line, message file, key letters, the
// abbreviation list, then the main menu until the user leaves.
#include "lexedit/lexedit_state.h"

namespace lexedit {

// Returns the exit status (ExitStatus).
int RunLexedit(LexeditState& state);

}  // namespace lexedit
