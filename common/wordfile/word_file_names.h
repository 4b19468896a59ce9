#pragma once
// Names of the files of a word set: 26 letter files and the abbreviation
// file under a directory prefix and a base name, and the copy file that holds
// the new version of a word file while it is being rewritten.
#include <string>
#include <string_view>

namespace wordfile {

// The base name lexedit and lexsort always use.
constexpr std::string_view kLexiconBaseName = "LEXICON";
// Stands for the abbreviation file where a letter is expected; gives "_".
constexpr char kAbbreviationMarker = '@';

// prefix + base name + letter + ".DAT"; kAbbreviationMarker gives "_".
// Names are formed by plain concatenation: the prefix is empty or ends with
// its separator ("C:\LEX\", "words/").
std::string WordFileName(std::string_view prefix, char letter,
                         std::string_view baseName = kLexiconBaseName);

// The copy file of the same word file: ".COP" in place of ".DAT".
std::string CopyFileName(std::string_view prefix, char letter,
                         std::string_view baseName = kLexiconBaseName);

// The copy file of any word file name: the extension of its last component
// replaced by ".COP" (added when it has none). "LEXICONA.DAT" gives
// "LEXICONA.COP".
std::string CopyFileNameFor(std::string_view wordFileName);

}  // namespace wordfile
