#pragma once
// Per-character forms taken from the letter conversion table once, so that
// scans of the word files convert keys without building texts.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "lattice/config/letter_table.h"

namespace words {

inline constexpr std::size_t kMaxText = 255;

// Up to two characters a character turns into.
struct CharForm {
  unsigned char length = 0;
  unsigned char chars[2] = {0, 0};
};

// Characters before which key preparation mode 4 cuts a key.
constexpr bool IsKeyCut(unsigned char ch) {
  return ch == ' ' || ch == '/' || ch == ':' || ch == '-' || ch == ',' || ch == '\'';
}

struct CharForms {
  std::array<CharForm, 256> ascii;      // to-ASCII form with expansions
  std::array<CharForm, 256> allowed;    // to-allowed form with expansions
  std::array<bool, 256> asciiLetter{};  // the ASCII form begins with A..Z
  std::array<bool, 256> letter{};       // letter test of the table
  // The ASCII form is one character (which key preparation copies without
  // further look), and for mode 4 also not a cut character.
  std::array<bool, 256> asciiSingle{};
  std::array<bool, 256> asciiSingleUncut{};
};

CharForms BuildCharForms(const config::LetterTable& letters);

// Appends the form of each character of `text` to `out`, stopping at 255
// characters.
void AppendForm(const std::array<CharForm, 256>& forms, std::string_view text, std::string& out);

}  // namespace words
