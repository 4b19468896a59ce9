#pragma once
// The abbreviations that clues of a language may use, such as the usage
// markers "(ugs.)" of the German thesaurus, and the abbreviation file of a
// word set built from them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordsets {

enum class Language { kGerman, kEnglish, kFrench };

// "de", "en" or "fr".
std::optional<Language> ParseLanguage(std::string_view code);

struct Abbreviation {
  std::string abbreviation;  // code page 437, ending in "."
  std::string expansion;     // code page 437
};

class AbbreviationList {
 public:
  explicit AbbreviationList(std::vector<Abbreviation> entries);
  static AbbreviationList ForLanguage(Language language);

  bool Knows(std::string_view abbreviation) const;
  // The lines of the abbreviation file: ABBR.REST when the expansion begins
  // with the abbreviation's letters, else ABBR.=EXPANSION; in ascending
  // order of their sort-folded text.
  std::vector<std::string> FileLines() const;
  const std::vector<Abbreviation>& Entries() const { return entries_; }

 private:
  std::vector<Abbreviation> entries_;  // ordered by abbreviation bytes
};

// The abbreviations a clue uses: every run of letters (characters whose sort
// fold is A..Z) directly followed by ".", with that ".".
std::vector<std::string_view> AbbreviationsIn(std::string_view clue);

}  // namespace wordsets
