/*
 * Runs each of the 256 byte values through the letter table as a one-character text and keeps the
 * results, so that AppendForm converts a text by lookup alone.
 */
#include "lattice/words/char_forms.h"

#include <algorithm>

namespace words {
namespace {

CharForm FormOf(const std::string& converted) {
  CharForm form;
  form.length = static_cast<unsigned char>(std::min<std::size_t>(converted.size(), 2));
  for (std::size_t i = 0; i < form.length; ++i) form.chars[i] = static_cast<unsigned char>(converted[i]);
  return form;
}

}  // namespace

CharForms BuildCharForms(const config::LetterTable& letters) {
  CharForms forms;
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    forms.ascii[code] = FormOf(letters.ToAscii(one, true));
    forms.allowed[code] = FormOf(letters.ToAllowed(one, true));
    // Is 0 for an empty form, which the length tests below rule out first.
    const unsigned char first = forms.ascii[code].chars[0];
    forms.asciiLetter[code] = forms.ascii[code].length > 0 && first >= 'A' && first <= 'Z';
    forms.letter[code] = letters.IsLetter(static_cast<unsigned char>(code));
    forms.asciiSingle[code] = forms.ascii[code].length == 1;
    forms.asciiSingleUncut[code] = forms.asciiSingle[code] && !IsKeyCut(first);
  }
  return forms;
}

void AppendForm(const std::array<CharForm, 256>& forms, std::string_view text, std::string& out) {
  char buffer[kMaxText];
  std::size_t n = 0;
  // The min keeps the subtraction from wrapping when `out` already holds more than 255 characters;
  // room is then 0. With 254 held, room is 1 and a two-character form loses its second character.
  const std::size_t room = kMaxText - std::min(kMaxText, out.size());
  for (unsigned char ch : text) {
    const CharForm& f = forms[ch];
    for (int i = 0; i < f.length && n < room; ++i) buffer[n++] = static_cast<char>(f.chars[i]);
    if (n == room) break;
  }
  out.append(buffer, n);
}

}  // namespace words
