/*
 * Checks how the joined arguments split into a directory prefix and the two switches.
 */
#include "lexedit/command_line.h"

#include <gtest/gtest.h>

namespace lexedit {
namespace {

// A switch counts only with a blank behind it: "X/K" becomes "X/K " and loses its switch, leaving
// drive "X:", whereas "/KX" stays whole and is taken as a directory.
TEST(LexeditCommandLine, DirectoryAndOptions) {
  struct Case {
    std::vector<std::string> arguments;
    std::string prefix;
    bool abbreviationsOff;
    bool bios;
  } cases[] = {
      {{}, "", false, false},
      {{"D"}, "D:", false, false},
      {{"C:\\WORDS"}, "C:\\WORDS\\", false, false},
      {{"c:\\words\\", "/k"}, "C:\\WORDS\\", true, false},
      {{"/b", "words"}, "WORDS\\", false, true},
      {{"/K", "/B"}, "", true, true},
      // The switch is found anywhere in the joined text.
      {{"X/K"}, "X:", true, false},
      {{"WORDS/K"}, "WORDS\\", true, false},
      // A directory written the Unix way keeps its separator.
      {{"LEXICON/"}, "LEXICON/", false, false},
      {{"/KX"}, "/KX\\", false, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(line.prefix, c.prefix);
    EXPECT_EQ(line.abbreviationsOff, c.abbreviationsOff);
    EXPECT_EQ(line.bios, c.bios);
  }
}

// The separator is added before the cut, so with 70 letters it falls away together with the last
// ten.
TEST(LexeditCommandLine, PrefixCutToSixtyCharacters) {
  const CommandLine line = ParseCommandLine({std::string(70, 'A')});
  EXPECT_EQ(line.prefix, std::string(60, 'A'));
}

}  // namespace
}  // namespace lexedit
