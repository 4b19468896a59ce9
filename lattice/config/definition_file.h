#pragma once
// Definition files (printer definitions, letter conversion tables): lines
// KEY:VALUE whose values are byte strings written in the value notation:
//
//   a run of digits        one byte with that number (0..255)
//   'text'                 its characters; '' inside stands for one quote;
//                          an unclosed string ends with the line
//   "\" ending the line    the value goes on with the next line
//   anything else          separates items (blanks, commas, letters)
//
// So 27,'E' gives the bytes 27 and 69, and 'It''s' the four bytes of It's.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/reports.h"
#include "platform/files.h"

namespace config {

// A value holds at most 255 bytes.
inline constexpr std::size_t kValueCapacity = 255;
// Error flag bit set when a value would grow beyond kValueCapacity.
inline constexpr std::uint16_t kErrorValueTooLong = 2;

// Lines of a definition file and the position of the next one to read.
struct LineCursor {
  const std::vector<std::string>& lines;
  std::size_t next = 0;
};

// Parses the value notation in `text`, taking continuation lines from the
// cursor. A number above 255 reports message 96 and the text being scanned
// and starts again from 0 with the digits that follow. A byte that would
// make the value longer than 255 bytes reports message 97 and the text, sets
// kErrorValueTooLong in errorFlag and ends the scanning (the 255 bytes stay).
std::string ParseValue(std::string_view text, LineCursor& cursor, Reports& reports,
                       std::uint16_t& errorFlag);

// Parses a whole definition file: values[i] gets the value of keys[i] (the
// last line of a key wins; keys not given leave their value as it is).
// Empty lines and lines starting with ";" are comments; a line without ":"
// beeps; the key is the text before the first ":", upper-cased, blanks
// included; unknown keys are ignored.
void ParseDefinitions(const std::vector<std::string>& lines, std::span<const std::string_view> keys,
                      std::span<std::string> values, Reports& reports, std::uint16_t& errorFlag);

// The lines of a definition file handed to its parser, which adds its
// reports and error bits.
using DefinitionParser =
    std::function<void(const std::vector<std::string>& lines, Reports&, std::uint16_t& errorFlag)>;

// Reads the definition file `name` and parses it: its reports are shown,
// and errorFlag gets the parser's bits and the close error. A file that
// cannot be opened shows "NAME ???", leaves its error in errorFlag and
// returns false.
bool LoadDefinitionFile(console::Console& c, platform::FileSystem& fs, const std::string& name,
                        const DefinitionParser& parse, std::uint16_t& errorFlag);

}  // namespace config
