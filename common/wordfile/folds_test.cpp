/*
 * Pins both foldings down by their results. The two table tests split the 256 codes between them,
 * 128..167 against a literal string and the remaining codes against a rule, so together they leave
 * no code out. The text test then folds one input both ways and compares the results side by side.
 */
#include "common/wordfile/folds.h"

#include <gtest/gtest.h>

namespace wordfile {
namespace {

TEST(SortFoldTable, AccentedLettersFoldToTheirBaseLetters) {
  // The position in the expected string is the code minus 128: code 129 (ü) is checked against the
  // second letter, U.
  std::string targets;
  for (int c = 128; c <= 167; ++c) targets.push_back(static_cast<char>(SortFold(c)));
  EXPECT_EQ(targets, "CUEAAAACEEEIIIAAEAAOOOUUYOUCLYPFAIOUNNAO");
}

TEST(SortFoldTable, EveryOtherCodeAsStated) {
  for (int c = 0; c < 256; ++c) {
    if (c >= 128 && c <= 167) continue;
    int expected = c;
    if (c >= 'a' && c <= 'z') expected = c - 'a' + 'A';
    if (c == 225) expected = 'S';  // ß alone
    EXPECT_EQ(SortFold(static_cast<unsigned char>(c)), expected) << "code " << c;
  }
}

struct FoldCase {
  std::string text;
  std::string sortFolded;
  std::string expandingFolded;
};

// Both folds run over the same input, so a row shows where they differ: \x99l gives OL and OEL.
// The row with a NUL passes its length, since a plain literal would end there.
TEST(TextFolds, Table) {
  const FoldCase cases[] = {
      {"", "", ""},
      {"chat=F\x82lin", "CHAT=FELIN", "CHAT=FELIN"},
      {"\x82t\x82", "ETE", "ETE"},                                // été
      {"\x99l", "OL", "OEL"},                                     // Öl
      {"Stra\xE1" "e", "STRASSE", "STRASSE"},                     // Straße
      {"\x81\x9A\x84\x8E\x94\x99", "UUAAOO", "UEUEAEAEOEOE"},     // üÜäÄöÖ
      {"1er \xA8?\xFF=", "1ER \xA8?\xFF=", "1ER \xA8?\xFF="},     // 168..255 stay
      {std::string("a\0b", 3), std::string("A\0B", 3), std::string("A\0B", 3)},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(SortFoldText(c.text), c.sortFolded) << c.text;
    EXPECT_EQ(ExpandingFoldText(c.text), c.expandingFolded) << c.text;
  }
}

}  // namespace
}  // namespace wordfile
