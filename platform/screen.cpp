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

Cell& Screen::CellAt(int column, int row) {
  return cells_[(row - 1) * kScreenColumns + (column - 1)];
}

const Cell& Screen::At(int column, int row) const {
  static const Cell kOutside{};
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return kOutside;
  return cells_[(row - 1) * kScreenColumns + (column - 1)];
}

void Screen::GotoXY(int column, int row) {
  // Positions off the screen are ignored, as the PC console ignored them.
  if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) return;
  column_ = column;
  row_ = row;
  ++version_;
}

void Screen::SetTextColor(int color) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x0F) | (color & 0x80));
}

void Screen::SetBackground(int color) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void Screen::ScrollUp() {
  // Rows are stored one after the other: one move of all rows but the first.
  std::copy(cells_.begin() + kScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenColumns, cells_.end(), Cell{' ', attr_});
}

void Screen::WriteChar(unsigned char ch) {
  ++version_;
  switch (ch) {
    case kBell:
      ++bells_;
      return;
    case kBackspace:
      if (column_ > 1) --column_;
      return;
    case kCarriageReturn:
      column_ = 1;
      return;
    case kLineFeed:
      if (row_ == kScreenRows) {
        ScrollUp();
      } else {
        ++row_;
      }
      return;
    default:
      break;
  }
  CellAt(column_, row_) = Cell{ch, attr_};
  if (++column_ > kScreenColumns) {
    column_ = 1;
    WriteChar(kLineFeed);
  }
}

void Screen::Write(std::string_view bytes) {
  for (char ch : bytes) WriteChar(static_cast<unsigned char>(ch));
}

void Screen::NewLine() {
  WriteChar(kCarriageReturn);
  WriteChar(kLineFeed);
}

void Screen::ClearScreen() {
  for (Cell& cell : cells_) cell = Cell{' ', attr_};
  column_ = 1;
  row_ = 1;
  ++version_;
}

void Screen::ClearToEndOfLine() {
  for (int column = column_; column <= kScreenColumns; ++column)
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
