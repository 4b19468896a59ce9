#pragma once
// How a PC colour attribute is shown by a curses terminal: 16 foreground
// colours on 8 backgrounds where the terminal has 16 colours, otherwise the
// bright half as bold; the blink bit as blink.
#include <cstdint>

namespace platform {

enum class ColourDepth { kNone, kEight, kSixteen };

struct CellStyle {
  int pair = 0;        // curses colour pair; 0 is the terminal's white on black
  bool bold = false;
  bool blink = false;
  bool reverse = false;  // monochrome: a light background
};

// The depth a terminal allows given its COLORS and COLOR_PAIRS.
ColourDepth DepthFor(bool hasColours, int colours, int pairs);

CellStyle StyleFor(std::uint8_t attribute, ColourDepth depth);

// The pairs to set up: for each pair number 1..PairCount(depth)-1 its
// curses foreground and background colour.
int PairCount(ColourDepth depth);
void PairColours(int pair, ColourDepth depth, short* foreground, short* background);

}  // namespace platform
