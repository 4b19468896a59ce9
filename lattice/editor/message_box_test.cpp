/*
 * Checks the message box against the cells of a screen filled with known grid letters. Tests show
 * a text or queue keys first, call the editor function, then compare frame, text, cursor and
 * messageLines. Rows that the box should have given back are compared with the output of DrawRow,
 * so the tests need not spell out how a grid row looks.
 */
#include <gtest/gtest.h>

#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

using testing_support::EditorBench;

class MessageBox : public EditorBench, public ::testing::Test {
 protected:
  MessageBox() {
    // Neighbouring rows get different letters, 'b' in row 1 and 'c' in row 2, so a row restored
    // with the wrong content shows up.
    for (int y = 1; y <= kVisibleRows; ++y) Type(1, y, {std::string(60, 'a' + (y % 26))});
    RedrawGrid(editor);
  }
  std::string GridLine(int line) const { return Cells(line, 1, 61); }
  // This redraws the row as well as reading it, so the screen holds the plain grid row afterwards.
  std::string Drawn(int line) {
    DrawRow(editor, line);
    return GridLine(line);
  }
  // Box text line n (1-based), the 54 text columns.
  std::string BoxLine(int n) const { return Cells(kBoxTopLine + n, 3, 56); }
};

TEST_F(MessageBox, FrameAroundTheTextAndCursorBehindIt) {
  // Saved before the box covers part of the row, to compare the columns beside it later.
  const std::string line14 = GridLine(14);
  ShowBoxText(editor, "Hallo Welt? ");
  EXPECT_EQ(puzzle.messageLines, 1);
  EXPECT_EQ(Cells(12, 1, 58), "\xC9" + std::string(56, '\xCD') + "\xBB");
  // The 12 characters of text and 42 blanks make up the 54 text columns; with padding and frame
  // the box is 58 wide.
  EXPECT_EQ(Cells(13, 1, 58), "\xBA Hallo Welt? " + std::string(42, ' ') + " \xBA");
  EXPECT_EQ(Cells(14, 1, 58), "\xC8" + std::string(56, '\xCD') + "\xBC");
  // Index 58 is column 59, the first one right of the frame.
  EXPECT_EQ(Cells(14, 59, 61), line14.substr(58, 3));
  // Text starts in column 3, so 12 characters put the cursor in 15; the trailing space counts.
  EXPECT_EQ(screen.CursorColumn(), 15);
  EXPECT_EQ(screen.CursorRow(), 13);

  CloseMessageBox(editor);
  EXPECT_EQ(puzzle.messageLines, 0);
  for (int line = 12; line <= 14; ++line) EXPECT_EQ(GridLine(line), Drawn(line));
}

TEST_F(MessageBox, WordWrapAt54Columns) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {" "}},
      {std::string(50, 'x') + " abcdefgh", {std::string(50, 'x') + " ", "abcdefgh"}},
      {std::string(40, 'x') + "-" + std::string(20, 'y'),
       {std::string(40, 'x') + "-", std::string(20, 'y')}},
      {std::string(53, 'x') + ":" + "z", {std::string(53, 'x') + ":", "z"}},
      // No break point: a hyphen after 53 characters.
      {std::string(120, 'x'),
       {std::string(53, 'x') + "-", std::string(53, 'x') + "-", std::string(14, 'x')}},
  };
  // The colon case has its break character in column 54, the last that still fits, while the space
  // case breaks after 51 characters.
  for (const auto& c : cases) {
    ShowBoxText(editor, c.text);
    ASSERT_EQ(puzzle.messageLines, static_cast<int>(c.lines.size())) << c.text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      std::string expected = c.lines[i];
      expected.resize(kBoxWidth, ' ');
      EXPECT_EQ(BoxLine(static_cast<int>(i) + 1), expected) << c.text;
    }
    EXPECT_EQ(screen.CursorColumn(), 3 + static_cast<int>(c.lines.back().size()));
    EXPECT_EQ(Cells(kBoxTopLine + puzzle.messageLines + 1, 1, 1), "\xC8");
    // Closing resets messageLines to 0, so the next case draws its frame anew even at the same
    // height.
    CloseMessageBox(editor);
  }
}

