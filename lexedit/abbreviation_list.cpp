#include "lexedit/abbreviation_list.h"

#include <algorithm>

#include "common/wordfile/folds.h"

namespace lexedit {

std::string FoldAbbreviation(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = static_cast<char>(wordfile::SortFold(static_cast<unsigned char>(ch)));
  return folded;
}

AbbreviationFault ParseAbbreviationLine(std::string_view line, Abbreviation& result) {
  if (line.empty()) return kEmptyAbbreviationLine;
  const std::size_t equals = line.find('=');
  if (equals != std::string_view::npos) {
    // The abbreviation takes at least two characters, its "." the last.
    if (equals < 2 || line[equals - 1] != '.') return kNoDotBeforeEquals;
    result.abbreviation = std::string(line.substr(0, equals));
    result.expansion = std::string(line.substr(equals + 1));
  } else {
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= line.size())
      return kNoValidAbbreviation;
    result.abbreviation = std::string(line.substr(0, dot + 1));
    result.expansion = std::string(line.substr(0, dot)) + std::string(line.substr(dot + 1));
  }
  if (result.abbreviation.size() > kAbbreviationCapacity) return kAbbreviationTooLong;
  if (result.expansion.size() > kExpansionCapacity) return kExpansionTooLong;
  return kAbbreviationOk;
}

AbbreviationFault InsertAbbreviation(AbbreviationList& list, Abbreviation abbreviation) {
  const std::string folded = FoldAbbreviation(abbreviation.abbreviation);
  auto place = std::find_if(list.entries.begin(), list.entries.end(), [&](const Abbreviation& a) {
    return FoldAbbreviation(a.abbreviation) >= folded;
  });
  if (place != list.entries.end() && FoldAbbreviation(place->abbreviation) == folded)
    return kAbbreviationKnown;
  list.entries.insert(place, std::move(abbreviation));
  return kAbbreviationOk;
}

}  // namespace lexedit
