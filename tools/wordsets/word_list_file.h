#pragma once
// The word list file (.EBR) that the fill loads: puzzle size, the einmal
// flag, a weight for each letter, then the words.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/wordsets/dictionary.h"

namespace wordsets {

struct WordListSpec {
  int rows = 10;
  int columns = 10;
  std::string name;  // file name without ".EBR"
};

// The lines of the word list file for a puzzle size: the words of 2 up to
// max(rows, columns) letters, at most maxWords of them (those that stand
// most often in the sources), in ascending order; every letter A..Z weighs
// 1 and a word may stand once per puzzle. *wordCount receives the number of
// words.
std::vector<std::string> WordListFileLines(const WordListSpec& spec,
                                           const std::vector<WordClues>& words,
                                           std::size_t maxWords, std::size_t* wordCount);

}  // namespace wordsets
