/*
 * Tables of names and expected results for replacing an extension, removing it, and telling
 * whether a base name is left. Many of the names have dots in directories, since only dots after
 * the last separator may count.
 */
#include "lattice/puzzle/file_names.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

// "GRID.A.B" loses both parts, as the cut is at the first dot. "X.PUZZLE" becomes "X.RTL", because
// the kept extensions must match in full.
TEST(SetExtension, ReplacesTheExtensionOfTheFilePart) {
  struct Case {
    std::string name;
    char kind;
    std::string result;
  } cases[] = {
      {"GRID", 'L', "GRID.RTL"},
      {"GRID.RTL", 'D', "GRID.RTD"},
      {"GRID.A.B", 'E', "GRID.EBR"},
      {"PUZZLE.TXT", 'F', "PUZZLE.RTF"},
      {"GRID.RTL", 'X', "GRID"},
      {"", 'L', ".RTL"},
      {"C:\\CW.2\\GRID.RTL", 'D', "C:\\CW.2\\GRID.RTD"},
      {"C:\\CW.2\\GRID", 'L', "C:\\CW.2\\GRID.RTL"},
      {"../grids/x", 'L', "../grids/x.RTL"},
      {"./x.rtl", 'D', "./x.RTD"},
      {"A:.HIDDEN", 'L', "A:.RTL"},
      {"DIR.X/", 'L', "DIR.X/.RTL"},
      {"X.IPUZ", 'L', "X.IPUZ"},
      {"dir.1/x.puz", 'L', "dir.1/x.puz"},
      {"X.PUZ", 'D', "X.RTD"},
      {"X.PUZZLE", 'L', "X.RTL"},
  };
  for (const Case& c : cases) EXPECT_EQ(SetExtension(c.name, c.kind), c.result) << c.name;
}

TEST(SetExtension, WithoutFileExtensionKeepsDirectories) {
  EXPECT_EQ(WithoutFileExtension("..\\CW.1\\MY.RTL"), "..\\CW.1\\MY");
  EXPECT_EQ(WithoutFileExtension("MY"), "MY");
}

// In "dir/.x.RTL" the file part begins with a dot, so nothing remains before the extension even
// though more text follows.
TEST(SetExtension, ANameWithoutBaseIsToldApart) {
  const std::pair<const char*, bool> cases[] = {
      {"GRID", true},    {"GRID.RTL", true}, {"dir/x", true},       {"C:\\CW.2\\G", true},
      {"", false},       {"DIR/", false},    {".hidden", false},    {"DIR.X/.RTL", false},
      {"A:.RTL", false}, {"..\\", false},    {"dir/.x.RTL", false},
  };
  for (const auto& [name, hasBase] : cases) EXPECT_EQ(HasBaseName(name), hasBase) << name;
}

}  // namespace
}  // namespace puzzle
