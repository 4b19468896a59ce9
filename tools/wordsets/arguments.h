#pragma once
// The values of lexbuild's command-line options.
#include <cstddef>
#include <string_view>

#include "tools/wordsets/word_list_file.h"

namespace wordsets {

// A count of decimal digits only; false for anything else and for a number
// that does not fit.
bool ParseCount(std::string_view text, std::size_t& value);

// "ROWSxCOLUMNS:NAME", as in 15x15:DE15X15.
bool ParseWordList(std::string_view text, WordListSpec& spec);

}  // namespace wordsets
