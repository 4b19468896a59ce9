#pragma once
// The pattern match of every word and file search: "?" matches one
// character, "*" (with any "*" and "?" right behind it) any run, everything
// else itself, byte for byte. An empty text or pattern never matches.
#include <string_view>

namespace console {

bool WildcardMatch(std::string_view text, std::string_view pattern);

}  // namespace console
