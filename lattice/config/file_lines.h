#pragma once
// The lines of a small settings file, read in one go so that the parsers
// work on plain lines.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace config {

// Settings file lines hold at most 255 characters; the rest of a longer
// line is skipped.
inline constexpr std::size_t kLineCapacity = 255;
// A settings file is read up to this many lines; the rest is skipped, so
// that no file decides how much memory and time loading takes.
inline constexpr std::size_t kMaxFileLines = 4000;

struct FileLines {
  int openError = 0;   // non-zero: the file could not be opened, no lines
  int closeError = 0;  // result of closing; a read failure counts as a read fault
  std::vector<std::string> lines;
};

// Reads the lines (CR LF, LF or CR ended) of the file `name`, at most
// kMaxFileLines of them.
FileLines ReadFileLines(platform::FileSystem& fs, std::string_view name);

// The same split for text held in memory (all lines).
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace config
