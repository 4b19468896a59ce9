#pragma once
// The clues one puzzle holds. A clue is used once in a puzzle, and never
// so that two words clue each other (ALOHA "ciao", CIAO "aloha"): each gives
// the other away. Clues are compared as the word files spell words, their
// digits kept and their markers left out.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"

namespace words {

class PuzzleClueSet {
 public:
  // Keeps a reference: `letters` must outlive the set.
  explicit PuzzleClueSet(const config::LetterTable& letters) : letters_(letters) {}
  PuzzleClueSet(config::LetterTable&&) = delete;

  // Records a clue the puzzle keeps whatever the rules (the user's own).
  void Keep(std::string_view word, std::string_view clue);
  // The first of `ranked` that is not in the puzzle yet and does not clue
  // a word of the puzzle whose clue is `word`; recorded. Empty when none.
  std::string Take(std::string_view word, const std::vector<std::string>& ranked);
  // Whether `clue` for `word` may join the clues recorded.
  bool Allows(std::string_view word, std::string_view clue) const;

 private:
  struct Used {
    std::string word;
    std::string spelled;  // the clue folded
  };
  const config::LetterTable& letters_;
  std::vector<Used> used_;
};

}  // namespace words
