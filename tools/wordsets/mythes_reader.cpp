/*
 * Turns the lines of a thesaurus into one entry per call. The first call to Next also consumes the
 * encoding line; after that each call takes one headword line and as many meaning lines as it
 * announces. Input comes through the shared SourceLines, which keeps the first fault and then
 * yields no more lines. A caller therefore tells the end of the file from a fault by asking it for
 * the error, not by the false that Next returns.
 */
#include "tools/wordsets/mythes_reader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace wordsets {

namespace {

// A thesaurus names far fewer meanings per headword; a larger count is a
// damaged file.
constexpr long kMaxMeanings = 10000;

std::string Shown(std::string_view line) {
  constexpr std::size_t kShown = 40;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character starts at index
  // 39, the cut at 40 would split it, so length goes back to 39 and the character is left out.
  std::size_t length = std::min(line.size(), kShown);
  // Cut before a character, not inside one.
  while (length < line.size() && length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80)
    --length;
  std::string shown(line.substr(0, length));
  if (length < line.size()) shown += "...";
  return "\"" + shown + "\"";
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, and bytes above 0x7F may be
  // negative as char, hence the unsigned parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// "headword|count": one '|' and a decimal count after it.
bool ParseHeadwordLine(std::string_view line, std::string& headword, long& count) {
  const std::size_t bar = line.find('|');
  if (bar == std::string_view::npos || line.find('|', bar + 1) != std::string_view::npos)
    return false;
  const std::string_view digits = line.substr(bar + 1);
  // Six digits at most keep std::stol from overflowing. 999999 still passes here and is turned
  // down by the kMaxMeanings test in Next.
  if (digits.empty() || digits.size() > 6) return false;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  headword.assign(line.substr(0, bar));
  count = std::stol(std::string(digits));
  return true;
}

// "(pos)|term|...", where the part of speech is "(...)", "-" or empty.
bool ParseMeaningLine(std::string_view line, ThesaurusMeaning& meaning) {
  std::size_t bar = line.find('|');
  if (bar == std::string_view::npos) return false;
  const std::string_view pos = line.substr(0, bar);
  // The empty case must come first, since front() and back() need at least one character.
  const bool posShape =
      pos.empty() || pos == "-" || (pos.front() == '(' && pos.back() == ')');
  if (!posShape) return false;
  meaning.partOfSpeech.assign(pos);
  // The caller's entry may be reused, so terms of an earlier headword can still be in here.
  meaning.terms.clear();
  std::size_t start = bar + 1;
  for (;;) {
    bar = line.find('|', start);
    // After a trailing bar start equals line.size(): substr then gives an empty view instead of
    // throwing, and the empty term is dropped.
    const std::string_view term = line.substr(start, bar == std::string_view::npos
                                                         ? std::string_view::npos
                                                         : bar - start);
    if (!term.empty()) meaning.terms.emplace_back(term);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return true;
}

}  // namespace

bool MythesReader::ReadEncoding() {
  // Set before reading, so a failed encoding line is not tried again; the recorded fault makes
  // later calls fail.
  started_ = true;
  if (!lines_.Next(line_)) {
    if (!lines_.Error()) lines_.FailAtEnd("empty file: no encoding line");
    return false;
  }
  const std::string encoding = Lower(line_);
  if (encoding != "utf-8" && encoding != "utf8") {
    lines_.Fail("encoding " + Shown(line_) + " is not supported (only UTF-8)");
    return false;
  }
  return true;
}

bool MythesReader::Next(ThesaurusEntry& entry) {
  if (!started_ && !ReadEncoding()) return false;
  // Empty lines between entries (a blank last line) are allowed.
  do {
    if (!lines_.Next(line_)) return false;
  } while (line_.empty());
  long count = 0;
  if (!ParseHeadwordLine(line_, entry.headword, count)) {
    lines_.Fail("expected a headword line \"word|count\", found " + Shown(line_));
    return false;
  }
  // Tested before the resize, so a damaged count cannot claim memory for up to 999999 meanings.
  if (count > kMaxMeanings) {
    lines_.Fail("headword \"" + entry.headword + "\" announces " + std::to_string(count) +
                " meaning lines (at most " + std::to_string(kMaxMeanings) + ")");
    return false;
  }
  entry.line = lines_.LineNumber();
  entry.meanings.resize(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const auto expected = [&] {
      return "meaning line " + std::to_string(i + 1) + " of " + std::to_string(count) +
             " of \"" + entry.headword + "\" (line " + std::to_string(entry.line) + ")";
    };
    if (!lines_.Next(line_)) {
      if (!lines_.Error()) lines_.FailAtEnd("file ends before " + expected());
      return false;
    }
    if (!ParseMeaningLine(line_, entry.meanings[static_cast<std::size_t>(i)])) {
      lines_.Fail("expected " + expected() + ", found " + Shown(line_));
      return false;
    }
  }
  return true;
}

}  // namespace wordsets