TEST_F(MessageBox, ShrinkingBoxGivesBackTheGridLinesBelow) {
  // 150 characters split into 53, 53 and 44, so the box covers rows 12 to 16; the short text then
  // needs only 12 to 14.
  ShowBoxText(editor, std::string(150, 'x'));
  EXPECT_EQ(puzzle.messageLines, 3);
  ShowBoxText(editor, "kurz");
  EXPECT_EQ(puzzle.messageLines, 1);
  EXPECT_EQ(Cells(14, 1, 1), "\xC8");
  EXPECT_EQ(GridLine(15), Drawn(15));
  EXPECT_EQ(GridLine(16), Drawn(16));
}

TEST_F(MessageBox, MessagesComeFromTheMessageFile) {
  ShowBoxMessage(editor, 165);
  // BoxLine is padded with blanks, so only the length of the message is compared.
  EXPECT_EQ(BoxLine(1).substr(0, Message(165).size()), Message(165));
}

TEST_F(MessageBox, InputGrowsTheBoxAndStaysInsideIt) {
  ShowBoxText(editor, "Erkl\x84rung: ");
  const std::string typed(100, 'q');
  // The keys are queued before the call because the input loop reads them; the carriage return
  // ends it.
  keys.PushText(typed + "\r");
  std::string text;
  EditInMessageBox(editor, text, 120);
  EXPECT_EQ(text, typed);
  // 11 columns of prompt and 120 of input: three lines.
  EXPECT_EQ(puzzle.messageLines, 3);
  // 11 prompt columns leave 43 for input, then 54 and 3 follow: 100 in all. The box height comes
  // from the limit of 120, not from this length.
  EXPECT_EQ(BoxLine(1), "Erkl\x84rung: " + std::string(43, 'q'));
  EXPECT_EQ(BoxLine(2), std::string(54, 'q'));
  EXPECT_EQ(BoxLine(3), std::string(3, 'q') + std::string(51, ' '));
  for (int line = 13; line <= 15; ++line) {
    EXPECT_EQ(Cells(line, 1, 2), "\xBA ") << line;
    EXPECT_EQ(Cells(line, 57, 58), " \xBA") << line;
  }
  EXPECT_EQ(Cells(16, 1, 1), "\xC8");
  EXPECT_EQ(GridLine(17), Drawn(17));
  // The window is the whole screen again.
  EXPECT_EQ(screen.WindowLeft(), 1);
  EXPECT_EQ(screen.WindowRight(), 80);

  // Editing a given text; Backspace at a line start goes to the line above.
  ShowBoxText(editor, "Wort: ");
  // The prompt takes 6 columns and the 48 letters fill the row, so "bc" lies on the second line;
  // the two Backspaces remove it and X takes its place.
  std::string word = std::string(48, 'a') + "bc";
  keys.PushKey(8);
  keys.PushKey(8);
  keys.PushText("X\r");
  EditInMessageBox(editor, word, 60 + console::kEditExisting);
  EXPECT_EQ(word, std::string(48, 'a') + "X");
}

TEST_F(MessageBox, ConfirmDiscardAsksOnlyAfterChanges) {
  EXPECT_TRUE(ConfirmDiscard(editor));
  EXPECT_TRUE(keys.Exhausted());
  EXPECT_EQ(GridLine(13), Drawn(13));

  puzzle.modified = true;
  keys.PushText("N");
  EXPECT_FALSE(ConfirmDiscard(editor));
  // The refusal left the modified flag set, so the second call asks again and uses this key.
  keys.PushText("J");
  EXPECT_TRUE(ConfirmDiscard(editor));
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_EQ(GridLine(13), Drawn(13));
}

TEST_F(MessageBox, DroppedEntriesAreReported) {
  puzzle.working.Clear();
  Type(1, 1, {"OHR"});
  puzzle.across.push_back({"OHR", "Hoerorgan"});
  // One key serves both calls: the first drops nothing and must leave it queued, the second must
  // consume it.
  keys.PushText(" ");
  OrderEntriesAndReport(editor);
  EXPECT_EQ(Bells(), 0);
  EXPECT_FALSE(keys.Exhausted());

  // NASE is not in the grid, which holds only OHR, so ordering drops it and one entry remains.
  puzzle.across.push_back({"NASE", "Riechorgan"});
  OrderEntriesAndReport(editor);
  EXPECT_EQ(Bells(), 1);
  EXPECT_TRUE(keys.Exhausted());  // the wait ended at the key
  EXPECT_EQ(puzzle.across.size(), 1u);
  EXPECT_EQ(puzzle.messageLines, 0);
}

}  // namespace
}  // namespace editor
