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

// An abbreviation file is read with the letter table of the configuration,
// which may know no accented letters: an abbreviation that does not begin
// with a letter A..Z (österr.) would be refused there. Such abbreviations
// are not listed; clues spell them out instead.
class AbbreviationList {
 public:
  explicit AbbreviationList(std::vector<Abbreviation> entries);
  static AbbreviationList ForLanguage(Language language);

  // Whether the abbreviation file lists the abbreviation.
  bool Knows(std::string_view abbreviation) const;
  // The clue with every abbreviation that is not listed but known to be
  // spelled out replaced by its expansion.
  std::string SpellOut(std::string_view clue) const;
  // The lines of the abbreviation file: ABBR.REST when the expansion begins
  // with the abbreviation's letters, else ABBR.=EXPANSION; in ascending
  // order of their sort-folded text.
  std::vector<std::string> FileLines() const;
  const std::vector<Abbreviation>& Entries() const { return entries_; }

 private:
  std::vector<Abbreviation> entries_;     // listed, ordered by abbreviation bytes
  std::vector<Abbreviation> spelledOut_;  // written out in clues
};

// The abbreviations a clue uses: every run of letters (characters whose sort
// fold is A..Z) directly followed by ".", with that ".".
std::vector<std::string_view> AbbreviationsIn(std::string_view clue);

}  // namespace wordsets
