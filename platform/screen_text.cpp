/*
 * Makes two passes over the rows, first to find the last one with text, then to trim and convert;
 * a blank screen gives an empty string.
 */
#include "platform/screen_text.h"

#include "platform/cp437.h"

namespace platform {

std::string ScreenAsUtf8(const Screen& screen) {
  std::string text;
  int lastRow = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (screen.RowText(row).find_first_not_of(' ') != std::string::npos) lastRow = row;
  }
  for (int row = 1; row <= lastRow; ++row) {
    std::string line = screen.RowText(row);
    // A blank row yields npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += Cp437ToUtf8(line);
    text += '\n';
  }
  return text;
}

}  // namespace platform
