#pragma once
// Splitting a clue text into up to four lines of a given width, at spaces,
// after '-', ':' and '|' and before '/'. With soft hyphens a '|' marks a
// place where a word may be broken and takes no room.
#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

// Up to `count` (1..4) pieces; the last piece keeps all the rest.
std::vector<std::string> SplitLines(std::string_view text, int width, int count,
                                    bool softHyphens);

}  // namespace puzzle
