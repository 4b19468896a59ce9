/*
 * Splits the lines of a word list into trimmed word and clue pairs, one for each call of Next, and
 * reports faults through the SourceLines it reads from.
 */
#include "tools/wordsets/word_list_reader.h"

#include <string_view>

namespace wordsets {

namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool WordListReader::Next(WordListLine& entry) {
  do {
    if (!lines_.Next(line_)) return false;
  } while (Trim(line_).empty());
  // Only the first "=" splits the line, so "A=b=c" gives the word A and the clue "b=c".
  const std::size_t equals = line_.find('=');
  if (equals == std::string::npos) {
    lines_.Fail("expected WORD=clue, found no \"=\"");
    return false;
  }
  // entry is overwritten before the check for empty parts, so its content means nothing after
  // false.
  entry.word.assign(Trim(std::string_view(line_).substr(0, equals)));
  entry.clue.assign(Trim(std::string_view(line_).substr(equals + 1)));
  entry.line = lines_.LineNumber();
  if (entry.word.empty() || entry.clue.empty()) {
    lines_.Fail(entry.word.empty() ? "empty word before \"=\"" : "empty clue after \"=\"");
    return false;
  }
  return true;
}

}  // namespace wordsets
