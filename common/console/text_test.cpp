/*
 * Checks the text and file name helpers with fixed inputs, mostly at the edges of their rules:
 * empty texts, the bytes next to a letter range, full-length names and starts beyond the end.
 */
#include "common/console/text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(Text, UpperAsciiLeavesOtherBytes) {
  // The brace is the byte right after z, and the two high bytes are letters outside ASCII; none of
  // them may change.
  EXPECT_EQ(UpperAscii("abz AZ09 \x81\x84{"), "ABZ AZ09 \x81\x84{");
}

TEST(Text, RightAligned) {
  EXPECT_EQ(RightAligned(42, 5), "   42");
  // The minus sign takes up one of the three columns.
  EXPECT_EQ(RightAligned(-7, 3), " -7");
  EXPECT_EQ(RightAligned(123456, 5), "123456");
}

TEST(Text, CharacterClasses) {
  EXPECT_TRUE(IsDigit('0'));
  EXPECT_FALSE(IsDigit('a'));
  EXPECT_TRUE(IsCapital('Z'));
  EXPECT_FALSE(IsCapital('z'));
  EXPECT_TRUE(IsAsciiLetter('z'));
  // @ is the byte just before A.
  EXPECT_FALSE(IsAsciiLetter('@'));
  EXPECT_TRUE(IsLetterForNames('\x8E', "\x8E\x99"));
  EXPECT_FALSE(IsLetterForNames('\x8E', ""));
  // 0xA7 is the last of the extra letters; 0xA8 and 0x7F lie just outside the two ends of their
  // range.
  EXPECT_TRUE(IsLetterForNames('\xA7', LexeditNameLetters()));
  EXPECT_FALSE(IsLetterForNames('\xA8', LexeditNameLetters()));
  EXPECT_FALSE(IsLetterForNames('\x7F', LexeditNameLetters()));
}

TEST(Text, TrimAndFit) {
  EXPECT_EQ(Trim(" \t A B\t "), "A B");
  EXPECT_EQ(Trim(" \t\t "), "");
  EXPECT_EQ(Fit("ABC", -5), "ABC  ");
  EXPECT_EQ(Fit("ABCDEF", 4), "ABCD");
  // A positive width only cuts, so the text is not padded to 5.
  EXPECT_EQ(Fit("ABC", 5), "ABC");
  EXPECT_EQ(Fit("ABCDEF", -4), "ABCD");
}

TEST(Text, MakeDirectoryPrefix) {
  EXPECT_EQ(MakeDirectoryPrefix("C", ""), "C:");
  EXPECT_EQ(MakeDirectoryPrefix(" C: ", ""), "C:");
  EXPECT_EQ(MakeDirectoryPrefix("LEX", ""), "LEX\\");
  EXPECT_EQ(MakeDirectoryPrefix("C:\\CW\\", ""), "C:\\CW\\");
  EXPECT_EQ(MakeDirectoryPrefix("", ""), "");
  EXPECT_EQ(MakeDirectoryPrefix("1", ""), "1\\");
  // The byte counts as a drive letter only because it is passed as an extra letter.
  EXPECT_EQ(MakeDirectoryPrefix("\x8E", "\x8E"), "\x8E:");
  EXPECT_EQ(MakeDirectoryPrefix(std::string(255, 'X'), ""), std::string(255, 'X'));
}

TEST(Text, PiecesOfPaths) {
  EXPECT_EQ(BaseNameOfPath("C:\\CW\\TOOLS\\GRIDS.EXE"), "GRIDS");
  EXPECT_EQ(BaseNameOfPath("C:X.EXE"), "X");
  EXPECT_EQ(BaseNameOfPath("LATTICE"), "LATTICE");
  EXPECT_EQ(DirectoryOfPath("C:\\CW\\TOOLS\\GRIDS.EXE"), "C:\\CW\\TOOLS\\");
  EXPECT_EQ(DirectoryOfPath(" C:GRIDS.EXE"), "C:");
  EXPECT_EQ(DirectoryOfPath("GRIDS.EXE"), "");
  EXPECT_EQ(WithoutExtension("A.B.C"), "A");
  EXPECT_TRUE(SameName("GRID.RTL", "GRID"));
  EXPECT_FALSE(SameName("GRID", "GRIDS"));
  // Both names are empty before the dot, so they are equal.
  EXPECT_TRUE(SameName(".X", ""));
}

TEST(Text, FindCharOfSet) {
  // In this path the colon is at 2 and the backslashes are at 3 and 6. Searching back from 5
  // passes W and C and stops at 3.
  EXPECT_EQ(FindCharOfSet("C:\\CW\\X.PRT", 1, "\\:"), 2);
  EXPECT_EQ(FindCharOfSet("C:\\CW\\X.PRT", 4, "\\:"), 6);
  EXPECT_EQ(FindCharOfSet("C:\\CW\\X.PRT", -11, "\\:"), 6);
  EXPECT_EQ(FindCharOfSet("C:\\CW\\X.PRT", -5, "\\:"), 3);
  EXPECT_EQ(FindCharOfSet("ABC", -99, "A"), 1);  // beyond the end: from the last
  EXPECT_EQ(FindCharOfSet("ABC", 4, "ABC"), 0);
  EXPECT_EQ(FindCharOfSet("ABC", 1, "X"), 0);
  EXPECT_EQ(FindCharOfSet("", 1, "A"), 0);
  EXPECT_EQ(FindCharOfSet("ABC", 1, ""), 0);
  // 0 is no position, so nothing is searched even though A is present.
  EXPECT_EQ(FindCharOfSet("ABC", 0, "A"), 0);
}

TEST(Text, CommandLineOption) {
  struct Case {
    const char* text;
    char letter;
    bool found;
    const char* rest;
  };
  // A second option may follow without a blank, as in "/B/D", but another letter makes it a
  // different option, as in "/KX".
  for (const Case& c : {Case{"/KX /K", 'K', false, "/KX /K"}, Case{"A /K B", 'K', true, "A  B"},
                        Case{"A/K", 'K', true, "A"}, Case{"/B/D", 'B', true, "/D"},
                        Case{"/b", 'B', false, "/b"}, Case{"", 'K', false, ""}}) {
    std::string text = c.text;
    EXPECT_EQ(CommandLineOption(text, c.letter), c.found) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace console
