/*
 * Converts texts one character at a time, with a Unicode code point as the step between two
 * encodings. An exact byte in the target is taken as it is; otherwise PlainForm supplies an ASCII
 * spelling and the change is counted. The functions add to `replaced` and never reset it, so a
 * caller can sum over several texts but must set it first.
 */
#include "lattice/interchange/code_pages.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace interchange {
namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+00C0..U+00FF without their accents.
constexpr std::string_view kLatin1Letters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

// Plain forms of characters that neither side of a conversion may have.
constexpr std::pair<char32_t, std::string_view> kPlainForms[] = {
    {0x00A4, "$"},   {0x00A6, "|"},   {0x00A8, "\""},  {0x00A9, "(c)"}, {0x00AD, "-"},
    {0x00AE, "(R)"}, {0x00AF, "-"},   {0x00B3, "3"},   {0x00B4, "'"},   {0x00B8, ","},
    {0x00B9, "1"},   {0x00BE, "3/4"}, {0x0152, "OE"},  {0x0153, "oe"},  {0x0160, "S"},
    {0x0161, "s"},   {0x0178, "Y"},   {0x017D, "Z"},   {0x017E, "z"},   {0x0192, "f"},
    {0x02C6, "^"},   {0x02DC, "~"},   {0x0393, "G"},   {0x0398, "Th"},  {0x03A3, "S"},
    {0x03A6, "F"},   {0x03A9, "O"},   {0x03B1, "a"},   {0x03B4, "d"},   {0x03B5, "e"},
    {0x03C0, "p"},   {0x03C3, "s"},   {0x03C4, "t"},   {0x03C6, "f"},   {0x2013, "-"},
    {0x2014, "-"},   {0x2018, "'"},   {0x2019, "'"},   {0x201A, ","},   {0x201C, "\""},
    {0x201D, "\""},  {0x201E, "\""},  {0x2020, "+"},   {0x2021, "+"},   {0x2022, "*"},
    {0x2026, "..."}, {0x2030, "%"},   {0x2039, "<"},   {0x203A, ">"},   {0x207F, "n"},
    {0x20A7, "Pt"},  {0x20AC, "EUR"}, {0x2122, "TM"},  {0x2219, "."},   {0x221A, "v"},
    {0x221E, "oo"},  {0x2229, "n"},   {0x2248, "~"},   {0x2261, "="},   {0x2264, "<="},
    {0x2265, ">="},  {0x2310, "-"},   {0x2320, "("},   {0x2321, ")"},   {0x2500, "-"},
    {0x2502, "|"},   {0x2550, "-"},   {0x2551, "|"},   {0x25A0, "#"},
};

std::string_view PlainForm(char32_t c) {
  // Indexed by distance from U+00C0, so the string needs exactly one character per code point:
  // U+00C4 takes index 4, "A".
  if (c >= 0xC0 && c <= 0xFF) return kLatin1Letters.substr(c - 0xC0, 1);
  // Searched ahead of the box ranges below, so U+2500 gives "-" while a corner such as U+2554
  // falls through to "+".
  for (const auto& [codePoint, form] : kPlainForms)
    if (codePoint == c) return form;
  if (c >= 0x2500 && c <= 0x257F) return "+";  // the other box lines
  if (c >= 0x2580 && c <= 0x259F) return "#";  // shades and blocks
  return "?";
}

// The upper range also catches the Windows-1252 bytes left undefined, which keep their own value.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Appends one character as code page 437.
void AppendCp437(std::string& out, char32_t c, int& replaced) {
  // Tested before the lookup, so a control character becomes a blank whatever byte FromUnicode has
  // for it.
  if (IsControl(c)) {
    out += ' ';
    ++replaced;
    return;
  }
  if (const auto byte = platform::FromUnicode(c)) {
    out += static_cast<char>(*byte);
    return;
  }
  // A form may be longer than one character, yet counts once: the euro sign adds "EUR" and 1.
  out += PlainForm(c);
  ++replaced;
}

// One code page 437 character in ISO-8859-1.
std::string_view Latin1Form(unsigned char ch, char& byte, int& replaced) {
  // The result views either the caller's `byte` or a string constant, so `byte` must outlive it.
  const char32_t c = platform::ToUnicode(ch);
  if (c <= 0xFF && !IsControl(c)) {
    byte = static_cast<char>(c);
    return {&byte, 1};
  }
  ++replaced;
  return PlainForm(c);
}

}  // namespace

std::string Cp437ToLatin1(std::string_view text, int& replaced) {
  std::string out;
  for (char ch : text) {
    char byte = 0;
    out += Latin1Form(static_cast<unsigned char>(ch), byte, replaced);
  }
  return out;
}

unsigned char Cp437LetterToLatin1(unsigned char letter, int& replaced) {
  char byte = 0;
  const std::string_view form = Latin1Form(letter, byte, replaced);
  // The view points at `byte` only for an exact match, which keeps its case; alpha gives "a" and
  // is returned as 'A'.
  if (form.data() == &byte) return static_cast<unsigned char>(byte);
  return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(form[0])));
}

std::string Windows1252ToCp437(std::string_view bytes, int& replaced) {
  std::string out;
  for (char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    char32_t c = byte;
    // An entry of 0 keeps the byte's value: 0x81 stays U+0081, a control character, and ends as a
    // counted blank.
    if (byte >= 0x80 && byte <= 0x9F) c = kWindows1252High[byte - 0x80] ? kWindows1252High[byte - 0x80] : byte;
    AppendCp437(out, c, replaced);
  }
  return out;
}

std::string Utf8ToCp437Text(std::string_view utf8, int& replaced) {
  std::string out;
  while (!utf8.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(utf8);
    if (step.status != platform::Utf8Status::kComplete) {
      out += '?';
      ++replaced;
      // An incomplete sequence reaches the end of the text, so the rest goes under one '?'.
      // Otherwise only the faulty bytes are skipped; the loop needs that length to be at least 1.
      utf8.remove_prefix(step.status == platform::Utf8Status::kIncomplete ? utf8.size()
                                                                        : step.length);
      continue;
    }
    AppendCp437(out, step.codePoint, replaced);
    utf8.remove_prefix(step.length);
  }
  return out;
}

// Empty text passes; a sequence cut off at the end does not.
bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(bytes);
    if (step.status != platform::Utf8Status::kComplete) return false;
    bytes.remove_prefix(step.length);
  }
  return true;
}

}  // namespace interchange
