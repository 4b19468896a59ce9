#pragma once
// The command line of lattice: keys typed ahead with /T:, the options /K,
// /B and /D, the list of word sets and the configuration directory.
#include <string>
#include <string_view>
#include <vector>

namespace lattice {

struct CommandLine {
  std::string typeahead;             // at most 130 keys
  bool abbreviationsOff = false;     // /K
  bool bios = false;                 // /B, cancelled by /D
  bool configurationChanged = false; // /B or /D given
  // Word set specifications by slot: specs[0] is slot 1. Slot 1 is always
  // present (empty when no list was given); at most 9.
  std::vector<std::string> wordSetSpecs;
  std::string configDirectory;       // a directory prefix or empty
};

// Joins the parameters (each followed by a blank, at most 255 characters),
// upper-cases them and takes the line apart. `extraLetters` are the letters
// of the letter table's UPCASEIN, accepted in the typeahead.
CommandLine ParseCommandLine(const std::vector<std::string>& parameters,
                             std::string_view extraLetters = {});

// The program's base name from its path: "C:\TOOLS\X.EXE" gives "X",
// "/usr/bin/lattice" gives "LATTICE"; upper case, at most 7 characters,
// "LATTICE" when nothing is left.
std::string BaseNameFromProgramPath(std::string_view path);

}  // namespace lattice
