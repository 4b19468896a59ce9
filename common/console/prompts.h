#pragma once
// Questions, menu keys, lines and numbers. In lattice each of ask yes/no,
// read command key and read line first takes its answer from the typeahead
// (keys given on the command line) while that holds any.
#include <string>
#include <string_view>

#include "common/console/console.h"

namespace console {

// Added to the maximum length in the flags of EditLine: edit the text
// already in the variable instead of starting empty.
constexpr int kEditExisting = 256;
// The command prompt message of lattice's menus.
constexpr int kCommandPromptMessage = 106;

// A yes/no answer (the question was shown before). The yes or no letter is
// written; true only for the yes letter.
bool AskYesNo(Console& c);
// AskYesNo that also takes Esc and the abort letter: 1 yes, 0 no, -1 abort.
int AskYesNoOrAbort(Console& c);

// A menu command key. With `prompt`, message `promptMessage` is shown first,
// F1 gives "H", other extended keys "?", Enter and Esc key letter 5, and the
// key is echoed on a line of its own.
unsigned char ReadCommandKey(Console& c, bool prompt, int promptMessage = kCommandPromptMessage);

// A line of at most maxLength (1..255) characters, from the typeahead up to
// its next Enter, else typed in the line editor (starting from `initial`
// when that is not empty).
std::string ReadLine(Console& c, int maxLength, std::string_view initial = {});

// The line editor: edits `text` in place on the screen at the cursor until
// Enter. The low 8 bits of `flags` are the maximum length; kEditExisting
// keeps the text given. The result is trimmed and its runs of blanks
// reduced to one.
void EditLine(Console& c, std::string& text, int flags);

// A 16-bit signed number typed in the line editor; empty or invalid text
// gives 0.
int ReadNumber(Console& c);
// The same rule for a text typed elsewhere (a message box, say).
int NumberOfText(std::string_view text);
// Asks "<prompt> (<low>-<high>): " until the number typed lies within.
int ReadNumberInRange(Console& c, std::string_view prompt, int low, int high);

// A warning: beep, then wait up to 4 seconds or until a key.
void BeepAndWait(Console& c);

}  // namespace console
