/*
 * Works on short texts and DOS file names: letter classes, trimming and padding, taking paths
 * apart, and finding characters and command line options. The functions keep no changing state,
 * and CommandLineOption alone edits its argument. The path functions share two rules: a name ends
 * at its first dot, and a directory part ends with a colon or backslash.
 */
#include "common/console/text.h"

#include <algorithm>
#include <cstdlib>

namespace console {

namespace {

bool IsBlankOrTab(char ch) { return ch == ' ' || ch == '\t'; }

// Without a dot, find gives npos and the whole text is returned. The result is a view into the
// argument and must not outlive it.
std::string_view BeforeFirstDot(std::string_view text) {
  return text.substr(0, text.find('.'));
}

constexpr std::size_t kMaxText = 255;

}  // namespace

unsigned char UpperAscii(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

std::string UpperAscii(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = static_cast<char>(UpperAscii(static_cast<unsigned char>(ch)));
  return result;
}

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
bool IsCapital(unsigned char ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsAsciiLetter(unsigned char ch) { return IsCapital(ch) || (ch >= 'a' && ch <= 'z'); }

bool IsLetterForNames(unsigned char ch, std::string_view extraLetters) {
  return IsAsciiLetter(ch) || extraLetters.find(static_cast<char>(ch)) != std::string_view::npos;
}

std::string_view LexeditNameLetters() {
  static constexpr char kLetters[] =
      "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
      "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"
      "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7";
  // The array is static, so the view stays valid after the return; the - 1 leaves out the closing
  // zero byte.
  return std::string_view(kLetters, sizeof kLetters - 1);
}

std::string Trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlankOrTab(text[first])) ++first;
  while (last > first && IsBlankOrTab(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string Fit(std::string_view text, int width) {
  std::size_t size = static_cast<std::size_t>(std::abs(width));
  std::string result(text.substr(0, size));
  // Only a negative width fills up: "ABC" with -5 gets two blanks, with 5 none.
  if (width < 0) result.resize(size, ' ');
  return result;
}

std::string RightAligned(long number, int width) {
  std::string text = std::to_string(number);
  // A negative width counts as 0, so the subtraction below cannot wrap around.
  if (text.size() < static_cast<std::size_t>(std::max(width, 0)))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string MakeDirectoryPrefix(std::string_view text, std::string_view extraLetters) {
  std::string result = Trim(text);
  if (result.empty() || result.back() == ':' || result.back() == '\\') return result;
  // A single letter is taken for a drive, but "1" is no letter and becomes the directory "1\".
  if (result.size() == 1 && IsLetterForNames(static_cast<unsigned char>(result[0]), extraLetters))
    return result + ':';
  // A text already 255 characters long is returned without the backslash.
  if (result.size() < kMaxText) result += '\\';
  return result;
}

std::string BaseNameOfPath(std::string_view text) {
  std::size_t colon = text.rfind(':');
  if (colon != std::string_view::npos) text.remove_prefix(colon + 1);
  std::size_t slash = text.rfind('\\');
  if (slash != std::string_view::npos) text.remove_prefix(slash + 1);
  // The directories are gone by now, so a dot in one of them cannot cut the name short.
  return std::string(BeforeFirstDot(text));
}

std::string DirectoryOfPath(std::string_view text) {
  std::string trimmed = Trim(text);
  std::size_t end = trimmed.find_last_of("\\:");
  if (end == std::string::npos) return std::string();
  // The separator is kept, so a file name can be appended directly.
  trimmed.resize(end + 1);
  return trimmed;
}

std::string WithoutExtension(std::string_view text) { return std::string(BeforeFirstDot(text)); }

bool SameName(std::string_view a, std::string_view b) {
  return BeforeFirstDot(a) == BeforeFirstDot(b);
}

int FindCharOfSet(std::string_view text, int start, std::string_view set) {
  if (text.empty() || set.empty() || start == 0) return 0;
  const int length = static_cast<int>(text.size());
  auto inSet = [&](int position) {
    return set.find(text[static_cast<std::size_t>(position - 1)]) != std::string_view::npos;
  };
  if (start > 0) {
    for (int position = start; position <= length; ++position)
      if (inSet(position)) return position;
  } else {
    // A start beyond the end is moved to the last character: -99 in "ABC" begins at 3.
    for (int position = std::min(-start, length); position >= 1; --position)
      if (inSet(position)) return position;
  }
  return 0;
}

// Only the first occurrence is looked at, and case counts: "/KX /K" gives false for K and stays
// unchanged.
bool CommandLineOption(std::string& text, char letter) {
  const char option[] = {'/', letter};
  std::size_t at = text.find(std::string_view(option, 2));
  if (at == std::string::npos) return false;
  std::size_t after = at + 2;
  if (after < text.size() && text[after] != ' ' && text[after] != '/') return false;
  // Blanks around the option stay, so "A /K B" becomes "A  B" with two.
  text.erase(at, 2);
  return true;
}

}  // namespace console
