/*
 * Checks the screen through its public calls: write or move the cursor, then compare row text,
 * attributes, cursor and counters. Each test builds its own Screen, so nothing carries over
 * between them. Positions count from 1 while RowText offsets count from 0, so column 10 is found
 * at offset 9.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Screen, StartsBlankWhiteOnBlackWithCursorHome) {
  Screen screen;
  EXPECT_EQ(screen.RowText(1), std::string(80, ' '));
  EXPECT_EQ(screen.At(80, 25).attr, 0x0F);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(Screen, WritesAtCursorInCurrentAttribute) {
  Screen screen;
  screen.GotoXY(10, 3);
  screen.SetTextColor(14);
  screen.SetBackground(1);
  screen.Write("Hi\x81");
  EXPECT_EQ(screen.RowText(3).substr(9, 3), "Hi\x81");
  // Foreground 14 and background 1 combine to 0x1E.
  EXPECT_EQ(screen.At(10, 3).attr, 0x1E);
  EXPECT_EQ(screen.At(13, 3).attr, 0x0F);  // untouched
  EXPECT_EQ(screen.CursorColumn(), 13);
}

TEST(Screen, AttributeParts) {
  Screen screen;
  screen.SetTextColor(128 + 4);
  screen.SetBackground(7);
  // 132 is 0x84, and background 7 adds 0x70, which makes 0xF4.
  EXPECT_EQ(screen.Attribute(), 0xF4);
  EXPECT_EQ(screen.TextColor(), 132);
  EXPECT_EQ(screen.Background(), 7);
  screen.SetTextColor(2);  // clears blink, keeps background
  EXPECT_EQ(screen.Attribute(), 0x72);
}

TEST(Screen, WrapsPastColumn80) {
  Screen screen;
  screen.GotoXY(79, 1);
  // 'a' is drawn as a run, 'b' fills column 80 and wraps, and 'c' starts row 2, so both ways of
  // writing are covered.
  screen.Write("abc");
  EXPECT_EQ(screen.At(79, 1).ch, 'a');
  EXPECT_EQ(screen.At(80, 1).ch, 'b');
  EXPECT_EQ(screen.At(1, 2).ch, 'c');
  EXPECT_EQ(screen.CursorColumn(), 2);
  EXPECT_EQ(screen.CursorRow(), 2);
}

TEST(Screen, ScrollsPastRow25InCurrentAttribute) {
  Screen screen;
  screen.GotoXY(1, 2);
  screen.Write("second");
  screen.GotoXY(1, 25);
  screen.SetBackground(2);
  // The line feed on row 25 scrolls once, moving rows 2 and 25 up to 1 and 24. The new row takes
  // the current background, hence 0x2F below.
  screen.Write("last\r\n");
  EXPECT_EQ(screen.RowText(1).substr(0, 6), "second");
  EXPECT_EQ(screen.RowText(24).substr(0, 4), "last");
  EXPECT_EQ(screen.RowText(25), std::string(80, ' '));
  EXPECT_EQ(screen.At(1, 25).attr, 0x2F);
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(Screen, WritingTheLastCellScrolls) {
  Screen screen;
  screen.GotoXY(1, 1);
  screen.Write("top");
  screen.GotoXY(80, 25);
  screen.Write("x");
  // The character was drawn on row 25, and the wrap it caused scrolled it to row 24 before Write
  // returned.
  EXPECT_EQ(screen.At(80, 24).ch, 'x');
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_NE(screen.RowText(1).substr(0, 3), "top");
}

TEST(Screen, ManyScrollsKeepRowOrder) {
  Screen screen;
  std::string text;
  for (int line = 1; line <= 60; ++line) text += "line " + std::to_string(line) + "\r\n";
  text += std::string(85, 'w');  // wraps onto the last row
  screen.Write(text);
  EXPECT_EQ(screen.RowText(1).substr(0, 8), "line 38 ");
  EXPECT_EQ(screen.RowText(23).substr(0, 8), "line 60 ");
  EXPECT_EQ(screen.RowText(24), std::string(80, 'w'));
  EXPECT_EQ(screen.RowText(25), std::string(5, 'w') + std::string(75, ' '));
  EXPECT_EQ(screen.CursorColumn(), 6);
  // Clearing with the ring in mid-turn has to leave row 1 and the cursor in agreement again.
  screen.ClearScreen();
  screen.Write("top");
  EXPECT_EQ(screen.RowText(1).substr(0, 3), "top");
}

TEST(Screen, ControlCharacters) {
  Screen screen;
  screen.GotoXY(5, 5);
  // 'b' lands in column 6, the backspace returns there, and 'X' replaces it.
  screen.Write("ab\bX");  // backspace moves back without erasing
  EXPECT_EQ(screen.RowText(5).substr(4, 2), "aX");
  screen.Write("\rY");
  EXPECT_EQ(screen.At(1, 5).ch, 'Y');
  screen.Write("\nZ");  // line feed keeps the column
  EXPECT_EQ(screen.At(2, 6).ch, 'Z');
  screen.GotoXY(1, 7);
  // At the window's left edge a backspace stays put and does not climb to the row above.
  screen.Write("\b");
  EXPECT_EQ(screen.CursorColumn(), 1);
  const int before = screen.BellCount();
  screen.Write("\a\a");
  EXPECT_EQ(screen.BellCount(), before + 2);
  EXPECT_EQ(screen.RowText(7), std::string(80, ' '));
  screen.Write("\x01\x1b");  // other control bytes are drawn
  EXPECT_EQ(screen.RowText(7).substr(0, 2), "\x01\x1b");
}

TEST(Screen, WriteGlyphsDrawsControlCharactersToo) {
  Screen s;
  s.GotoXY(79, 1);
  // The carriage return is drawn in column 80 and wraps like a letter; the next five bytes fill
  // columns 1 to 5 of row 2.
  s.WriteGlyphs("a\r\n\b\a\x01z");
  EXPECT_EQ(s.RowText(1).substr(78), "a\r");
  EXPECT_EQ(s.RowText(2).substr(0, 5), "\n\b\a\x01z");
  EXPECT_EQ(s.CursorColumn(), 6);
  EXPECT_EQ(s.BellCount(), 0);
}

TEST(Screen, ClearToEndOfLineKeepsCursor) {
  Screen screen;
  screen.GotoXY(1, 4);
  screen.Write("0123456789");
  screen.GotoXY(4, 4);
  screen.SetBackground(4);
  // Columns 4 to 80 take the new background, while column 3 keeps 0x0F.
  screen.ClearToEndOfLine();
  EXPECT_EQ(screen.RowText(4), "012" + std::string(77, ' '));
  EXPECT_EQ(screen.At(4, 4).attr, 0x4F);
  EXPECT_EQ(screen.At(80, 4).attr, 0x4F);
  EXPECT_EQ(screen.At(3, 4).attr, 0x0F);
  EXPECT_EQ(screen.CursorColumn(), 4);
  EXPECT_EQ(screen.CursorRow(), 4);
}

TEST(Screen, ClearScreenUsesAttributeAndHomesCursor) {
  Screen screen;
  screen.Write("text");
  screen.SetBackground(1);
  screen.ClearScreen();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.RowText(row), std::string(80, ' '));
  EXPECT_EQ(screen.At(40, 12).attr, 0x1F);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(Screen, GotoOffScreenIsIgnored) {
  Screen screen;
  screen.GotoXY(3, 3);
  // One column too far, then row 0: both calls must leave column and row alone, not clamp them.
  screen.GotoXY(81, 1);
  screen.GotoXY(1, 0);
  EXPECT_EQ(screen.CursorColumn(), 3);
  EXPECT_EQ(screen.CursorRow(), 3);
}

TEST(Screen, VersionMovesWithEveryVisibleChange) {
  Screen screen;
  auto version = screen.Version();
  screen.Write("a");
  // Compares with greater-than because a single call may raise the counter by more than one.
  EXPECT_GT(screen.Version(), version);
  version = screen.Version();
  screen.GotoXY(2, 2);
  EXPECT_GT(screen.Version(), version);
}

// Output inside a window wraps at its right edge to its left column and
// scrolls only the window; the cells around it stay.
TEST(Screen, WindowKeepsTeletypeOutputInside) {
  Screen screen;
  for (int row = 1; row <= 4; ++row) {
    screen.GotoXY(1, row);
    screen.Write(std::string(10, 'x'));
  }
  // Four columns by two rows: "abcd" fills the upper row and "ef" starts the lower one.
  screen.SetWindow(3, 2, 6, 3);
  screen.GotoXY(3, 2);
  screen.Write("abcdef");
  EXPECT_EQ(screen.RowText(2).substr(0, 10), "xxabcdxxxx");
  EXPECT_EQ(screen.RowText(3).substr(0, 10), "xxefxxxxxx");
  // 'g' and 'h' complete "efgh" on the lower row; the wrap then moves it up and blanks the lower
  // row for "ij".
  screen.Write("ghij");  // past the bottom: the window scrolls
  EXPECT_EQ(screen.RowText(1).substr(0, 10), "xxxxxxxxxx");
  EXPECT_EQ(screen.RowText(2).substr(0, 10), "xxefghxxxx");
  EXPECT_EQ(screen.RowText(3).substr(0, 10), "xxij  xxxx");
  EXPECT_EQ(screen.RowText(4).substr(0, 10), "xxxxxxxxxx");
  screen.GotoXY(4, 3);
  screen.ClearToEndOfLine();
  EXPECT_EQ(screen.RowText(3).substr(0, 10), "xxi   xxxx");
  screen.ResetWindow();
  screen.GotoXY(79, 1);
  // With the window reset, 'z' in column 80 wraps to column 1, not to column 3.
  screen.Write("yz!");
  EXPECT_EQ(screen.RowText(2)[0], '!');
}

}  // namespace
}  // namespace platform
