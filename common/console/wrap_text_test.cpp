/*
 * Checks WrapText with exact lines: a text that fits, breaks at blanks, and hyphenated cuts into
 * two and three lines.
 */
#include "common/console/wrap_text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(WrapText, BreaksAtPunctuationOrHyphenates) {
  EXPECT_EQ(WrapText("short", 10), (std::vector<std::string>{"short"}));
  // The rest " three four" has 11 characters with its added blank, one too many for the width, so
  // it is cut again.
  EXPECT_EQ(WrapText("one two three four", 10),
            (std::vector<std::string>{"one two ", " three ", " four"}));
  EXPECT_EQ(WrapText("abcdefghijklmnop", 10), (std::vector<std::string>{"abcdefghi-", " jklmnop"}));
  EXPECT_EQ(WrapText("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ", 20),
            (std::vector<std::string>{"abcdefghijklmnopqrs-", " tuvwxyz0123456789A-", " BCDEFGHIJ"}));
}

}  // namespace
}  // namespace console
