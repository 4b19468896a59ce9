#pragma once
// Looking over whole letter files: the check (menu letter K) reports every
// line that breaks the word file rules or uses abbreviations wrongly, on the
// screen and optionally in a report file, and in its correction mode puts
// entries that stand out of order back in their place; the count (menu
// letter Z) shows how many lines each word file holds.
#include "lexedit/lexedit_state.h"

namespace lexedit {

// Menu letter K.
void CheckWordFiles(LexeditState& state);
// Menu letter Z.
void CountEntries(LexeditState& state);

}  // namespace lexedit
