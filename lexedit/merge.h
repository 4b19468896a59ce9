#pragma once
// Merging the word files of another directory into the own ones (menu
// letter G), file by file and line by line under the user's control: both
// files are sorted, so they are walked side by side; equal lines are taken
// once, and at every difference the user decides which line to take, edits
// one, sends the other one to the extract file, finishes or abandons the
// file. The result replaces the own word file through its copy file.
#include "lexedit/lexedit_state.h"

namespace lexedit {

// Menu letter G.
void MergeDirectory(LexeditState& state);

}  // namespace lexedit
