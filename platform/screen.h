#pragma once
// The in-memory text screen: 80 x 25 cells of a code page 437 byte and a
// colour attribute. Every console operation writes here; the terminal back
// end and the tests only read it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// Attribute byte as on the PC: bits 0-3 foreground, 4-6 background, 7 blink.
struct Cell {
  unsigned char ch = ' ';
  std::uint8_t attr = 0x0F;
};

class Screen {
 public:
  Screen();

  // Cursor position, (column, row) from 1.
  void GotoXY(int column, int row);
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }

  // Text colour 0..15, plus 128 for blink; background 0..7.
  void SetTextColor(int color);
  void SetBackground(int color);
  void SetAttribute(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t Attribute() const { return attr_; }
  int TextColor() const { return (attr_ & 0x0F) | (attr_ & 0x80); }
  int Background() const { return (attr_ >> 4) & 0x07; }

  // Teletype output at the cursor in the current attribute: CR, LF, BS and
  // BEL (7) act as control characters, everything else is drawn; writing
  // past the window's right column wraps to its left column, past its
  // bottom row scrolls the window up.
  void Write(std::string_view bytes);
  void WriteChar(unsigned char ch);
  // Teletype output of text that came from a file: every byte, the control
  // characters too, is drawn as its code page 437 glyph, as direct output
  // into the text screen shows it.
  void WriteGlyphs(std::string_view bytes);
  void NewLine();  // CR LF
  void ClearScreen();      // blanks in the current attribute, cursor to 1,1
  void ClearToEndOfLine(); // from the cursor to the window's right, cursor stays

  // The text window that teletype output keeps to (the whole screen unless
  // set); positions stay screen positions. Used to confine a line input to
  // a box drawn on the screen.
  void SetWindow(int left, int top, int right, int bottom);
  void ResetWindow() { SetWindow(1, 1, kScreenColumns, kScreenRows); }
  int WindowLeft() const { return windowLeft_; }
  int WindowRight() const { return windowRight_; }

  const Cell& At(int column, int row) const;
  std::string RowText(int row) const;  // the 80 bytes of a row
  std::string Text() const;            // all rows, each ended by '\n'

  // Incremented by every BEL written; the terminal rings the bell for each.
  int BellCount() const { return bells_; }
  // Incremented by every change, so a back end can tell when to redraw.
  std::uint64_t Version() const { return version_; }

 private:
  void ScrollUp();
  void Draw(unsigned char ch);  // the glyph at the cursor, which moves on
  void ScrollWindowUp();
  // Offset of the first cell of a screen row in cells_.
  std::size_t RowStart(int row) const;
  Cell& CellAt(int column, int row);

  // The rows as a ring, so that a scroll moves no cells: screen row 1 is
  // stored row top_.
  std::array<Cell, kScreenColumns * kScreenRows> cells_;
  int top_ = 0;
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attr_ = 0x0F;
  int windowLeft_ = 1;
  int windowTop_ = 1;
  int windowRight_ = kScreenColumns;
  int windowBottom_ = kScreenRows;
  int bells_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace platform
