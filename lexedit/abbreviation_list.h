#pragma once
// The list of abbreviations that clues may use (fam. for familier), loaded
// from the abbreviation file at start and grown by menu letter N. Kept in
// ascending order of the sort-folded abbreviation; no two entries fold to the
// same abbreviation.
#include <string>
#include <string_view>
#include <vector>

#include "common/wordfile/abbreviation_line.h"

namespace lexedit {

constexpr std::size_t kAbbreviationCapacity = wordfile::kAbbreviationCapacity;
constexpr std::size_t kExpansionCapacity = wordfile::kExpansionCapacity;

struct Abbreviation {
  std::string abbreviation;  // ends with "."
  std::string expansion;
};

// Faults of the abbreviation list; each is shown as message 127 + code.
enum AbbreviationFault {
  kAbbreviationOk = 0,
  kListNotLoaded = 1,
  kExpansionTooLong = 2,
  kAbbreviationTooLong = 3,
  kNoValidAbbreviation = 4,
  kEmptyAbbreviationLine = 5,
  kAbbreviationKnown = 6,
  kListIncomplete = 7,
  kAbbreviationCopyFailed = 8,
  kDifferentInitials = 9,
  kAbbreviationsSwitchedOff = 10,
  kNoDotBeforeEquals = 11,
};

struct AbbreviationList {
  std::vector<Abbreviation> entries;
  bool loaded = false;
};

// Splits an abbreviation file line: "ABBR.=EXPANSION", or the compact form
// "ABBR.REST" meaning ABBR. = ABBRREST. Returns the fault, or kAbbreviationOk.
// A "=" without "." before it (or after fewer than two characters) gives
// kNoDotBeforeEquals, which its callers report followed by
// kNoValidAbbreviation.
AbbreviationFault ParseAbbreviationLine(std::string_view line, Abbreviation& result);

// Puts the abbreviation at its place; kAbbreviationKnown when one with the
// same folded abbreviation is there already.
AbbreviationFault InsertAbbreviation(AbbreviationList& list, Abbreviation abbreviation);

// The sort fold of an abbreviation, character by character (ß as S).
std::string FoldAbbreviation(std::string_view text);

}  // namespace lexedit
