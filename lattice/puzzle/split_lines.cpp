/*
 * Breaks a text into lines by repeatedly cutting off the longest start that fits. SplitLines asks
 * CutPosition for each cut, trims the piece and goes on with the remainder, which becomes the last
 * line untrimmed.
 */
#include "lattice/puzzle/split_lines.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr std::size_t kRestCapacity = 130;

bool CountsWidth(char ch, bool softHyphens) { return !(softHyphens && ch == '|'); }

std::size_t Width(std::string_view text, bool softHyphens) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [&](char ch) { return CountsWidth(ch, softHyphens); }));
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where the first line of `text` ends: just after its last break point
// within the width.
std::size_t CutPosition(std::string_view text, std::size_t width, bool softHyphens) {
  std::size_t cut = 0;  // 0: no break point yet
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size() && count <= width; ++i) {
    const char ch = text[i];
    // A space may stand just past the width because trimming removes it; other break characters
    // stay on the line and must fit. With width 5, "ab-cd ef" is cut after the space, giving
    // "ab-cd".
    const bool breakAfter =
        ch == ' ' || (count < width && (ch == '-' || ch == ':' || ch == '|' ||
                                        (i + 1 < text.size() && text[i + 1] == '/')));
    if (breakAfter) cut = i + 1;
    if (CountsWidth(ch, softHyphens)) ++count;
  }
  // Without a break point the text is cut at the width, or taken whole with soft hyphens.
  if (cut == 0) return softHyphens ? text.size() : width;
  return cut;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text, int width, int count,
                                    bool softHyphens) {
  // A width of at least 1 makes each cut remove something.
  const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
  count = std::clamp(count, 1, 4);
  std::vector<std::string> pieces;
  std::string rest(text);
  while (static_cast<int>(pieces.size()) < count - 1 && Width(rest, softHyphens) > w) {
    const std::size_t cut = CutPosition(rest, w, softHyphens);
    pieces.emplace_back(TrimBlanks(std::string_view(rest).substr(0, cut)));
    rest = rest.substr(cut, kRestCapacity);
  }
  // An empty text still gives one empty line.
  if (!rest.empty() || pieces.empty()) pieces.push_back(std::move(rest));
  return pieces;
}

}  // namespace puzzle
