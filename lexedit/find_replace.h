#pragma once
// Finding a text in the letter files and changing the lines found: delete or
// edit them (menu letter D), replace the text (T), or replace by the
// commands of a command file (U). A changed line may belong elsewhere, even
// in another letter file: it is taken out, the letter file rewritten, and
// the line inserted again at its place, after which the letter file is
// scanned again from its top.
#include <string>
#include <string_view>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Menu letter D: every line holding the search text, or the line with the
// number typed, is shown; the user deletes it, edits it, keeps it or keeps
// the rest of the file.
void FindToDeleteOrEdit(LexeditState& state);
// Menu letter T: every occurrence of the search text is replaced, each one
// confirmed or all at once.
void FindAndReplace(LexeditState& state);
// Menu letter U: as T, with every command read from a command file of
// three lines each (search text, replacement text, confirmation line),
// each command over all letter files.
void ReplaceFromCommandFile(LexeditState& state);

// The line with the first occurrence of `search` replaced.
std::string ReplaceFirst(std::string_view line, std::string_view search,
                         std::string_view replacement);

// The line number a search text of digits only stands for in delete mode: 0
// when it holds anything else or is too large.
long LineNumberOf(std::string_view search);

}  // namespace lexedit
