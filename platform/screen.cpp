/*
 * Turns teletype bytes and cursor moves into cells, a cursor and two counters held in memory.
 * Write draws plain stretches in bulk and hands the rest to WriteChar, which acts on control codes
 * or passes the byte to Draw; Draw wraps by sending itself a line feed, and a line feed on the
 * last row scrolls. RowStart maps screen rows to stored rows, so cell access has to go through it
 * to stay right after a scroll.
 */
#include "platform/screen.h"

#include <algorithm>

namespace platform {

namespace {
constexpr unsigned char kBell = 7;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
}  // namespace

Screen::Screen() {
  for (Cell& cell : cells_) cell = Cell{' ', attr_};
}

std::size_t Screen::RowStart(int row) const {
  // With top_ = 3, screen row 25 gives 27, which wraps to stored row 2 and offset 160. One
  // subtraction is enough because top_ stays below 25.
  int stored = top_ + row - 1;
  if (stored >= kScreenRows) stored -= kScreenRows;
  return static_cast<std::size_t>(stored) * kScreenColumns;
}

Cell& Screen::CellAt(int column, int row) { return cells_[RowStart(row) + (column - 1)]; }

const Cell& Screen::At(int column, int row) const {
  // Static, so the reference handed out for a position off the screen stays valid after the
  // return.
  static const Cell kOutside{};
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return kOutside;
  return cells_[RowStart(row) + (column - 1)];
}

void Screen::GotoXY(int column, int row) {
  // Positions off the screen are ignored, as the PC console ignored them.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  column_ = column;
  row_ = row;
  ++version_;
}

void Screen::SetTextColor(int color) {
  // Keeps the background bits and replaces foreground and blink together: 132 (0x84) over 0x0F
  // gives 0x84, and a later colour below 128 ends the blink.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x0F) | (color & 0x80));
}

void Screen::SetBackground(int color) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void Screen::ScrollUp() {
  // The rows form a ring: the top row is blanked and becomes the bottom one.
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(RowStart(1));
  // Must come before top_ moves on, while RowStart(1) still finds the row that is leaving.
  std::fill(first, first + kScreenColumns, Cell{' ', attr_});
  if (++top_ == kScreenRows) top_ = 0;
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  windowLeft_ = std::clamp(left, 1, kScreenColumns);
  // Clamping against the left edge keeps the window at least one cell wide. The cursor is not
  // moved and may lie outside.
  windowRight_ = std::clamp(right, windowLeft_, kScreenColumns);
  windowTop_ = std::clamp(top, 1, kScreenRows);
  windowBottom_ = std::clamp(bottom, windowTop_, kScreenRows);
}

void Screen::ScrollWindowUp() {
  if (windowLeft_ == 1 && windowRight_ == kScreenColumns && windowTop_ == 1 && windowBottom_ == kScreenRows) {
    ScrollUp();
    return;
  }
  // Goes from the top down so that each row is read before it is overwritten, one row at a time
  // because neighbouring screen rows may sit at opposite ends of the ring.
  for (int row = windowTop_; row < windowBottom_; ++row)
    std::copy_n(&CellAt(windowLeft_, row + 1), windowRight_ - windowLeft_ + 1, &CellAt(windowLeft_, row));
  std::fill_n(&CellAt(windowLeft_, windowBottom_), windowRight_ - windowLeft_ + 1, Cell{' ', attr_});
}

void Screen::WriteChar(unsigned char ch) {
  ++version_;
  switch (ch) {
    case kBell:
      ++bells_;
      return;
    case kBackspace:
      if (column_ > windowLeft_) --column_;
      return;
    case kCarriageReturn:
      column_ = windowLeft_;
      return;
    case kLineFeed:
      // A cursor placed below the window passes windowBottom_ by; the second test keeps row_ from
      // growing past 25.
      if (row_ == windowBottom_ || row_ == kScreenRows) {
        ScrollWindowUp();
      } else {
        ++row_;
      }
      return;
    default:
      break;
  }
  Draw(ch);
}

void Screen::Draw(unsigned char ch) {
  CellAt(column_, row_) = Cell{ch, attr_};
  // The wrap happens at once, not at the next character, so column_ never rests beyond the edge
  // and filling the bottom right cell scrolls immediately.
  if (++column_ > windowRight_) {
    column_ = windowLeft_;
    WriteChar(kLineFeed);
  }
}

namespace {
constexpr bool IsControl(unsigned char ch) {
  return ch == kBell || ch == kBackspace || ch == kLineFeed || ch == kCarriageReturn;
}
}  // namespace

void Screen::Write(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Drawn characters up to the end of the row go in one run; control
    // characters and the wrap at the window's edge take the single-character
    // way.
    const std::size_t room = static_cast<std::size_t>(std::max(windowRight_ - column_, 0));
    std::size_t run = 0;
    const std::size_t limit = std::min(room, bytes.size() - i);
    while (run < limit && !IsControl(static_cast<unsigned char>(bytes[i + run]))) ++run;
    if (run > 0) {
      Cell* cell = &CellAt(column_, row_);
      for (std::size_t k = 0; k < run; ++k) cell[k] = Cell{static_cast<unsigned char>(bytes[i + k]), attr_};
      column_ += static_cast<int>(run);
      version_ += run;
      i += run;
      if (i == bytes.size()) return;
    }
    WriteChar(static_cast<unsigned char>(bytes[i++]));
  }
}

void Screen::WriteGlyphs(std::string_view bytes) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!IsControl(static_cast<unsigned char>(bytes[i]))) continue;
    Write(bytes.substr(start, i - start));
    // Draw does not count a change itself; WriteChar normally does that before calling it.
    ++version_;
    Draw(static_cast<unsigned char>(bytes[i]));
    start = i + 1;
  }
  Write(bytes.substr(start));
}

void Screen::NewLine() {
  WriteChar(kCarriageReturn);
  WriteChar(kLineFeed);
}

void Screen::ClearScreen() {
  for (Cell& cell : cells_) cell = Cell{' ', attr_};
  // Any ring position would do for blank rows. The window stays set, so the cursor at 1,1 may be
  // outside it.
  top_ = 0;
  column_ = 1;
  row_ = 1;
  ++version_;
}

void Screen::ClearToEndOfLine() {
  for (int column = column_; column <= windowRight_; ++column)
    CellAt(column, row_) = Cell{' ', attr_};
  ++version_;
}

std::string Screen::RowText(int row) const {
  std::string text;
  text.reserve(kScreenColumns);
  for (int column = 1; column <= kScreenColumns; ++column)
    text.push_back(static_cast<char>(At(column, row).ch));
  return text;
}

std::string Screen::Text() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += RowText(row) + '\n';
  return text;
}

}  // namespace platform
