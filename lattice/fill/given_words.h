#pragma once
// The words given complete in a grid before the complete fill. Those not in
// the word list are kept as theme entries and named in the result; with
// the einmal flag a word given twice leaves no fill.
#include <string>
#include <vector>

#include "lattice/fill/fill_engine.h"

namespace fill {

struct GivenWords {
  std::vector<std::string> notInList;  // each once, across then down, row by row
  std::vector<std::string> twice;      // with the einmal flag, each once
};

GivenWords FindGivenWords(const FillContext& f);

// The words joined by ", ".
std::string JoinWords(const std::vector<std::string>& words);

}  // namespace fill
