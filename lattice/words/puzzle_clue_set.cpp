#include "lattice/words/puzzle_clue_set.h"

#include <algorithm>

#include "lattice/words/clue_choice.h"

namespace words {
namespace {

// A clue as the word files spell words, its digits kept ("Nr. 1" and
// "Nr. 2" differ), markers and punctuation left out.
std::string Folded(std::string_view clue, const config::LetterTable& letters) {
  std::string folded;
  for (const char& ch : clue) {
    if (ch == '(') break;
    if (ch >= '0' && ch <= '9') folded.push_back(ch);
    else folded += SpelledWord(std::string_view(&ch, 1), letters);
  }
  return folded;
}

}  // namespace

void PuzzleClueSet::Keep(std::string_view word, std::string_view clue) {
  used_.push_back({std::string(word), Folded(clue, letters_)});
}

bool PuzzleClueSet::Allows(std::string_view word, std::string_view clue) const {
  const std::string spelled = Folded(clue, letters_);
  return std::none_of(used_.begin(), used_.end(), [&](const Used& u) {
    return u.spelled == spelled || (u.word == spelled && u.spelled == word);
  });
}

std::string PuzzleClueSet::Take(std::string_view word, const std::vector<std::string>& ranked) {
  for (const std::string& clue : ranked)
    if (Allows(word, clue)) {
      Keep(word, clue);
      return clue;
    }
  return {};
}

}  // namespace words
