/*
 * Collects the text of one band as items sorted by vertical, then horizontal place, and prints
 * them in a single downward pass. PlaceFigure unpacks packed figures into items through AddItem;
 * FlushBand turns the items into pitch changes, spaces, text and paper advances, then empties the
 * band. The origin must be set before PlaceFigure and is reset with the band. Border lines and
 * section breaks bypass the items and go straight to the channel.
 */
#include "lattice/output/print_engine.h"

#include <algorithm>

namespace output {
namespace {

// A form-0 count is one byte: longer advances are sent as several feeds.
constexpr int kLargestByteCount = 255;

// Also true for empty text.
bool OnlySpaces(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Corner, junction, corner, horizontal; double lines first.
constexpr unsigned char kBorders[3][2][4] = {
    {{201, 209, 187, 205}, {218, 194, 191, 196}},
    {{199, 197, 182, 196}, {195, 197, 180, 196}},
    {{200, 207, 188, 205}, {192, 193, 217, 196}},
};

}  // namespace

void PrintEngine::AddItem(int x, int y, int pitch, int width, std::string_view text) {
  // FlushBand needs this order, because the paper only moves forward.
  auto at = std::lower_bound(items_.begin(), items_.end(), std::pair(y, x),
                             [](const TextItem& item, std::pair<int, int> place) {
                               return std::pair(item.y, item.x) < place;
                             });
  if (at != items_.end() && at->y == y && at->x == x) {
    if (OnlySpaces(at->text) && at->text.size() == text.size() && at->pitch == pitch &&
        at->width == width)
      at->text = text;
    return;
  }
  items_.insert(at, TextItem{x, y, pitch, width, std::string(text)});
}


// A figure is a piece count and a pitch, then for each piece five bytes (width, common offset, dx,
// dy, text length) and its text. Offsets are hundredths of a character or line: dx 50 with common
// 0 and 12 units per character gives 6 units.
void PrintEngine::PlaceFigure(std::string_view figure, int right) {
  if (figure.size() < 2) return;
  // Without the cast, bytes above 127 could turn negative where char is signed.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(figure[i]); };
  const int pieces = byte(0);
  const int pitch = byte(1);
  std::size_t at = 2;
  for (int piece = 0; piece < pieces && at + 5 <= figure.size(); ++piece) {
    const int width = byte(at);
    const int common = byte(at + 1);
    const int dx = byte(at + 2);
    const int dy = byte(at + 3);
    const std::size_t length = byte(at + 4);
    at += 5;
    const std::size_t rest = figure.size() - at;
    // Length 0 takes all remaining bytes, so such a piece ends the figure.
    const std::size_t n = length == 0 ? rest : std::min(length, rest);
    const int x = originX + (dx + common) * CharacterUnits() / 100;
    std::string_view text = figure.substr(at, n);
    at += n;
    int shown = width;
    if (x + width > right) {
      // With right 30, x 24, width 12 and 6 units per character, 6 units and one character remain.
      // A piece starting at or past the limit becomes an empty item of width 0.
      shown = std::max(right - x, 0);
      text = text.substr(0, static_cast<std::size_t>(shown / std::max(CharacterUnits(), 1)));
    }
    AddItem(x, originY + (dy + common) * LineUnits() / 100, pitch, shown, text);
  }
}

void PrintEngine::SendPitch(int pitch) {
  switch (pitch) {
    case 10: out.OutText(printer.cpi10); break;
    case 12: out.OutText(printer.cpi12); break;
    case 20: out.OutText(printer.cpi20); break;
    default: break;
  }
}

void PrintEngine::FlushBand() {
  if (items_.empty()) {
    ClearBand();
    return;
  }
  int column = 0;
  int line = 0;
  // Matches no real pitch, so the first output selects one explicitly.
  int pitch = 0;
  for (const TextItem& item : items_) {
    if (item.y > line) {
      out.OutChar('\r');
      column = 0;
      AdvancePaper(item.y - line);
      line = item.y;
    }
    // The item starts left of the print position, so return to the margin and space out again over
    // the same line.
    if (item.x < column) {
      out.OutChar('\r');
      column = 0;
    }
    if (column < item.x) {
      if (pitch != basePitch_) {
        SendPitch(basePitch_);
        pitch = basePitch_;
      }
      // A space is one character at the base pitch: CharacterUnits() wide.
      const int unit = std::max(CharacterUnits(), 1);
      // Rounds up: a gap of 7 with unit 6 takes 2 spaces, and column moves by 12 to stay with the
      // real position.
      const int spaces = (item.x - column + unit - 1) / unit;
      out.OutText(std::string(static_cast<std::size_t>(spaces), ' '));
      column += spaces * unit;
    }
    if (item.pitch != pitch) {
      SendPitch(item.pitch);
      pitch = item.pitch;
    }
    out.OutText(item.text);
    column += item.width;
  }
  out.OutChar('\r');
  if (pitch != basePitch_) SendPitch(basePitch_);
  // The last item's line counts as already advanced: with 12 units per line and a last y of 24, 12
  // remain.
  if (line < 3 * LineUnits()) AdvancePaper(3 * LineUnits() - line);
  ClearBand();
}

void PrintEngine::ClearBand() {
  items_.clear();
  originX = 0;
  originY = 0;
}

void PrintEngine::AdvancePaper(int n) {
  if (n <= 0) return;
  // The position counts from 1; a negative setting becomes huge here and fails the size check.
  const std::size_t position = static_cast<std::size_t>(Constant(config::kCountPosition));
  if (position >= 1 && printer.minLf.size() >= position) {
    switch (Constant(config::kCountForm)) {
      case 0:
        // An advance of 600 goes out as 255, 255 and 90.
        for (int left = n; left > 0; left -= kLargestByteCount) {
          std::string feed = printer.minLf;
          feed[position - 1] = static_cast<char>(std::min(left, kLargestByteCount));
          out.OutText(feed);
        }
        break;
      case 1: {
        std::string feed = printer.minLf;
        // The count is written as decimal digits in place of one character, so the string may
        // grow.
        feed.replace(position - 1, 1, std::to_string(n));
        out.OutText(feed);
        break;
      }
      default:
        out.OutText(printer.minLf);
        break;
    }
  }
  if (LineFeedMode()) out.OutChar('\n');
}

void PrintEngine::BorderLine(BorderKind kind, bool doubleLines, int columns, int segment,
                             bool indent) {
  // The row index relies on the order of the BorderKind values.
  const unsigned char* set = kBorders[static_cast<int>(kind)][doubleLines ? 0 : 1];
  const std::string piece(static_cast<std::size_t>(std::max(segment, 0)),
                          static_cast<char>(set[3]));
  if (indent) out.OutText("   ");
  out.OutChar(set[0]);
  for (int x = 1; x <= columns; ++x) {
    // Junctions stand only between cells: 3 columns of 4 give 12 line characters, 2 junctions and
    // 2 corners.
    if (x > 1) out.OutChar(set[1]);
    out.OutText(piece);
  }
  out.OutChar(set[2]);
  out.OutChar('\r');
  ++out.lineCount;
  if (LineFeedMode()) out.OutChar('\n');
}

void PrintEngine::FormFeed() {
  out.OutText(printer.formFeed);
  // Line counting restarts with the new page.
  out.lineCount = 0;
}

void PrintEngine::NewSection(int linesNeeded) {
  if (Constant(config::kPageLength) < linesNeeded) {
    FormFeed();
  } else {
    out.OutNewLine();
    out.OutNewLine();
  }
}

}  // namespace output
