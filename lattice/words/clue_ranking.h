#pragma once
// Ranking the clues of a grid word by how readily a solver finds the word
// from them. The thesaurus gives every member of a synonym group the other
// members as clues, so a word in a group of another sense gets that
// sense's words: the abbreviations EAG, OPEC and FAO share one group with
// "Laden (ugs., salopp)" (an organisation), GREIF one with "Piepmatz
// (ugs.)" (any bird), AREA one with "Echo" (mailbox forums). Such a clue is
// a word of its own whose entries do not name the grid word, and often one
// that serves dozens of words; it ranks after clues of the main sense
// (best first in the word files), clues whose own entries name the word
// back, clues of familiar words and short ones. The user's own dictionary
// comes first. Abbreviations take only their expansion ("Abk.: ..."),
// symbols read "Zeichen fuer Nickel", and a foreign-language clue is used
// only where no other passes.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/words/clue_choice.h"
#include "lattice/words/clue_markers.h"

namespace words {

struct ClueRules {
  ClueRules(ClueCell c = {}, ClueLanguage l = ClueLanguage::kGerman,
            std::function<int(std::string_view)> f = {})
      : cell(c), language(l), familiarity(std::move(f)) {}

  ClueCell cell;
  ClueLanguage language;
  // How familiar a word (folded) is, 0 to 100; unset: every word alike.
  std::function<int(std::string_view)> familiarity;
};

// The entries speaking of a word (folded), as ClueEntries::Of gives them.
using EntriesOf = std::function<std::vector<WordFileEntry>(std::string_view word)>;

// The clues of `word` as a puzzle prints them, best first, every one
// passing RefusalOf and fitting the cell; empty when none does.
std::vector<std::string> RankClues(std::string_view word, const EntriesOf& entriesOf,
                                   const ClueRules& rules, const config::LetterTable& letters);

// The best clue of `word`, `entries` standing for all the word files.
std::string ChooseClue(std::string_view word, std::span<const WordFileEntry> entries,
                       const ClueRules& rules, const config::LetterTable& letters);

// The language a letter table writes: German where it spells umlauts.
ClueLanguage LanguageOf(const config::LetterTable& letters);

}  // namespace words
