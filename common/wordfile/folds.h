#pragma once
// The two character foldings of word files (code page 437 bytes).
//
// Sort fold: a..z to A..Z, the accented letters 128..167 to their base
// letters, ß (225) to S; every other code stays. It defines the order of
// entries and the letter file an entry belongs to. Folding a whole text for
// ordering writes ß as SS.
//
// Expanding fold: like the sort fold, but ü/Ü, ä/Ä, ö/Ö become UE, AE, OE and
// ß becomes SS. Used for typed solution words and for searches.
#include <array>
#include <string>
#include <string_view>

namespace wordfile {

using FoldTable = std::array<unsigned char, 256>;

// The 256-entry single-character sort fold table (ß maps to 'S').
const FoldTable& SortFoldTable();

inline unsigned char SortFold(unsigned char c) { return SortFoldTable()[c]; }

constexpr unsigned char kSharpS = 225;  // ß in code page 437

// Sort-folds a whole text, ß written as "SS"; the result can be longer.
std::string SortFoldText(std::string_view text);

// Expanding fold of a whole text.
std::string ExpandingFoldText(std::string_view text);

}  // namespace wordfile
