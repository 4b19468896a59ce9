/*
 * Checks the conversions through tables of input, expected text and expected number of
 * replacements, one table for each direction. The counter starts at 0 for each row, so a character
 * that is silently changed fails as surely as a wrong one.
 */
#include "lattice/interchange/code_pages.h"

#include <gtest/gtest.h>

namespace interchange {
namespace {

TEST(CodePages, Cp437TextInLatin1KeepsWhatLatin1HasAndWritesTheRestPlainly) {
  struct Case {
    std::string_view cp437;
    std::string_view latin1;
    int replaced;
  };
  // Literals are split, as in "\xF2" "5", because a hex escape would otherwise take in the hex
  // digits that follow.
  const Case cases[] = {
      {"Plain ASCII", "Plain ASCII", 0},
      {"\x8E\x99\x9A\x84\x94\x81\xE1", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", 0},  // umlauts, sharp s
      {"\x9F\xE0\xE3", "fap", 3},                                           // f-hook, alpha, pi
      {"\xC9\xCD\xBB", "+-+", 3},                                           // box corner, line
      {"\xF2" "5", ">=5", 1},                                               // greater or equal
      {"\x15", "\xA7", 0},                                                  // section sign
      {"a\x01" "b", "a?b", 1},                                              // a picture glyph
  };
  for (const Case& c : cases) {
    int replaced = 0;
    EXPECT_EQ(c.latin1, Cp437ToLatin1(c.cp437, replaced)) << c.cp437;
    EXPECT_EQ(c.replaced, replaced) << c.cp437;
  }
  // One counter runs through both calls: the umlaut has an exact byte and adds nothing, alpha adds
  // 1.
  int replaced = 0;
  EXPECT_EQ(0xC4, Cp437LetterToLatin1(0x8E, replaced));  // A-umlaut
  EXPECT_EQ('A', Cp437LetterToLatin1(0xE0, replaced));   // alpha as a letter
  EXPECT_EQ(1, replaced);
}

TEST(CodePages, ReadTextsBecomeCp437WithPlainFormsAndBlanksForControls) {
  struct Case {
    std::string_view bytes;
    bool utf8;
    std::string_view cp437;
    int replaced;
  };
  // Replacements count characters read, not written: the two quotes, the dash and the euro sign
  // make 4.
  const Case cases[] = {
      {"Stra\xDF" "e", false, "Stra\xE1" "e", 0},
      {"\x93quoted\x94 \x96 \x80", false, "\"quoted\" - EUR", 4},  // Windows-1252
      {"\xC0 la", false, "A la", 1},                               // A-grave: no CP437 byte
      {"two\r\nlines\tand tab", false, "two  lines and tab", 3},
      {"Stra\xC3\x9F" "e", true, "Stra\xE1" "e", 0},
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D", true, "\"quoted\"", 2},
      {"\xE2\x98\x83", true, "?", 1},  // a snowman
  };
  for (const Case& c : cases) {
    int replaced = 0;
    EXPECT_EQ(c.cp437, c.utf8 ? Utf8ToCp437Text(c.bytes, replaced)
                              : Windows1252ToCp437(c.bytes, replaced))
        << c.bytes;
    EXPECT_EQ(c.replaced, replaced) << c.bytes;
  }
  EXPECT_TRUE(IsUtf8("Stra\xC3\x9F" "e"));
  // 0xDF opens a two-byte sequence, but "e" cannot continue it.
  EXPECT_FALSE(IsUtf8("Stra\xDF" "e"));
  EXPECT_FALSE(IsUtf8("\xC0\x80"));  // overlong
}

}  // namespace
}  // namespace interchange
