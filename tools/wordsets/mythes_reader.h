#pragma once
// Reads a thesaurus in the MyThes format (the .dat files of the mythes-*
// packages): a first line naming the encoding, then for each headword a line
// "headword|count" followed by count meaning lines "(pos)|term|term|...".
// Only UTF-8 thesauri are read.
#include <string>
#include <vector>

#include "tools/wordsets/source_lines.h"

namespace wordsets {

struct ThesaurusMeaning {
  std::string partOfSpeech;        // "(noun)", "-", ...
  std::vector<std::string> terms;  // as written, markers included
};

struct ThesaurusEntry {
  std::string headword;
  long line = 0;  // line of the headword
  std::vector<ThesaurusMeaning> meanings;
};

class MythesReader {
 public:
  explicit MythesReader(SourceLines& lines) : lines_(lines) {}

  // The next headword with its meanings. False at the end of the file or at
  // the first fault (lines.Error() then says which).
  bool Next(ThesaurusEntry& entry);

 private:
  bool ReadEncoding();
  SourceLines& lines_;
  bool started_ = false;
  std::string line_;
};

}  // namespace wordsets
