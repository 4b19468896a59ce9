/*
 * Drives WildcardMatch through a single table, each row becoming a test of its own. The rows go
 * from lone wildcards to the placing of middle and last segments, then to what a "*" swallows and
 * to bytes above 127.
 */
#include "common/console/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// Both strings reach WildcardMatch as views that end at the first NUL, so a row cannot hold a NUL
// inside its text or pattern.
struct MatchCase {
  const char* text;
  const char* pattern;
  bool matches;
};

class WildcardMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatchTest, MatchesWholeText) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.matches)
      << "text \"" << c.text << "\" pattern \"" << c.pattern << "\"";
}

// "ABABA" fails "*AB" because the last segment is compared with the final two characters, "BA",
// although AB occurs earlier. The literals with \x81 and \x9A are split before "BER" since B and E
// are hex digits and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardMatchTest,
    testing::Values(
        MatchCase{"A", "A*", true}, MatchCase{"ABC", "A*", true}, MatchCase{"BA", "*A", true},
        MatchCase{"AB", "*A", false}, MatchCase{"X", "?", true}, MatchCase{"XY", "?", false},
        MatchCase{"ABC", "A?C", true}, MatchCase{"AC", "A?C", false},
        MatchCase{"ABC", "*B*", true}, MatchCase{"B", "*B*", true},
        MatchCase{"AC", "*B*", false}, MatchCase{"A", "*?", true}, MatchCase{"A", "*??", true},
        MatchCase{"a", "A", false}, MatchCase{"", "*", false}, MatchCase{"A", "", false},
        MatchCase{"XABYC", "*AB*C", true}, MatchCase{"ABC", "*AB*C", true},
        MatchCase{"ABX", "*AB*C", false},
        // The last segment is placed at the end, a middle one at its first place.
        MatchCase{"ABAB", "*AB", true}, MatchCase{"ABABA", "*AB", false},
        MatchCase{"AXBXB", "A*B", true}, MatchCase{"AXBXC", "A*B*C", true},
        MatchCase{"ACB", "A*B*C", false},
        // Only "?" right behind a "*" is swallowed; inside a segment it counts.
        MatchCase{"A", "*A?", false}, MatchCase{"AB", "*A?", true},
        MatchCase{"A", "*?A", true}, MatchCase{"ABC", "A**C", true},
        MatchCase{"ABC", "ABC", true}, MatchCase{"ABCD", "ABC", false},
        MatchCase{"AB", "ABC", false},
        MatchCase{"\x81" "BER", "\x81*", true}, MatchCase{"\x9A" "BER", "\x81*", false}));

}  // namespace
}  // namespace console
