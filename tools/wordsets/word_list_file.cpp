/*
 * Turns the clue words of a build into the lines of a word list file. Words are filtered by
 * length, cut to the most frequent if there are too many, sorted, and placed after the size, the
 * flag and the letter weights.
 */
#include "tools/wordsets/word_list_file.h"

#include <algorithm>
#include <cstdio>

namespace wordsets {

namespace {

constexpr std::size_t kMaxWordListWordLength = 40;

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::vector<std::string> WordListFileLines(const WordListSpec& spec,
                                           const std::vector<WordClues>& words,
                                           std::size_t maxWords, std::size_t* wordCount) {
  // A 10 by 15 puzzle allows 15 letters; above 40 the constant takes over.
  const std::size_t maxLength =
      std::min(kMaxWordListWordLength, static_cast<std::size_t>(std::max(spec.rows, spec.columns)));
  std::vector<const WordClues*> chosen;
  for (const WordClues& word : words)
    if (word.word.size() >= 2 && word.word.size() <= maxLength) chosen.push_back(&word);
  if (chosen.size() > maxWords) {
    // nth_element only separates the best maxWords from the rest and leaves them unordered, so the
    // sort below is still needed.
    std::nth_element(chosen.begin(), chosen.begin() + static_cast<long>(maxWords), chosen.end(),
                     [](const WordClues* a, const WordClues* b) {
                       // Equal counts are decided by the word, which keeps the cut independent of
                       // the input order.
                       if (a->occurrences != b->occurrences) return a->occurrences > b->occurrences;
                       return a->word < b->word;
                     });
    chosen.resize(maxWords);
  }
  std::sort(chosen.begin(), chosen.end(),
            [](const WordClues* a, const WordClues* b) { return a->word < b->word; });

  // Rows and columns in two digits, where the loader looks for them.
  std::vector<std::string> lines = {TwoDigits(spec.rows) + "x" + TwoDigits(spec.columns), "1"};
  for (char letter = 'A'; letter <= 'Z'; ++letter) lines.push_back(std::string(1, letter) + "=1");
  lines.emplace_back();
  for (const WordClues* word : chosen) lines.push_back(word->word);
  lines.emplace_back();
  *wordCount = chosen.size();
  return lines;
}

}  // namespace wordsets
