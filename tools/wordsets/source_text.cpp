/*
 * Checks UTF-8 and converts it into two forms: words folded to the capitals A to Z, and clues in
 * code page 437. Both conversions walk the text by code point and refuse the whole text at the
 * first character that has no form. A clue tries the code page first, then plain punctuation, then
 * the Latin table; a word has only the Latin table besides the ASCII letters.
 */
#include "tools/wordsets/source_text.h"

#include <array>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace wordsets {

namespace {

// Plain Latin forms of U+00C0..U+017F; nullptr for the two signs × and ÷.
constexpr std::array<const char*, 0x180 - 0xC0> kLatinForms = {
    "A", "A", "A", "A", "AE", "A", "AE", "C",    // U+00C0
    "E", "E", "E", "E", "I", "I", "I", "I",      // U+00C8
    "D", "N", "O", "O", "O", "O", "OE", nullptr, // U+00D0
    "O", "U", "U", "U", "UE", "Y", "TH", "ss",   // U+00D8
    "a", "a", "a", "a", "ae", "a", "ae", "c",    // U+00E0
    "e", "e", "e", "e", "i", "i", "i", "i",      // U+00E8
    "d", "n", "o", "o", "o", "o", "oe", nullptr, // U+00F0
    "o", "u", "u", "u", "ue", "y", "th", "y",    // U+00F8
    "A", "a", "A", "a", "A", "a", "C", "c",      // U+0100
    "C", "c", "C", "c", "C", "c", "D", "d",      // U+0108
    "D", "d", "E", "e", "E", "e", "E", "e",      // U+0110
    "E", "e", "E", "e", "G", "g", "G", "g",      // U+0118
    "G", "g", "G", "g", "H", "h", "H", "h",      // U+0120
    "I", "i", "I", "i", "I", "i", "I", "i",      // U+0128
    "I", "i", "IJ", "ij", "J", "j", "K", "k",    // U+0130
    "k", "L", "l", "L", "l", "L", "l", "L",      // U+0138
    "l", "L", "l", "N", "n", "N", "n", "N",      // U+0140
    "n", "n", "N", "n", "O", "o", "O", "o",      // U+0148
    "O", "o", "OE", "oe", "R", "r", "R", "r",    // U+0150
    "R", "r", "S", "s", "S", "s", "S", "s",      // U+0158
    "S", "s", "T", "t", "T", "t", "T", "t",      // U+0160
    "U", "u", "U", "u", "U", "u", "U", "u",      // U+0168
    "U", "u", "U", "u", "W", "w", "Y", "y",      // U+0170
    "Y", "Z", "z", "Z", "z", "Z", "z", "s",      // U+0178
};

const char* LatinForm(char32_t c) {
  // Keeps the index inside the table's 192 entries: U+00DC gives index 28, "UE".
  if (c < 0xC0 || c >= 0x180) return nullptr;
  return kLatinForms[c - 0xC0];
}

// Plain forms of punctuation and blanks that code page 437 lacks.
const char* PunctuationForm(char32_t c) {
  switch (c) {
    case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x202F:
      return " ";
    case 0x00AD: case 0x200B:  // soft hyphen, zero-width space
      // An empty form drops the character without a trace, whereas nullptr says that there is no
      // form for it here.
      return "";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
      return "-";
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x00B4: case 0x2032:
      return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033:
      return "\"";
    case 0x2026:
      return "...";
    case 0x20AC:
      return "EUR";
    default:
      return nullptr;
  }
}

// Calls visit(codePoint) for each character of well-formed UTF-8; a
// malformed byte gives U+FFFD.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(text);
    if (step.status != platform::Utf8Status::kComplete) {
      visit(char32_t{0xFFFD});
      // Incomplete means that the text ends inside a character, so the whole rest goes with a
      // single U+FFFD. FoldWord refuses such text, because U+FFFD lies outside the Latin table.
      text.remove_prefix(step.status == platform::Utf8Status::kIncomplete ? text.size()
                                                                           : step.length);
      continue;
    }
    visit(step.codePoint);
    text.remove_prefix(step.length);
  }
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t FindInvalidUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const platform::Utf8Step step = platform::DecodeUtf8(text.substr(pos));
    // A character cut off by the end of the text counts as invalid too. The result is the index
    // from 0 of its first byte; SourceLines adds 1 for its message.
    if (step.status != platform::Utf8Status::kComplete) return pos;
    pos += step.length;
  }
  return std::string_view::npos;
}

std::optional<std::string> FoldWord(std::string_view utf8) {
  std::string word;
  bool valid = true;
  ForEachCodePoint(utf8, [&](char32_t c) {
    // The visitor cannot end the walk, so after a failure it ignores the remaining characters.
    if (!valid) return;
    // Hyphens and apostrophes are left out instead of refused: "O'Neil" gives "ONEIL". A blank has
    // no form, so two separate words are refused.
    if (c == '-' || c == '\'' || c == 0x2019 || c == 0x2010 || c == 0x2011) return;
    const char* form = nullptr;
    char ascii[2] = {0, 0};
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      ascii[0] = static_cast<char>(c);
      form = ascii;
    } else {
      form = LatinForm(c);
    }
    if (form == nullptr) {
      valid = false;
      return;
    }
    // A form may have two letters and is in either case, so each letter is raised here: "Straße"
    // gives "STRASSE".
    for (const char* p = form; *p != '\0'; ++p) word.push_back(Upper(*p));
  });
  // Text made up of hyphens and apostrophes alone leaves nothing and is refused as well.
  if (!valid || word.empty()) return std::nullopt;
  return word;
}

std::optional<std::string> ClueToCp437(std::string_view utf8) {
  std::string clue;
  bool valid = true;
  bool pendingBlank = false;
  const auto append = [&](std::string_view text) {
    for (char ch : text) {
      if (ch == ' ') {
        // A blank is only noted here and written when another character follows. This removes
        // blanks at both ends and shrinks runs to one: "  a  b " gives "a b".
        pendingBlank = !clue.empty();
        continue;
      }
      if (pendingBlank) clue.push_back(' ');
      pendingBlank = false;
      clue.push_back(ch);
    }
  };
  ForEachCodePoint(utf8, [&](char32_t c) {
    if (!valid) return;
    // Must come before the control character test, which would refuse a tab.
    if (c == '\t') c = ' ';
    if (c < 0x20 || c == 0x7F) {
      valid = false;
      return;
    }
    // Bytes below 32 show pictures on the PC screen (§ and ¶ among them) but
    // are control characters in a text file: never write them.
    const auto byte = platform::FromUnicode(c);
    if (byte && *byte >= 0x20 && *byte != 0x7F) {
      const char ch = static_cast<char>(*byte);
      append(std::string_view(&ch, 1));
      return;
    }
    const char* form = PunctuationForm(c);
    // "Ā", which the code page lacks, becomes "A" here, while "§" finds no form in either table
    // and makes the clue fail.
    if (form == nullptr) form = LatinForm(c);
    if (form == nullptr) {
      valid = false;
      return;
    }
    append(form);
  });
  if (!valid) return std::nullopt;
  // Unlike FoldWord, this accepts an empty result: text of blanks alone gives an empty string, not
  // nullopt.
  return clue;
}

}  // namespace wordsets
