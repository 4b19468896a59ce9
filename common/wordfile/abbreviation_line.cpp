/*
 * Parses in two steps: the first '=' or, without one, the first '.' splits the line, then the
 * lengths are checked. Faults of form return before `result` is touched.
 */
#include "common/wordfile/abbreviation_line.h"

namespace wordfile {

AbbreviationLineFault ParseAbbreviationLine(std::string_view line, AbbreviationLine& result) {
  if (line.empty()) return AbbreviationLineFault::kEmpty;
  // Looked for before any '.', so in "A.=b.c" the second dot simply belongs to the expansion.
  const std::size_t equals = line.find('=');
  if (equals != std::string_view::npos) {
    // The abbreviation takes at least two characters, its "." the last.
    if (equals < 2 || line[equals - 1] != '.') return AbbreviationLineFault::kNoDotBeforeEquals;
    result.abbreviation = std::string(line.substr(0, equals));
    result.expansion = std::string(line.substr(equals + 1));
  } else {
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= line.size())
      return AbbreviationLineFault::kNoValidAbbreviation;
    result.abbreviation = std::string(line.substr(0, dot + 1));
    // The dot is dropped from the expansion: "Abk.uerzung" gives "Abk." and "Abkuerzung".
    result.expansion = std::string(line.substr(0, dot)) + std::string(line.substr(dot + 1));
  }
  if (result.abbreviation.size() > kAbbreviationCapacity)
    return AbbreviationLineFault::kAbbreviationTooLong;
  if (result.expansion.size() > kExpansionCapacity) return AbbreviationLineFault::kExpansionTooLong;
  return AbbreviationLineFault::kNone;
}

}  // namespace wordfile
