/*
 * Turns HTML text into plain text in one pass from left to right, and plain text back into HTML.
 * At each position the reader tries a tag or comment, then a character reference, and otherwise
 * copies one byte, so markup that does not parse stays as it stands. A breaking tag writes nothing
 * itself; it leaves a blank due, which the next character puts in if words would otherwise touch.
 * The searches for closers are remembered between steps, which relies on the position moving
 * forward.
 */
#include "lattice/interchange/html_text.h"

#include <optional>
#include <utility>

#include "platform/utf8.h"

namespace interchange {
namespace {

// The named references of U+00A0..U+00FF, in code point order.
constexpr std::string_view kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Names are compared with their case, as "dagger" and "Dagger" are different characters.
constexpr std::pair<std::string_view, char32_t> kOtherNames[] = {
    {"quot", 0x22},      {"amp", 0x26},     {"apos", 0x27},    {"lt", 0x3C},
    {"gt", 0x3E},        {"OElig", 0x152},  {"oelig", 0x153},  {"Scaron", 0x160},
    {"scaron", 0x161},   {"Yuml", 0x178},   {"fnof", 0x192},   {"circ", 0x2C6},
    {"tilde", 0x2DC},    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},
    {"rsquo", 0x2019},   {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D},
    {"bdquo", 0x201E},   {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},
    {"hellip", 0x2026},  {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
    {"euro", 0x20AC},    {"trade", 0x2122}};

// Tags after which the words of a text would stand on a new line.
constexpr std::string_view kBreakingTags[] = {"br", "p", "div", "li", "tr"};

// The longest reference read: "&#x10FFFF;" and the longest name above.
constexpr std::size_t kLongestReference = 10;

// Takes what follows "#", with "x" or "X" in front of hexadecimal digits. No digits, or a
// character that is no digit of the base, gives no value, and the caller then leaves the reference
// as text.
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  char32_t value = 0;
  for (char ch : digits) {
    int digit = -1;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    else if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    else if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    // Tested after each digit, so the value cannot overflow: before a digit it is at most
    // 0x10FFFF, and times 16 plus 15 that still fits 32 bits. "x110000" is refused at its last
    // digit.
    if (value > 0x10FFFF) return std::nullopt;
  }
  // Zero and the surrogates are not characters that UTF-8 text may hold here.
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

// The character of a reference's name (what stands between "&" and ";").
std::optional<char32_t> Reference(std::string_view name) {
  if (!name.empty() && name[0] == '#') return NumericReference(name.substr(1));
  // The place in the table gives the code point, so the order of the names must not change: "auml"
  // is at index 68, and 0xA0 + 68 is 0xE4.
  for (std::size_t i = 0; i < std::size(kLatin1Names); ++i)
    if (kLatin1Names[i] == name) return static_cast<char32_t>(0xA0 + i);
  for (const auto& [known, c] : kOtherNames)
    if (known == name) return c;
  return std::nullopt;
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// Whether a tag (what stands between "<" and ">") breaks the line.
bool Breaks(std::string_view tag) {
  // A closing tag breaks the line like its opening one, so "</p>" is read as "p".
  if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
  std::string name;
  // The name ends at the first character that is not a letter: "br/" and "BR class" both give
  // "br". A comment starts with "!" and so has an empty name, which breaks nothing.
  for (char ch : tag) {
    if (!IsAsciiLetter(ch)) break;
    name += static_cast<char>(ch | 0x20);
  }
  for (std::string_view breaking : kBreakingTags)
    if (name == breaking) return true;
  return false;
}

// Where a closer ("-->", ">") next stands at or after a position, for
// positions that never go back. A search is remembered, so unclosed markup
// repeated all through a text does not search its rest again each time.
class NextCloser {
 public:
  NextCloser(std::string_view text, std::string_view closer) : text_(text), closer_(closer) {}
  std::size_t From(std::size_t pos) {
    // A closer found earlier is still the next one while it lies at or after the position. The
    // npos of a failed search is larger than any position, so that search is not repeated.
    if (!searched_ || found_ < pos) {
      found_ = text_.find(closer_, pos);
      searched_ = true;
    }
    return found_;
  }

 private:
  std::string_view text_;
  std::string_view closer_;
  std::size_t found_ = std::string_view::npos;
  bool searched_ = false;
};

}  // namespace

std::string PlainTextOfHtml(std::string_view html) {
  std::string text;
  bool blankDue = false;  // a breaking tag stood since the last character
  const auto append = [&](std::string_view part) {
    // Reads the first byte of the part, which therefore must not be empty. A blank due before the
    // first character, or next to a blank, is not written, and one due at the end is dropped.
    if (blankDue && !text.empty() && text.back() != ' ' && part[0] != ' ') text += ' ';
    blankDue = false;
    text += part;
  };
  NextCloser commentEnd(html, "-->");
  NextCloser tagEnd(html, ">");
  std::size_t i = 0;
  while (i < html.size()) {
    const char ch = html[i];
    if (ch == '<' && i + 1 < html.size() &&
        (IsAsciiLetter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!')) {
      const bool comment = html.substr(i, 4) == "<!--";
      // The closer of a comment is looked for after its four opening characters, so "<!-->" does
      // not close itself. Without a closer the "<" falls through and is copied as text.
      const std::size_t end = comment ? commentEnd.From(i + 4) : tagEnd.From(i + 1);
      if (end != std::string_view::npos) {
        blankDue = blankDue || Breaks(html.substr(i + 1, end - i - 1));
        i = end + (comment ? 3 : 1);
        continue;
      }
    }
    if (ch == '&') {
      // A ";" further away than the longest reference ends none.
      const std::size_t end = html.substr(i + 1, kLongestReference + 1).find(';');
      if (end != std::string_view::npos)
        if (const std::optional<char32_t> c = Reference(html.substr(i + 1, end))) {
          std::string character;
          platform::AppendUtf8(character, *c == 0xA0 ? U' ' : *c);
          append(character);
          // The end counts from the character after "&", so two more pass the "&" and the ";": for
          // "&amp;" it is 3 and the position moves by 5.
          i += end + 2;
          continue;
        }
    }
    // Copying single bytes keeps UTF-8 sequences whole, since no byte of a longer sequence equals
    // "<" or "&".
    append(html.substr(i, 1));
    ++i;
  }
  return text;
}

std::string HtmlOfPlainText(std::string_view text) {
  std::string html;
  // The text is read once, so references just written are not escaped again. "&amp;" in a plain
  // text becomes "&amp;amp;" and is read back as "&amp;".
  for (char ch : text) {
    switch (ch) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      default: html += ch;
    }
  }
  return html;
}

}  // namespace interchange
