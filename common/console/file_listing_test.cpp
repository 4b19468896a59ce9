/*
 * Runs the listing against a screen model and a scripted keyboard and compares the rows it leaves.
 * Expected rows are built with the same Fit as the listing, so the tests pin down columns, paging
 * and window placement rather than Fit itself. The fake returns its listed names whatever the
 * pattern, which is why the pattern passed on is checked separately.
 */
#include "common/console/file_listing.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/console/headless_console_test_support.h"
#include "common/console/text.h"

namespace console {
namespace {

using testing_support::FakeFiles;
using testing_support::HeadlessConsole;

TEST(ListingPattern, NamePartBecomesAStar) {
  struct Case {
    const char* pattern;
    const char* listed;
  };
  for (const Case& c : {Case{"C:\\CW\\X.PRT", "C:\\CW\\*.PRT"}, Case{"C:\\CW\\X", "C:\\CW\\X*"},
                        Case{"*.PTH", "*.PTH"}, Case{"GRID.RTL", "*.RTL"},
                        Case{"A:B.C.D", "A:*.C.D"}, Case{"..\\X", "..\\X*"},
                        Case{"lists/x.ebr", "lists/*.ebr"}, Case{"", "*"}})
    EXPECT_EQ(ListingPattern(c.pattern), c.listed) << c.pattern;
}

// Names F001.TXT, F002.TXT, ...
std::string Name(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "F%03d.TXT", i);
  return name;
}

std::string Names(int from, int to, bool extensions = true) {
  std::string row;
  // Four characters are the name without its extension, F001 from F001.TXT, as long as numbers
  // stay below 1000.
  for (int i = from; i <= to; ++i) row += Fit(extensions ? Name(i) : Name(i).substr(0, 4), -15);
  // HeadlessConsole::Row drops trailing blanks, so the expected row must too. For an empty row the
  // search gives npos, and npos + 1 is 0, which erases nothing amiss.
  return row.erase(row.find_last_not_of(' ') + 1);
}

class FileListingTest : public testing::Test {
 protected:
  void AddNames(int count) {
    for (int i = 1; i <= count; ++i) files.AddListed(Name(i));
  }
  HeadlessConsole h;
  FakeFiles files;
};

TEST_F(FileListingTest, FiveNamesALineAtWidth79) {
  AddNames(100);
  ListFiles(h.console, files, listing::kList, 79, "C:\\CW\\X.TXT");
  EXPECT_EQ(files.listedPattern, "C:\\CW\\*.TXT");
  EXPECT_EQ(h.Row(1), "C:\\CW\\*.TXT");
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.Row(3), Names(1, 5));
  // 100 names at five a line fill 20 lines, rows 3 to 22 below the heading and its empty line.
  EXPECT_EQ(h.Row(22), Names(96, 100));
  EXPECT_EQ(h.Row(23), "");  // the closing line, empty here
  EXPECT_EQ(h.screen.CursorRow(), 24);
  EXPECT_EQ(h.screen.BellCount(), 0);  // 23 lines: no pause
}

TEST_F(FileListingTest, PausesAfter24LinesAndGoesOnBelow) {
  AddNames(150);
  h.keyboard.PushText("x");
  // One key for the single pause expected. Exhausted and ReadsPastEnd together show that exactly
  // this one was read.
  ListFiles(h.console, files, listing::kList, 79, "*.TXT");
  EXPECT_EQ(h.screen.BellCount(), 1);
  EXPECT_TRUE(h.keyboard.Exhausted());
  EXPECT_EQ(h.keyboard.ReadsPastEnd(), 0);
  // 33 lines written from row 1: the screen scrolled 9 times.
  EXPECT_EQ(h.Row(15), Names(106, 110));  // line 24, before the pause
  EXPECT_EQ(h.Row(16), Names(111, 115));  // line 25 replaces the press-a-key text
  EXPECT_EQ(h.Row(23), Names(146, 150));
  EXPECT_EQ(h.Row(24), "");
}

TEST_F(FileListingTest, LastLineWithFewerNames) {
  AddNames(7);
  ListFiles(h.console, files, listing::kList + listing::kNoExtensions, 79, "*.TXT");
  EXPECT_EQ(h.Row(3), Names(1, 5, false));
  // The two names left over share the closing line, so no empty line follows and the cursor ends
  // on row 5.
  EXPECT_EQ(h.Row(4), Names(6, 7, false));
  EXPECT_EQ(h.screen.CursorRow(), 5);
}

TEST_F(FileListingTest, LongNamesAreCut) {
  files.AddListed("ABCDEFGHIJKLMNOPQ.TXT");
  ListFiles(h.console, files, listing::kList, 79, "*.TXT");
  // The name has 21 characters and the column 15, so the extension goes as well.
  EXPECT_EQ(h.Row(3), "ABCDEFGHIJKLMNO");
}

TEST_F(FileListingTest, FillModeWritesAWholePageInTheWindow) {
  AddNames(5);
  // Marks the cells of rows 1 to 24, so that any cell the listing leaves alone still shows a #.
  h.screen.Write(std::string(80 * 24, '#'));
  ListFiles(h.console, files, listing::kListAndFill + listing::kNoExtensions, 60, "*.EBR",
            ListingWindow{3, 1});
  EXPECT_EQ(h.screen.BellCount(), 0);
  EXPECT_EQ(h.screen.RowText(1).substr(0, 8), "##*.EBR ");
  // The window starts at column 3 and is 60 wide: columns 1 and 2 and those from 63 on must keep
  // their marks. Four columns of 15 fill it exactly, which sends the fifth name to row 4.
  EXPECT_EQ(h.screen.RowText(3).substr(0, 65), "##" + Fit(Names(1, 4, false), -60) + "###");
  EXPECT_EQ(h.screen.RowText(4).substr(0, 20), "##F005              ");
  for (int row = 5; row <= 24; ++row)
    EXPECT_EQ(h.screen.RowText(row).substr(0, 63), "##" + std::string(60, ' ') + "#") << row;
}

TEST_F(FileListingTest, FillModeStartsEachPageAtTheWindowCorner) {
  AddNames(100);  // 4 names a line at width 60: 28 lines
  h.keyboard.PushText("x");
  ListFiles(h.console, files, listing::kListAndFill, 60, "*.TXT");
  EXPECT_EQ(h.screen.BellCount(), 1);  // no pause at the end of the filled page
  // The first page holds 24 lines, 22 of them with names, up to number 88; the second therefore
  // begins with 89 at the top.
  EXPECT_EQ(h.Row(1), Names(89, 92));
  EXPECT_EQ(h.Row(3), Names(97, 100));
  // Row 4 is the empty closing line and the rest is filler, which has to wipe out the names of the
  // first page.
  for (int row = 4; row <= 24; ++row) EXPECT_EQ(h.Row(row), "") << row;
}

}  // namespace
}  // namespace console
