#pragma once
// The grid and definitions file formats and the scrambled letters, as pure
// functions over the puzzle; the commands that read and write the files are
// in grid_files.h.
#include <string_view>

namespace output {

// A first line of a definitions file that holds a scramble key: '@' and an
// even number (at least 2) of characters.
bool IsScrambleKeyLine(std::string_view line);

}  // namespace output
