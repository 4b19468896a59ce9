#pragma once
// What the scans over letter files share: the range of letters, the letter
// choice that sets it, and the report of a faulty line.
#include "lexedit/lexedit_state.h"

namespace lexedit {

// A mark is written (and a waiting key looked at) after this many lines.
inline constexpr long kLinesPerMark = 100;

struct LetterRange {
  char first = 'A';
  char last = 'Z';
  bool single = false;  // one letter chosen by the user

  bool Empty() const { return first > last; }
  static LetterRange All() { return {}; }
  static LetterRange None() { return {'B', 'A', false}; }
};

// Message 66, then one key: a letter A..Z chooses that letter alone, any
// other key (Esc as the abort letter) every letter. The key is echoed.
LetterRange ChooseLetters(LexeditState& state);

// A beep, then " *** ", the line number and message 34 (an empty line) or
// 61 (a line without "="), which ends the line.
void ReportFaultyLine(LexeditState& state, long lineNumber, bool empty);

}  // namespace lexedit
