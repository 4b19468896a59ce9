/*
 * Turns the key of an entry into the form a search compares with its pattern. One function holds
 * the mode logic and the length limit; PrepareKey runs it with the full kMaxText, and the two form
 * functions pass a whole text through a table of CharForms without mode or limit.
 */
#include "lattice/words/key_preparation.h"

#include <algorithm>

namespace words {

bool PrepareKeyUpTo(int mode, std::string_view key, const CharForms& forms, std::size_t maxLength,
                    std::string& out) {
  maxLength = std::min(maxLength, kMaxText);
  if (mode == 1 || mode == 2) {
    key = key.substr(0, kMaxText);
    if (key.size() > maxLength) return false;
    out.assign(key);
    if (mode == 2) {
      for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      }
    }
    return true;
  }
  // The ASCII form, cut at 255 characters; mode 4 stops at a cut character
  // from the second character on.
  char buffer[kMaxText + 2];
  std::size_t n = 0;
  const bool cut = mode == 4;
  const std::array<bool, 256>& single = cut ? forms.asciiSingleUncut : forms.asciiSingle;
  for (unsigned char ch : key) {
    const CharForm& f = forms.ascii[ch];
    if (single[ch]) {
      // The usual case: one character that is no cut.
      if (n == maxLength) {
        // A buffer full at kMaxText just shortens the key; at a smaller limit the key is too long.
        if (n != kMaxText) return false;
        break;
      }
      buffer[n++] = static_cast<char>(f.chars[0]);
      continue;
    }
    for (int i = 0; i < f.length; ++i) {
      const unsigned char produced = f.chars[i];
      // Tested before the limits, so a key that has just reached maxLength still passes: in mode 4
      // with maxLength 3, "ABC DEF" gives "ABC" and true.
      if (cut && n >= 1 && IsKeyCut(produced)) {
        out.assign(buffer, n);
        return true;
      }
      if (n == kMaxText) break;
      if (n == maxLength) return false;
      buffer[n++] = static_cast<char>(produced);
    }
    if (n == kMaxText) break;
  }
  out.assign(buffer, n);
  return true;
}

void PrepareKey(int mode, std::string_view key, const CharForms& forms, std::string& out) {
  // With the limit at kMaxText no path returns false, so the result can be dropped.
  PrepareKeyUpTo(mode, key, forms, kMaxText, out);
}

std::string AsciiForm(std::string_view text, const CharForms& forms) {
  std::string out;
  AppendForm(forms.ascii, text, out);
  return out;
}

std::string AllowedForm(std::string_view text, const CharForms& forms) {
  std::string out;
  AppendForm(forms.allowed, text, out);
  return out;
}

}  // namespace words
