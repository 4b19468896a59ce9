#pragma once
// The word file named by the user: "a" stands for LEXICONA.DAT, "b.txt" for
// LEXICONB.DAT, "lexicon_" for LEXICON_.DAT. Only names beginning with
// LEXICON are sorted, so a name with a directory is refused.
#include <string>
#include <string_view>

namespace lexsort {

// The text up to the first '.', a..z turned to capitals, a single letter
// A..Z taken as LEXICON + that letter, ".DAT" appended.
std::string ShapeFileName(std::string_view given);

// Whether a shaped name may be sorted: its first 7 characters are LEXICON.
bool IsPermittedName(std::string_view shaped);

}  // namespace lexsort
