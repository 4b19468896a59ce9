#pragma once
// The main menu of lexedit and its small entries: help, sound, options.
#include "lexedit/lexedit_state.h"

namespace lexedit {

// Shows the menu and runs the operations chosen until the leave letter.
void RunMainMenu(LexeditState& state);

// One menu letter (already a capital); false for the leave letter.
bool RunMenuCommand(LexeditState& state, unsigned char command);

}  // namespace lexedit
