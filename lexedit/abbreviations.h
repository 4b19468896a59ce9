#pragma once
// The abbreviation list at work: loading it, listing and adding
// abbreviations (menu letters A and N), checking the abbreviations a text
// uses and offering abbreviations for the words of a text.
#include <string>
#include <string_view>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Shows a fault: " *** ", then message 127 + fault with `text` as its
// parameter, a beep and a key wait.
void ShowAbbreviationFault(LexeditState& state, AbbreviationFault fault, std::string_view text);

// Reads the abbreviation file into the list. False (the reason shown) when
// it is missing or has a faulty line; the list is then not loaded.
bool LoadAbbreviationList(LexeditState& state);

// Parses one line and adds it to the list; a fault is shown and returned.
AbbreviationFault ParseAndInsertAbbreviation(LexeditState& state, std::string_view line);

// Menu letter A: the abbreviations of one initial letter.
void ListAbbreviations(LexeditState& state);
// Menu letter N: asks for an abbreviation and its expansion and adds it to
// the list and to the abbreviation file.
void AddAbbreviation(LexeditState& state);

struct AbbreviationCheck {
  bool usesAbbreviations = false;  // a run of letters directly before "."
  bool allKnown = false;           // every one is listed (false when none)
  bool capitalAfter = false;       // a listed one directly followed by A..Z
  // Whether the text may be stored as it is.
  bool Acceptable() const { return !usesAbbreviations || (allKnown && !capitalAfter); }
};

// Examines the abbreviations `text` uses; an unknown one is shown with
// message 56, a capital right after a known one with message 57.
AbbreviationCheck CheckAbbreviations(LexeditState& state, std::string_view text);

// Replaces words of `text` by their listed abbreviations. A word equal to an
// expansion is replaced at once; a word one or two characters longer than an
// expansion it begins with is a candidate, asked about with message 58 when
// `ask` is set. With `show`, a changed text is shown after message 59.
// True when something was replaced.
bool OfferAbbreviations(LexeditState& state, std::string& text, bool ask, bool show);

}  // namespace lexedit
