/*
 * Breaks a text with at most two calls of CutOnce, the second working on the rest left by the
 * first. The third line takes whatever remains, even if it is longer than the width.
 */
#include "common/console/wrap_text.h"

#include <algorithm>

namespace console {
namespace {

// Splits off the first line; `rest` gets what follows (with its blank).
std::string CutOnce(std::string_view text, std::size_t width, std::string& rest) {
  // Capped at the width so that p stops at 1 in a narrow column and text[p - 1] stays inside the
  // text.
  const std::size_t look = std::min<std::size_t>(width, 10);
  for (std::size_t p = width; p > width - look; --p) {
    const char ch = text[p - 1];
    if (ch == ',' || ch == '-' || ch == '.' || ch == ' ' || ch == ';') {
      rest = " " + std::string(text.substr(p));
      return std::string(text.substr(0, p));
    }
  }
  rest = " " + std::string(text.substr(width - 1));
  return std::string(text.substr(0, width - 1)) + "-";
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  // A hyphenated line needs one character and the "-", hence at least 2.
  const std::size_t w = static_cast<std::size_t>(std::max(width, 2));
  if (text.size() <= w) return {std::string(text)};
  std::vector<std::string> lines;
  std::string rest;
  lines.push_back(CutOnce(text, w, rest));
  if (rest.size() <= w) {
    lines.push_back(rest);
    return lines;
  }
  std::string third;
  lines.push_back(CutOnce(rest, w, third));
  lines.push_back(third);
  return lines;
}

}  // namespace console
