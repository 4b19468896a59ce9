#pragma once
// Choosing the clue of a grid word from the entries of the word files.
// Entries are stored both ways: a forward entry WORD=clue holds the clue as
// written (umlauts and case kept), a reverse entry clue=WORD the same pair
// filed under the clue. A key in word syntax (capitals A..Z only) marks a
// forward entry; its definition is a clue unless it is itself in word
// syntax and not shorter than the word, which is the folded word of the
// reverse entry of an abbreviation ("AU=ABGASUNTERSUCHUNG"). A reverse
// entry gives its key as the clue of the word it names. Clues marked as
// vulgar or offensive, clues that repeat the word or a form of it, and
// clues that do not fit the clue cell are passed over.
#include <span>
#include <string>
#include <string_view>

#include "lattice/config/letter_table.h"

namespace words {

// An entry line of a word file, split at its first "=".
struct WordFileEntry {
  std::string_view key;
  std::string_view definition;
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

// The clue for `word` from the entries that speak of it, best first: of
// the clues that may be used and fit, the longest; of equally long ones the
// first. Empty when none fits.
std::string ChooseClue(std::string_view word, std::span<const WordFileEntry> entries,
                       const ClueCell& cell, const config::LetterTable& letters);

// Whether the word files call the word vulgar: every reverse entry whose
// key spells the word (markers aside) carries a marker of MarkedOffensive,
// and there is at least one.
bool IsVulgar(std::string_view word, std::span<const WordFileEntry> entries,
              const config::LetterTable& letters);

// The letters of a text in the spelling of the word files: upper case,
// umlauts in two letters, everything but letters left out.
std::string SpelledWord(std::string_view text, const config::LetterTable& letters);
// The word a key spells, its marker groups "(...)" left out.
std::string SpelledKey(std::string_view key, const config::LetterTable& letters);

}  // namespace words
