#pragma once
// The command line of lexedit: [directory] [/K] [/B], in any order and case.
#include <string>
#include <vector>

namespace lexedit {

struct CommandLine {
  std::string prefix;          // directory prefix of every word file name
  bool abbreviationsOff = false;  // /K
  bool bios = false;           // /B
};

// The arguments are joined, each followed by a blank, and upper-cased;
// "/K " and "/B " are taken out wherever they stand, the rest is the
// directory, made into a prefix (a drive letter gets ":", other names "\")
// and cut to 60 characters.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The directory text made into a prefix as the command line does; also
// used for the other directory of the merge.
std::string DirectoryPrefix(const std::string& text);

}  // namespace lexedit
