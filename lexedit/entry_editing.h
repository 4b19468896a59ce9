#pragma once
// The entry line typed to replace a line found (delete mode) or a line of a
// merge: validated, with abbreviations offered and checked.
#include <string>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Reads entry lines (message 69) until one of more than 2 characters passes
// the validation and, when `letter` is given, its first character folds to
// that letter. Abbreviations are offered for it, each candidate asked about;
// a line using unknown abbreviations, or a capital right after one, is kept
// only when the user answers yes to `keepQuestion`.
std::string ReadEditedEntry(LexeditState& state, int keepQuestion, char letter = 0);

}  // namespace lexedit
