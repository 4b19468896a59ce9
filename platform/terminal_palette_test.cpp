/*
 * Checks the palette in both directions: the pair StyleFor picks for an attribute must give that
 * attribute's colours back through PairColours.
 */
#include "platform/terminal_palette.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(TerminalPalette, DepthFromTerminalAbilities) {
  EXPECT_EQ(DepthFor(true, 256, 65536), ColourDepth::kSixteen);
  EXPECT_EQ(DepthFor(true, 16, 256), ColourDepth::kSixteen);
  EXPECT_EQ(DepthFor(true, 8, 64), ColourDepth::kEight);
  // 16 foregrounds on 8 backgrounds need 128 pairs, so 64 pairs limit even 256 colours to kEight.
  EXPECT_EQ(DepthFor(true, 256, 64), ColourDepth::kEight);
  EXPECT_EQ(DepthFor(false, 8, 64), ColourDepth::kNone);
}

TEST(TerminalPalette, EveryAttributeHasItsOwnPairWithTheRightColours) {
  for (ColourDepth depth : {ColourDepth::kSixteen, ColourDepth::kEight}) {
    std::set<int> pairs;
    // Stops below 0x80, the blink bit, which does not affect the pair.
    for (int attribute = 0; attribute < 128; ++attribute) {
      const CellStyle style = StyleFor(static_cast<std::uint8_t>(attribute), depth);
      ASSERT_GE(style.pair, 0);
      ASSERT_LT(style.pair, PairCount(depth));
      pairs.insert(style.pair);
      short foreground = -1, background = -1;
      PairColours(style.pair, depth, &foreground, &background);
      const int pcForeground = depth == ColourDepth::kSixteen ? attribute & 15 : attribute & 7;
      const short curses[8] = {0, 4, 2, 6, 1, 5, 3, 7};
      EXPECT_EQ(foreground, curses[pcForeground & 7] + (pcForeground >= 8 ? 8 : 0)) << attribute;
      EXPECT_EQ(background, curses[(attribute >> 4) & 7]) << attribute;
      EXPECT_EQ(style.bold, depth == ColourDepth::kEight && (attribute & 8) != 0);
    }
    // With the range checks above, this shows that no pair number is left unused; at kEight,
    // attributes differing only in bit 3 share one.
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth));
  }
  // Grey on black, the PC default, is the terminal's default pair.
  EXPECT_EQ(StyleFor(0x07, ColourDepth::kSixteen).pair, 0);
  // 15 & 7 is 7, and 7 ^ 7 gives pair 0; brightness is left to bold.
  EXPECT_EQ(StyleFor(0x0F, ColourDepth::kEight).pair, 0);
  EXPECT_TRUE(StyleFor(0x0F, ColourDepth::kEight).bold);
  EXPECT_TRUE(StyleFor(0x8F, ColourDepth::kSixteen).blink);
}

}  // namespace
}  // namespace platform
