#pragma once
// Offering to keep a clue the user typed in the own dictionary, so that
// the next puzzle made has it.
#include <string_view>

#include "lattice/editor/editor_context.h"

namespace editor {

// Asks message 245 when the own dictionary is among the word sets and the
// word is in word syntax; answered yes, files the clue, or shows message 98
// when a letter file of the dictionary could not be written.
void OfferToKeepClue(Editor& e, std::string_view word, std::string_view clue);

}  // namespace editor
