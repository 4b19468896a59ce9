#pragma once
// Entries typed by the user: the word syntax, the definition check, and the
// validation of a whole entry line WORD=definition (or definition=WORD).
#include <string>
#include <string_view>

#include "lexedit/lexedit_state.h"

namespace lexedit {

constexpr int kTypedTextCapacity = 80;  // a word, a clue or a whole entry

// A non-empty text of the capitals A..Z only.
bool IsWord(std::string_view text);

// An empty text passes. A "=" in it (message 82) and a first character
// that does not fold to A..Z (message 83) fail it, each with a beep.
bool CheckDefinition(LexeditState& state, std::string_view text);

// Checks and normalises LEFT=RIGHT: both sides trimmed, one of them a word,
// the other a definition. The result is LEFT=RIGHT, or WORD=definition when
// `swap` is set and the word stands right. A fault is shown (a beep and
// message 37, 35, 36, 82 or 83) and gives false.
bool ValidateEntry(LexeditState& state, std::string_view text, bool swap, std::string& result);

// Shows message 69 and reads an entry line of at most 80 characters into
// `text`, validated with the swap flag off. An empty line is valid; callers
// ask again while the text holds 2 characters or fewer.
bool InputEntryLine(LexeditState& state, std::string& text);

}  // namespace lexedit
