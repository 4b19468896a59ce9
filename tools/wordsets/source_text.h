#pragma once
// Turning UTF-8 text of a source (a thesaurus or a word list) into the texts
// of a word set: solution words in word syntax (A..Z only) and clue texts in
// code page 437.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wordsets {

// Position (from 0) of the first byte that is not part of a well-formed
// UTF-8 character, or npos when the whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view text);

// The solution word a source word stands for: letters upper-cased, ä ö ü to
// AE OE UE, ß to SS, æ œ to AE OE, other accents dropped; hyphens and
// apostrophes inside the word vanish (E-Mail gives EMAIL). nullopt when any
// other character (a blank, a digit, a dot, a non-Latin letter) is present.
std::optional<std::string> FoldWord(std::string_view utf8);

// A clue text in code page 437. Characters the code page has are kept as
// they are (accents included); typographic quotes, dashes, ellipses and
// special blanks become their plain forms, œ becomes oe and accented letters
// missing from the code page lose the accent. nullopt when a character is
// left that the code page cannot show (a control character, a Greek capital
// delta); blanks are collapsed and trimmed.
std::optional<std::string> ClueToCp437(std::string_view utf8);

}  // namespace wordsets
