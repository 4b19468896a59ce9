/*
 * Keeps the abbreviation list sorted and free of duplicates, both judged by the sort fold rather
 * than the spelling. The shared line parser does the splitting, and its faults are translated into
 * this list's codes.
 */
#include "lexedit/abbreviation_list.h"

#include <algorithm>

#include "common/wordfile/abbreviation_line.h"
#include "common/wordfile/folds.h"

namespace lexedit {

std::string FoldAbbreviation(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = static_cast<char>(wordfile::SortFold(static_cast<unsigned char>(ch)));
  return folded;
}

AbbreviationFault ParseAbbreviationLine(std::string_view line, Abbreviation& result) {
  wordfile::AbbreviationLine parsed;
  const wordfile::AbbreviationLineFault fault = wordfile::ParseAbbreviationLine(line, parsed);
  // Both parts are moved over before the fault is looked at, so result loses its old content even
  // when a fault is returned.
  result.abbreviation = std::move(parsed.abbreviation);
  result.expansion = std::move(parsed.expansion);
  switch (fault) {
    case wordfile::AbbreviationLineFault::kNone: return kAbbreviationOk;
    case wordfile::AbbreviationLineFault::kEmpty: return kEmptyAbbreviationLine;
    case wordfile::AbbreviationLineFault::kNoValidAbbreviation: return kNoValidAbbreviation;
    case wordfile::AbbreviationLineFault::kNoDotBeforeEquals: return kNoDotBeforeEquals;
    case wordfile::AbbreviationLineFault::kAbbreviationTooLong: return kAbbreviationTooLong;
    case wordfile::AbbreviationLineFault::kExpansionTooLong: return kExpansionTooLong;
  }
  return kNoValidAbbreviation;
}

AbbreviationFault InsertAbbreviation(AbbreviationList& list, Abbreviation abbreviation) {
  const std::string folded = FoldAbbreviation(abbreviation.abbreviation);
  // Finds the first entry not below the new one, which is either its equal or the place to insert.
  // This holds only while the list is in ascending order; an empty list gives end().
  auto place = std::find_if(list.entries.begin(), list.entries.end(), [&](const Abbreviation& a) {
    return FoldAbbreviation(a.abbreviation) >= folded;
  });
  // The test for end() must come first, as place cannot be dereferenced there.
  if (place != list.entries.end() && FoldAbbreviation(place->abbreviation) == folded)
    return kAbbreviationKnown;
  list.entries.insert(place, std::move(abbreviation));
  return kAbbreviationOk;
}

}  // namespace lexedit
