#pragma once
// The rules a single clue of a grid word must pass, on the entries of the
// word files (clue_ranking.h orders the clues that pass). Entries are
// stored both ways: a forward entry WORD=clue holds the clue as
// written (umlauts and case kept), a reverse entry clue=WORD the same pair
// filed under the clue. A key in word syntax (capitals A..Z only) marks a
// forward entry; its definition is a clue unless it is itself in word
// syntax and not shorter than the word, which is the folded word of the
// reverse entry of an abbreviation ("AU=ABGASUNTERSUCHUNG"). A reverse
// entry gives its key as the clue of the word it names.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"

namespace words {

// An entry line of a word file, split at its first "=".
struct WordFileEntry {
  std::string_view key;
  std::string_view definition;
  bool own = false;  // from the user's own dictionary (LEXICON)
};

// The room of a clue cell: lines of `width` characters, as the arrow print
// splits a clue (soft hyphens '|' take no room and break a word with '-').
struct ClueCell {
  int width = 10;
  int lines = 4;
};

// Capitals A..Z only, not empty.
bool InWordSyntax(std::string_view text);

// A usage marker in parentheses that calls the text vulgar or offensive:
// "(derb)", "(vulg.)", "(ugs., abwertend)", "(Schimpfwort)", "(offensive)".
bool MarkedOffensive(std::string_view text);

// Whether the clue fits the cell as the arrow print splits it.
bool ClueFits(std::string_view clue, const ClueCell& cell);

// Why a clue, whatever else the word has, cannot stand in a puzzle.
enum class ClueRefusal {
  kNone,
  kOffensive,        // marked vulgar or offensive
  kGivesWordAway,    // holds the word, a part of it or its stem
  kSpellingVariant,  // the word spelled another way (TABAK "Tobak")
  kGarbled,          // slashes in brackets, unbalanced brackets, all capitals
};

// The rules a clue as the word files hold it must pass for `word` (folded).
// An all-capital clue passes only as the word's own short form ("AU" for
// ABGASUNTERSUCHUNG).
ClueRefusal RefusalOf(std::string_view word, std::string_view clue,
                      const config::LetterTable& letters);

// Whether the clue spells out `word` as an abbreviation: a longer text
// beginning with the word's first letter that holds its letters in order,
// of several words or a
// compound at least four times as long ("Europaeische Atomgemeinschaft" for
// EAG, "Kommanditgesellschaft" for KG).
bool SpellsOutAbbreviation(std::string_view word, std::string_view clue,
                           const config::LetterTable& letters);

// Whether the word files call the word vulgar: every reverse entry whose
// key spells the word (markers aside) carries a marker of MarkedOffensive,
// and there is at least one.
bool IsVulgar(std::string_view word, std::span<const WordFileEntry> entries,
              const config::LetterTable& letters);

// The clue's words, markers left out, each spelled as the word files spell
// words.
std::vector<std::string> SpelledWords(std::string_view clue, const config::LetterTable& letters);

// The letters of a text in the spelling of the word files: upper case,
// umlauts in two letters, everything but letters left out.
std::string SpelledWord(std::string_view text, const config::LetterTable& letters);
// The word a key spells, its marker groups "(...)" left out.
std::string SpelledKey(std::string_view key, const config::LetterTable& letters);

}  // namespace words
