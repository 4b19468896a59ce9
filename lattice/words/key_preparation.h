#pragma once
// How the key of an entry line (the text before its first "=") is prepared
// before it is compared with a pattern, by the key preparation mode of the
// options: 1 unchanged, 2 upper-cased (a..z), 3 the ASCII form with
// two-letter expansions, 4 as 3 but cut before the first of " /:-,'" from
// the second character on.
#include <string>
#include <string_view>

#include "lattice/words/char_forms.h"

namespace words {

// Writes the prepared key into `out` (at most 255 characters).
void PrepareKey(int mode, std::string_view key, const CharForms& forms, std::string& out);
// The same for a search that wants keys of at most maxLength characters:
// false, as soon as that is certain, for a longer one (`out` is then
// unspecified).
bool PrepareKeyUpTo(int mode, std::string_view key, const CharForms& forms, std::size_t maxLength,
                    std::string& out);

// The ASCII form (with expansions) and the to-allowed form of a text.
std::string AsciiForm(std::string_view text, const CharForms& forms);
std::string AllowedForm(std::string_view text, const CharForms& forms);

}  // namespace words
