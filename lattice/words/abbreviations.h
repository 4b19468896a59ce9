#pragma once
// The abbreviation lists of one word set: for each initial letter A..Z the
// abbreviations ("fam.") with their expansions ("familier"), in ascending
// order of their sort key (the one-for-one ASCII form, upper-cased); equal
// sort keys keep the order in which they were read.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/wordfile/abbreviation_line.h"
#include "lattice/words/char_forms.h"

namespace words {

inline constexpr std::size_t kAbbreviationKeyCapacity = wordfile::kAbbreviationCapacity;
inline constexpr std::size_t kExpansionCapacity = wordfile::kExpansionCapacity;

struct Abbreviation {
  std::string key;        // with its final "."
  std::string expansion;
  std::string sortKey;
};

struct AbbreviationLists {
  std::array<std::vector<Abbreviation>, 26> byLetter;

  void Clear();
  bool Empty() const;
  // The abbreviation with exactly this key text in the list of `letter`
  // (A..Z), or nullptr.
  const Abbreviation* Find(char letter, std::string_view key) const;
};

// One line of an abbreviation file taken apart. The compact form
// "ABC.DEF" stands for "ABC.=ABCDEF".
struct AbbreviationLine {
  enum class Fault { kNone, kMalformed, kKeyTooLong, kExpansionTooLong };
  Fault fault = Fault::kNone;
  std::string key;
  std::string expansion;
};
AbbreviationLine ParseAbbreviationLine(std::string_view line);

// The candidates of a text: each "." with the run of characters before it
// whose ASCII form begins with A..Z (at least one). Positions from 0.
struct Candidate {
  std::size_t start = 0;
  std::size_t dot = 0;
};

// Nothing is looked at when a text has no "." or begins with one.
bool MayHoldAbbreviations(std::string_view text);

// Replaces every known abbreviation of `text` by its expansion (the text
// never grows beyond 255 characters); true when one was replaced.
bool ExpandAbbreviations(std::string& text, const AbbreviationLists& lists, const CharForms& forms);

// Removes the letters written right after a known abbreviation's "." unless
// another "." follows them, so that the abbreviation stands alone.
void ShortenAbbreviatedWords(std::string& text, const AbbreviationLists& lists,
                             const CharForms& forms);

// What CheckAbbreviations found about the last candidate of a text.
struct AbbreviationCheck {
  bool present = false;
  bool known = false;
};
// Examines the candidates of a text from left to right; `unknown` is called
// for each one that is not in the lists.
template <typename OnUnknown>
AbbreviationCheck CheckAbbreviations(std::string_view text, const AbbreviationLists& lists,
                                     const CharForms& forms, OnUnknown unknown);

// The candidate ending at the "." at `dot`, if there is one.
bool CandidateBefore(std::string_view text, std::size_t dot, const CharForms& forms,
                     Candidate& candidate);

template <typename OnUnknown>
AbbreviationCheck CheckAbbreviations(std::string_view text, const AbbreviationLists& lists,
                                     const CharForms& forms, OnUnknown unknown) {
  AbbreviationCheck check;
  if (!MayHoldAbbreviations(text)) return check;
  std::size_t previous = std::string_view::npos;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos;
       previous = dot, dot = text.find('.', dot + 1)) {
    // A "." right behind the previous one ends the examination, as a text
    // beginning with "." is not examined at all.
    if (previous != std::string_view::npos && dot == previous + 1) break;
    check = {};
    Candidate c;
    if (!CandidateBefore(text, dot, forms, c)) continue;
    check.present = true;
    std::string_view key = text.substr(c.start, c.dot - c.start + 1);
    const char letter = static_cast<char>(forms.ascii[static_cast<unsigned char>(key[0])].chars[0]);
    check.known = lists.Find(letter, key) != nullptr;
    if (!check.known) unknown(key);
  }
  return check;
}

}  // namespace words
