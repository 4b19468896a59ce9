#pragma once
// A line of an abbreviation file or a typed abbreviation: "ABBR.=EXPANSION",
// or "ABBR.REST" meaning ABBR. = ABBRREST. The abbreviation ends with its
// '.'; both programs read the lines with this grammar and report its faults
// in their own way.
#include <cstddef>
#include <string>
#include <string_view>

namespace wordfile {

inline constexpr std::size_t kAbbreviationCapacity = 20;  // the "." included
inline constexpr std::size_t kExpansionCapacity = 40;

enum class AbbreviationLineFault {
  kNone,
  kEmpty,
  kNoValidAbbreviation,  // no '=' and no '.' inside the line
  kNoDotBeforeEquals,    // '=' not after an abbreviation of at least two characters ending in '.'
  kAbbreviationTooLong,
  kExpansionTooLong,
};

struct AbbreviationLine {
  std::string abbreviation;
  std::string expansion;
};

// The abbreviation and expansion of `line` (set also when they are too
// long); the first fault found, or kNone.
AbbreviationLineFault ParseAbbreviationLine(std::string_view line, AbbreviationLine& result);

}  // namespace wordfile
