#pragma once
// The words an arrow puzzle is made of: the entries of every word set (the
// user's own dictionary included) gathered once, and the word list of the
// words that have a clue fitting the clue cell, vulgar words left out
// unless the caller keeps them. The fill takes its words from the list, the
// clues come from the entries.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/config/printer_definition.h"
#include "lattice/words/clue_choice.h"
#include "lattice/words/clue_entries.h"
#include "lattice/words/clue_ranking.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_scores.h"
#include "lattice/words/word_store.h"

namespace make {

// The clue cell of the arrow print through a printer definition: lines of
// its clue width; the print splits a clue into at most four lines.
words::ClueCell ArrowClueCell(const config::PrinterDefinition& printer);

class ArrowWords {
 public:
  ArrowWords(const config::LetterTable& letters, const words::ClueCell& cell, bool keepVulgar)
      : letters_(letters), rules_{cell, words::LanguageOf(letters), {}}, keepVulgar_(keepVulgar) {}

  // Only words the scores let pass with this minimum go into the list (a
  // banned word never); set before Read or Build. Without it every word
  // with a clue goes in.
  void SetMinimum(const words::WordScores& scores, int minScore) {
    scores_ = &scores;
    minScore_ = minScore;
  }

  // Reads every letter file of the word sets (what was read or added
  // before is dropped); false when the abort key ended the scan.
  bool Read(words::WordStore& store);
  // Takes entry lines as the word files hold them (KEY=DEFINITION); Build
  // makes the list from what was added.
  void Add(std::string_view line) { entries_.Add(line, letters_); }
  void Build();

  // The clues of a word as a puzzle prints them, best first; empty when
  // none passes.
  std::vector<std::string> CluesOf(std::string_view word) const;
  // The best of them, empty when none passes.
  std::string ClueOf(std::string_view word) const;

  const words::WordList& List() const { return list_; }
  const config::LetterTable& Letters() const { return letters_; }
  int Vulgar() const { return vulgar_; }  // words left out as vulgar
  int Unclued() const { return unclued_; }  // words left out for want of a clue
  int BelowMinimum() const { return belowMinimum_; }  // words left out by their score
  int MinScore() const { return minScore_; }

 private:
  const config::LetterTable& letters_;
  const words::ClueRules rules_;
  const bool keepVulgar_;
  words::ClueEntries entries_;
  words::WordList list_;
  const words::WordScores* scores_ = nullptr;
  int minScore_ = 0;
  int vulgar_ = 0;
  int unclued_ = 0;
  int belowMinimum_ = 0;
};

}  // namespace make
