#pragma once
// The order of entries in a letter file: ascending by the sort-folded KEY
// (ß as SS), and for equal keys by the sort-folded DEFINITION. Character
// codes compare unsigned; a text that is a proper prefix of another sorts
// first, so "AB=z" comes before "ABC=a".
#include <string_view>

namespace wordfile {

// Negative, zero or positive as entry a sorts before, with, or after b.
int CompareEntries(std::string_view keyA, std::string_view definitionA,
                   std::string_view keyB, std::string_view definitionB);

// The same for whole lines KEY=DEFINITION, split at their first '='.
// A line without '=' counts as a key with an empty definition.
int CompareEntryLines(std::string_view a, std::string_view b);

}  // namespace wordfile
