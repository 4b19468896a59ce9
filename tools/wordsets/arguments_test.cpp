/*
 * Checks the accepted forms of both option parsers and, in a loop each, texts they must refuse.
 */
#include "tools/wordsets/arguments.h"

#include <gtest/gtest.h>

namespace wordsets {
namespace {

TEST(ParseCount, TakesDigitsOnlyAndRefusesWhatDoesNotFit) {
  std::size_t value = 7;
  EXPECT_TRUE(ParseCount("8000", value));
  EXPECT_EQ(value, 8000u);
  EXPECT_TRUE(ParseCount("0", value));
  EXPECT_EQ(value, 0u);
  // The last value is 2^64, one more than a 64-bit size_t holds.
  for (const char* bad : {"", "-1", "+5", "12x", " 3", "99999999999999999999",
                          "18446744073709551616"}) {
    EXPECT_FALSE(ParseCount(bad, value)) << bad;
  }
}

TEST(ParseWordList, TakesSizeAndName) {
  WordListSpec spec;
  EXPECT_TRUE(ParseWordList("15x13:DE15X13", spec));
  EXPECT_EQ(spec.rows, 15);
  EXPECT_EQ(spec.columns, 13);
  EXPECT_EQ(spec.name, "DE15X13");
  // Covers missing parts, a sign, and a row count too large for a 32-bit int.
  for (const char* bad : {"15x15", "15:X", "x15:X", "15x:X", "-4x4:X", "99999999999x4:X"}) {
    EXPECT_FALSE(ParseWordList(bad, spec)) << bad;
  }
}

}  // namespace
}  // namespace wordsets
