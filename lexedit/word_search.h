#pragma once
// The searches of the letter files: words by a mask of capitals and "?"
// (menu letter W), and words by their clues through a pattern with "*" and
// "?" (menu letter B). Every entry found is shown in two columns, clue left
// and word right, and a key is awaited.
#include <string>
#include <string_view>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Menu letter W; repeats until an empty mask is typed.
void SearchWords(LexeditState& state);
// Menu letter B; repeats until an empty pattern is typed.
void SearchDefinitions(LexeditState& state);

// A key as the word search compares it, by the key preparation mode: '1' as
// written, '2' a..z upper-cased, '3' the expanding fold, '4' the expanding
// fold cut before the first blank, "'", ",", "-", "/" or ":" after its first
// character.
std::string PrepareWordKey(char mode, std::string_view key);

}  // namespace lexedit
