#pragma once
// Whether a clue text can stand in a word set for a given solution word.
#include <cstddef>
#include <string_view>

#include "tools/wordsets/abbreviations.h"

namespace wordsets {

// Longest clue kept, and longest entry line (WORD=clue) that the word file
// sorter accepts.
constexpr std::size_t kMaxClueLength = 120;
constexpr std::size_t kMaxEntryLineLength = 160;

enum class ClueFault {
  kNone,
  kNotCp437,             // a character code page 437 cannot show
  kPlaceholder,          // "..." stands for words left out
  kNotLetterStart,       // first character does not fold to A..Z
  kEqualsSign,           // "=" would split the entry line
  kTooLong,              // over kMaxClueLength characters
  kEntryTooLong,         // WORD=clue over kMaxEntryLineLength characters
  kUnknownAbbreviation,  // uses an abbreviation the list lacks
  kContainsAnswer,       // gives the solution word away (GivesWordAway)
  kAntonym,              // says the opposite
};
constexpr int kClueFaultCount = static_cast<int>(ClueFault::kAntonym) + 1;

// Checks a clue in code page 437 for the word (A..Z). The faults are tested
// in the order of the enumeration; the first one found is returned.
ClueFault CheckClue(std::string_view clue, std::string_view word,
                    const AbbreviationList& abbreviations);

// Shortest word of a clue whose presence inside the solution word gives
// the solution away ("Quappe" for AALQUAPPE).
constexpr std::size_t kMinContainedRun = 4;

// True when the clue gives the word away: one of its words, folded like a
// solution word (hyphens and apostrophes joined), contains the solution
// word, or is a part of it of at least kMinContainedRun letters (three when
// it is the whole clue: "Aal" for SUESSWASSERAAL); for solution words of
// two letters only an equal word counts.
bool GivesWordAway(std::string_view clue, std::string_view word);

}  // namespace wordsets
