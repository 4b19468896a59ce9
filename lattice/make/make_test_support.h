#pragma once
// A small word set for the tests of arrow puzzles: every word of two to six
// letters over A, B and C, each with a short clue, so that any pattern of
// short enough words has a fill and every word a clue.
#include <functional>
#include <string>
#include <vector>

namespace make::testing_support {

// The entry lines "WORD=Nr. n" of the words `wanted` takes (all by default),
// in ascending order of the words' letters.
inline std::vector<std::string> SmallWordSetLines(
    const std::function<bool(const std::string&)>& wanted = {}) {
  std::vector<std::string> lines;
  int number = 0;
  for (int length = 2; length <= 6; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 3;
    for (int n = 0; n < count; ++n) {
      std::string word;
      for (int i = 0, rest = n; i < length; ++i, rest /= 3)
        word.push_back(static_cast<char>('A' + rest % 3));
      if (!wanted || wanted(word)) lines.push_back(word + "=Nr. " + std::to_string(++number));
    }
  }
  return lines;
}

}  // namespace make::testing_support
