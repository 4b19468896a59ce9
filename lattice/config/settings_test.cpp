/*
 * Checks the option string from three sides: how it is validated and repaired, how its characters
 * become typed values, and how single options step within their bounds. The tables pair an input
 * with the expected string or character. A last test follows the decoded values on into the
 * console.
 */
#include "lattice/config/settings.h"

#include <gtest/gtest.h>

#include "common/console/headless_console_test_support.h"

namespace config {
namespace {

// `changed` is the expected configChanged flag: true as soon as the string had to be repaired in
// any way, false when it was accepted as it stood.
struct OptionCase {
  const char* given;
  const char* applied;
  bool changed;
};

class ApplyOptionStringTest : public testing::TestWithParam<OptionCase> {};

TEST_P(ApplyOptionStringTest, ValidatesCompletesAndCuts) {
  Settings s;
  s.options = GetParam().given;
  ApplyOptionString(s);
  EXPECT_EQ(s.options, GetParam().applied);
  EXPECT_EQ(s.configChanged, GetParam().changed);
}

// In the case with several bad characters, options 1, 3, 5, 9, 10, 14 and 15 break their bounds
// and take their defaults, while the others are kept. The literal with \xFF is split because the
// digits after it would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyOptionStringTest,
    testing::Values(OptionCase{"41X?09121111122", "41X?09121111122", false},
                    OptionCase{"111000001111111", "111000001111111", false},  // lower bounds
                    OptionCase{"4XX?7???4222222", "4XX?7???4222222", false},  // upper bounds
                    OptionCase{"41X?09121111", "41X?09121111122", true},      // completed
                    OptionCase{"", "41X?09121111122", true},
                    OptionCase{"41X?0912111112299", "41X?09121111122", true},  // cut
                    OptionCase{"41XZ09121111122", "41X?09121111122", true},   // 'Z' > '?'
                    OptionCase{"01Y?89125311103", "41X?09121111122", true},   // each out of range
                    OptionCase{"41X?09121111\xFF" "22", "41X?09121111122", true}));

TEST(ApplyOptionString, OptionsTakeTheirValues) {
  Settings s;
  // Numbers are the character code less that of '0': 'A' is 65 - 48 = 17 and ':' is 58 - 48 = 10.
  // Nearly every value differs from its initial one, so a field that was not written would show
  // up.
  s.options = "25A73:4?3221211";
  ApplyOptionString(s);
  EXPECT_FALSE(s.configChanged);
  EXPECT_EQ(s.keyMode, 2);
  EXPECT_EQ(s.minWordLength, 5);
  EXPECT_EQ(s.maxWordLength, 17);  // 'A'
  EXPECT_EQ(s.colors.normal, 7);
  EXPECT_EQ(s.colors.background, 3);
  EXPECT_EQ(s.colors.initialLetter, 10);  // ':'
  EXPECT_EQ(s.colors.quoted, 4);
  EXPECT_EQ(s.colors.highlight, 15);  // '?'
  EXPECT_EQ(s.printerPort, 3);
  EXPECT_FALSE(s.sound);  // "2" = off
  EXPECT_TRUE(s.offerScramble);
  EXPECT_FALSE(s.crossingWeights);
  EXPECT_TRUE(s.wordSetBySet);
  EXPECT_FALSE(s.expandAbbreviations);
  EXPECT_FALSE(s.shortenAbbreviated);
}

TEST(ApplyOptionString, DefaultsGiveTheDocumentedValues) {
  Settings s;
  // These two start away from their defaults, to show that applying the string writes them.
  s.sound = false;
  s.maxWordLength = 0;
  ApplyOptionString(s);
  EXPECT_EQ(s.keyMode, 4);
  EXPECT_EQ(s.minWordLength, 1);
  EXPECT_EQ(s.maxWordLength, 40);
  EXPECT_EQ(s.colors.normal, 15);
  EXPECT_EQ(s.colors.background, 0);
  EXPECT_EQ(s.colors.initialLetter, 9);
  EXPECT_EQ(s.colors.quoted, 1);
  EXPECT_EQ(s.colors.highlight, 2);
  EXPECT_EQ(s.printerPort, 1);
  EXPECT_TRUE(s.sound);
  EXPECT_FALSE(s.offerScramble || s.crossingWeights || s.wordSetBySet);
  EXPECT_TRUE(s.expandAbbreviations && s.shortenAbbreviated);
}

// One step of one option: `from` is placed in the string, `to` is expected after the step.
struct CycleCase {
  int option;
  bool up;
  char from;
  char to;
};

class CycleOptionTest : public testing::TestWithParam<CycleCase> {};

TEST_P(CycleOptionTest, StepsAndWrapsWithinBounds) {
  const CycleCase& c = GetParam();
  Settings s;
  // Option numbers start at 1 and string positions at 0.
  s.options[c.option - 1] = c.from;
  CycleOption(s, c.option, c.up);
  EXPECT_EQ(Option(s, c.option), c.to);
  EXPECT_TRUE(s.configChanged);
}

// Wrapping goes from one bound of the option to the other, so the background turns from '7' to '0'
// while a text colour goes down from '0' to '?'. Options with two values simply toggle, in either
// direction.
INSTANTIATE_TEST_SUITE_P(Cases, CycleOptionTest,
                         testing::Values(CycleCase{9, true, '4', '1'},   // port 4 -> 1
                                         CycleCase{9, true, '2', '3'},
                                         CycleCase{4, false, '0', '?'},  // colour 0 -> 15
                                         CycleCase{4, false, '?', '>'},
                                         CycleCase{5, true, '7', '0'},
                                         CycleCase{3, true, 'X', '1'},
                                         CycleCase{2, false, '1', 'X'},
                                         CycleCase{10, true, '1', '2'},
                                         CycleCase{10, true, '2', '1'},
                                         CycleCase{14, false, '1', '2'}));

TEST(CycleOption, OutOfRangeOptionNumberChangesNothing) {
  Settings s;
  // 0 and 16 are the nearest numbers outside 1..15 and would index the string at -1 and 15.
  CycleOption(s, 0, true);
  CycleOption(s, 16, false);
  EXPECT_EQ(s.options, kDefaultOptions);
  EXPECT_FALSE(s.configChanged);
}

TEST(ApplySettingsToConsole, SetsSoundAndColours) {
  console::testing_support::HeadlessConsole h;
  Settings s;
  s.options = "41X609121211122";  // normal colour 6, sound off
  ApplyOptionString(s);
  // Set after the string is applied, which would put the background back to 0. The console must
  // show 1, which proves that it takes the decoded fields and not the characters.
  s.colors.background = 1;
  ApplySettingsToConsole(h.console, s);
  EXPECT_FALSE(h.console.sound);
  EXPECT_EQ(h.console.colors.normal, 6);
  EXPECT_EQ(h.screen.TextColor(), 6);
  EXPECT_EQ(h.screen.Background(), 1);
}

}  // namespace
}  // namespace config
