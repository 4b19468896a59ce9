#include "platform/terminal_palette.h"

namespace platform {

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in
// curses numbers (black, red, green, yellow, blue, magenta, cyan, white).
constexpr short kCursesColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Pair numbers are arranged so that pair 0, which curses keeps for the
// terminal's default, is grey on black, the PC's own default.
int PairNumber(int foreground, int background, int foregroundCount) {
  return background * foregroundCount + (foreground ^ 7);
}

}  // namespace

ColourDepth DepthFor(bool hasColours, int colours, int pairs) {
  if (!hasColours || colours < 8 || pairs < 64) return ColourDepth::kNone;
  if (colours >= 16 && pairs >= 128) return ColourDepth::kSixteen;
  return ColourDepth::kEight;
}

CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  CellStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::kSixteen:
      style.pair = PairNumber(foreground, background, 16);
      break;
    case ColourDepth::kEight:
      style.pair = PairNumber(foreground & 7, background, 8);
      style.bold = foreground >= 8;
      break;
    case ColourDepth::kNone:
      style.bold = foreground >= 8;
      style.reverse = background != 0 && (foreground & 7) == 0;
      break;
  }
  return style;
}

int PairCount(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kSixteen: return 128;
    case ColourDepth::kEight: return 64;
    case ColourDepth::kNone: return 0;
  }
  return 0;
}

void PairColours(int pair, ColourDepth depth, short* foreground, short* background) {
  const int foregroundCount = depth == ColourDepth::kSixteen ? 16 : 8;
  const int pcForeground = (pair % foregroundCount) ^ 7;
  const int pcBackground = pair / foregroundCount;
  *foreground = static_cast<short>(kCursesColour[pcForeground & 7] + (pcForeground >= 8 ? 8 : 0));
  *background = kCursesColour[pcBackground & 7];
}

}  // namespace platform
