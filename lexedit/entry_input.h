#pragma once
// New entries typed in word by word (menu letter S) or imported from a text
// file of WORD=definition lines (menu letter R). Each entry is stored both
// ways: definition=WORD under the definition, WORD=definition under the word.
#include <string>

#include "lexedit/lexedit_state.h"

namespace lexedit {

void TypeInEntries(LexeditState& state);
void ImportEntries(LexeditState& state);

// Shows the entries of `word` (folded) found in its letter file, ended by
// message 88, or the word and its length followed by message 48. Keys are
// compared in a looked-up form: umlauts and ß expanded, the rest sort-folded,
// cut before the first blank, ":", "/", "'", "-" or ",".
void LookUpWord(LexeditState& state, const std::string& word);

}  // namespace lexedit
