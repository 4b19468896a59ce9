#pragma once
// The marker groups "(...)" of the thesaurus clues as a puzzle page writes
// them: "(ugs.)" stays, a group of bare function words is part of the text
// ("in Abhaengigkeit (von)" reads "in Abhaengigkeit von"), an ending glued
// to a word ("Berufstaetige(r)") and every other label ("(fachspr.)",
// "(Jargon, historisch)") go. An abbreviation's clue and a symbol's get the
// marker of the puzzle's language in front or behind.
#include <string>
#include <string_view>

namespace words {

enum class ClueLanguage { kGerman, kEnglish };

// The clue as printed: labels dropped or reduced to "(ugs.)", blanks
// collapsed.
std::string PrintedClue(std::string_view clue);

// "Abk.: Europaeische Union" / "United Nations (abbr.)".
std::string AbbreviationClue(std::string_view expansion, ClueLanguage language);
// "Zeichen fuer Nickel" / "symbol for nickel".
std::string SymbolClue(std::string_view element, ClueLanguage language);

// A label names another language: "(engl.)", "(fachspr., lat.)".
bool MarkedForeign(std::string_view clue);

// How far the labels take the clue from everyday speech: 0 unmarked or
// bare function words, 1 colloquial, 2 any other label (regional, dated,
// technical, jocular ...).
int LabelDistance(std::string_view clue);

}  // namespace words
