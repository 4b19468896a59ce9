#pragma once
// Reads a plain UTF-8 text of WORD=clue lines, the form in which users bring
// their own word lists. Empty lines are skipped; every other line must hold
// a word, "=" and a clue.
#include <string>

#include "tools/wordsets/source_lines.h"

namespace wordsets {

struct WordListLine {
  std::string word;  // as written, trimmed
  std::string clue;  // as written, trimmed
  long line = 0;
};

class WordListReader {
 public:
  explicit WordListReader(SourceLines& lines) : lines_(lines) {}

  // The next WORD=clue line. False at the end of the file or at the first
  // fault (lines.Error() then says which).
  bool Next(WordListLine& entry);

 private:
  SourceLines& lines_;
  std::string line_;
};

}  // namespace wordsets
