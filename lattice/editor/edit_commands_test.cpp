/*
 * Runs the grid editing commands one at a time, without the editor loop, on a bench with queued
 * keys. A test sets up cells and cursor, queues every answer the command will ask for, calls it,
 * and then compares cells, the modified flag and the number of beeps. The queue must match the
 * questions exactly: a key too many is caught by Exhausted. Steps that the loop does after a
 * command, such as marking the extent stale, have to be done by the test itself.
 */
#include "lattice/editor/edit_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

using testing_support::EditorBench;

// The non-blank cells of a grid as "x,y:c", in grid order.
std::vector<std::string> Filled(const Grid& g) {
  // Rows run outermost, so an expected list names all cells of row 1 before those of row 2,
  // whatever their columns.
  std::vector<std::string> cells;
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridColumns; ++x)
      if (g.At(x, y) != ' ')
        cells.push_back(std::to_string(x) + "," + std::to_string(y) + ":" +
                        static_cast<char>(g.At(x, y)));
  return cells;
}

struct CommandBench : EditorBench {
  // Answers are looked up by the same numbers the commands compare with, such as 7 copy, 8 move, 9
  // insert, 10 delete, so the tests do not spell out the letters themselves.
  std::string Letter(int n) { return std::string(1, static_cast<char>(console::KeyLetter(console, n))); }
  // The working grid's row y from column x on, `width` cells.
  std::string GridCells(int x, int y, int width) const {
    std::string text;
    for (int i = 0; i < width; ++i) text.push_back(static_cast<char>(puzzle.working.At(x + i, y)));
    return text;
  }
  void At(int x, int y) {
    puzzle.cursorColumn = x;
    puzzle.cursorRow = y;
  }
  // A key that ends the wait after a warning (the keys waiting before it
  // are dropped).
  void DismissWarning() {
    // The idle moment has to come before the blank; otherwise the blank would be dropped with the
    // waiting keys and the wait would not end.
    keys.PushIdle(1);
    keys.PushText(" ");
  }
};

TEST(ReplaceCharacter, EveryCellOfTheOldCharacterGetsTheNewOne) {
  struct Case {
    const char* keys;
    std::vector<std::string> after;
    bool modified;
    int bells;
  } cases[] = {
      {"#*", {"1,1:A", "2,1:*", "60,50:*"}, true, 0},
      {"##", {"1,1:A", "2,1:#", "60,50:#"}, false, 0},  // itself: nothing
      {"X*", {"1,1:A", "2,1:#", "60,50:#"}, false, 0},  // not in the grid
      {"#\r", {"1,1:A", "2,1:#", "60,50:#"}, false, 1},  // a control code cancels
      {"a#", {"1,1:#", "2,1:#", "60,50:#"}, true, 0},    // answers are upper-cased
  };
  for (const Case& c : cases) {
    CommandBench b;
    b.Type(1, 1, {"A#"});
    // The last cell of the grid, to show that the replacement runs through to column 60 of row 50.
    b.puzzle.working.Set(60, 50, '#');
    b.keys.PushText(c.keys);
    ReplaceCharacter(b.editor);
    EXPECT_EQ(Filled(b.puzzle.working), c.after) << c.keys;
    EXPECT_EQ(b.puzzle.modified, c.modified) << c.keys;
    EXPECT_EQ(b.Bells(), c.bells) << c.keys;
    EXPECT_EQ(b.puzzle.messageLines, 0);
    EXPECT_TRUE(b.keys.Exhausted());
  }
}

// A deletion pulls the cells behind the cursor one step closer and blanks the last row or column;
// an insertion pushes them away and the last one falls off. Deleting row 25 loses E and lifts C
// and D to row 49, while inserting there moves E to row 26 and loses C and D.
TEST(InsertOrDelete, RowsAndColumnsShiftFromTheCursor) {
  // Corner cells A (1,1), B (60,1), C (1,50), D (60,50) and E at (30,25).
  struct Case {
    int x, y;
    int what, how;  // key letters; 0 for another key
    std::vector<std::string> after;
  } cases[] = {
      {5, 25, 12, 10, {"1,1:A", "60,1:B", "1,49:C", "60,49:D"}},                  // delete row 25
      {5, 50, 12, 10, {"1,1:A", "60,1:B", "30,25:E"}},                            // delete row 50
      {5, 25, 12, 9, {"1,1:A", "60,1:B", "30,26:E"}},                             // insert row 25
      {5, 50, 12, 9, {"1,1:A", "60,1:B", "30,25:E"}},                             // insert row 50
      {60, 3, 11, 10, {"1,1:A", "30,25:E", "1,50:C"}},                            // delete column 60
      {1, 3, 11, 10, {"59,1:B", "29,25:E", "59,50:D"}},                           // delete column 1
      {1, 3, 11, 9, {"2,1:A", "31,25:E", "2,50:C"}},                              // insert column 1
      {60, 3, 11, 9, {"1,1:A", "30,25:E", "1,50:C"}},                             // insert column 60
      {5, 25, 0, 0, {"1,1:A", "60,1:B", "30,25:E", "1,50:C", "60,50:D"}},         // neither
      {5, 25, 12, 0, {"1,1:A", "60,1:B", "30,25:E", "1,50:C", "60,50:D"}},        // row, then no
  };
  for (const Case& c : cases) {
    CommandBench b;
    b.puzzle.working.Set(1, 1, 'A');
    b.puzzle.working.Set(60, 1, 'B');
    b.puzzle.working.Set(1, 50, 'C');
    b.puzzle.working.Set(60, 50, 'D');
    b.puzzle.working.Set(30, 25, 'E');
    b.At(c.x, c.y);
    b.keys.PushText(c.what ? b.Letter(c.what) : "?");
    // The second key is queued only after a row or column answer, because InsertOrDelete does not
    // ask how for any other first key.
    if (c.what) b.keys.PushText(c.how ? b.Letter(c.how) : "?");
    InsertOrDelete(b.editor);
    const std::string label = std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                              std::to_string(c.what) + "/" + std::to_string(c.how);
    EXPECT_EQ(Filled(b.puzzle.working), c.after) << label;
    EXPECT_EQ(b.puzzle.modified, c.how != 0) << label;
    EXPECT_EQ(b.puzzle.cursorColumn, c.x) << label;
    EXPECT_EQ(b.puzzle.cursorRow, c.y) << label;
    EXPECT_TRUE(b.keys.Exhausted()) << label;
  }
}

TEST(TransposeGrid, MirrorsTheSquareAndSwapsTheEntryLists) {
  CommandBench b;
  // A 10 x 15 puzzle: across HAUS, MAUS, KATZE in row 1; down HAUT in column 1.
  b.Type(1, 1, {"HAUS#MAUS#KATZE", "A##############", "U", "T", "#", "", "", "", "",
                "##############X"});
  b.puzzle.working.Set(55, 3, 'Q');  // beyond the square
  b.puzzle.across = {{"HAUS", "Haus", false}, {"MAUS", "Maus", false}, {"KATZE", "Katze", false}};
  b.puzzle.down = {{"HAUT", "Haut", false}};
  const Grid before = b.puzzle.working;
  b.keys.PushText(b.Letter(1));
  TransposeGrid(b.editor);

  // Both loops end at 50: only the square can be mirrored, as columns 51 to 60 have no rows to go
  // to.
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridRows; ++x)
      ASSERT_EQ(b.puzzle.working.At(y, x), before.At(x, y)) << x << "," << y;
  EXPECT_EQ(b.puzzle.working.At(55, 3), 'Q');
  // MAUS began in column 6 of row 1, behind HAUS and a block, so it now begins in row 6 of column
  // 1.
  EXPECT_EQ(WordAt(b.puzzle, 1, 6, Direction::kDown), "MAUS");
  ASSERT_EQ(b.puzzle.across.size(), 1u);
  EXPECT_EQ(b.puzzle.across[0].definition, "Haut");
  ASSERT_EQ(b.puzzle.down.size(), 3u);
  // The swapped list follows the grid and not the alphabet: KATZE starts last, in row 11, and so
  // stands behind MAUS.
  EXPECT_EQ(b.puzzle.down[2].word, "KATZE");
  EXPECT_TRUE(b.puzzle.modified);

  b.puzzle.cursorColumn = 1;  // the extent of a 15 x 10 puzzle (and Q)
  b.puzzle.cursorRow = 1;
  // Q in column 55 would count towards the used columns. Without it the last used cell in either
  // direction is the X that went from (15,10) to (10,15).
  b.puzzle.working.Set(55, 3, ' ');
  b.puzzle.MarkExtentStale();
  UpdateExtent(b.puzzle);
  EXPECT_EQ(b.puzzle.usedRows, 15);
  EXPECT_EQ(b.puzzle.usedColumns, 10);
}

TEST(TransposeGrid, NoChangesNothing) {
  CommandBench b;
  b.Type(1, 1, {"AB"});
  // Key letter 2 is the No of AskYesNo, as 1 is the Yes in the test above.
  b.keys.PushText(b.Letter(2));
  TransposeGrid(b.editor);
  EXPECT_EQ(Filled(b.puzzle.working), (std::vector<std::string>{"1,1:A", "2,1:B"}));
  EXPECT_FALSE(b.puzzle.modified);
}

// A 3 x 3 block ABC/DEF/GHI at (2, 2).
struct BlockBench : CommandBench {
  BlockBench() {
    Type(2, 2, {"ABC", "DEF", "GHI"});
    At(2, 2);
  }
  // The numbers go in the order in which they are asked: height, width, destination row,
  // destination column. A refused number ends the command, so nothing may follow it.
  void Answer(int letter, const std::vector<std::string>& numbers) {
    keys.PushText(Letter(letter));
    if (letter == 7) DismissWarning();  // copied blocks must not overlap
    for (const std::string& n : numbers) keys.PushText(n + "\r");
  }
};

TEST(CopyOrMoveBlock, MoveMayOverlapItsSource) {
  BlockBench b;
  // The block goes from column 2 to column 3 of the same rows. The command copies the whole grid
  // before blanking the source, so the shared columns 3 and 4 still arrive with their old letters.
  b.Answer(8, {"3", "3", "2", "3"});
  CopyOrMoveBlock(b.editor);
  EXPECT_EQ(b.GridCells(1, 2, 6), "  ABC ");
  EXPECT_EQ(b.GridCells(1, 4, 6), "  GHI ");
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_EQ(b.Bells(), 0);
}

TEST(CopyOrMoveBlock, CopyLeavesTheSourceAndRefusesOverlap) {
  BlockBench b;
  // The destination covers columns 3 to 5 and rows 2 to 4; the source corner (4,2) lies in it,
  // which is enough for a refusal.
  b.Answer(7, {"3", "3", "2", "3"});
  CopyOrMoveBlock(b.editor);
  EXPECT_EQ(b.GridCells(1, 2, 6), " ABC  ");
  EXPECT_FALSE(b.puzzle.modified);
  EXPECT_EQ(b.Bells(), 2);  // the overlap warning, then the refusal

  // The last place where two rows of three cells fit: 50 - 2 + 1 = 49 and 60 - 3 + 1 = 58.
  b.Answer(7, {"2", "3", "49", "58"});
  CopyOrMoveBlock(b.editor);
  EXPECT_EQ(b.GridCells(2, 2, 3), "ABC");
  EXPECT_EQ(b.GridCells(58, 49, 3), "ABC");
  EXPECT_EQ(b.GridCells(58, 50, 3), "DEF");
  EXPECT_TRUE(b.puzzle.modified);
}

TEST(CopyOrMoveBlock, InvalidAnswersBeepAndChangeNothing) {
  const std::string twenty(20, '9');
  struct Case {
    int x, y;
    std::vector<std::string> numbers;  // the last one is refused
  } cases[] = {
      {2, 2, {"0"}},
      {2, 2, {"-1"}},
      {2, 2, {""}},
      {2, 2, {twenty}},
      {2, 2, {"abc"}},
      {2, 2, {"51"}},
      {2, 49, {"3"}},  // the source would reach past row 50
      {2, 2, {"3", "61"}},
      {59, 2, {"3", "3"}},  // past column 60
      {2, 2, {"3", "3", "49"}},
      {2, 2, {"3", "3", "0"}},
      {2, 2, {"3", "3", "10", "59"}},
      {2, 2, {"3", "3", "10", "-5"}},
  };
  for (const Case& c : cases) {
    BlockBench b;
    b.At(c.x, c.y);
    const Grid before = b.puzzle.working;
    // Moving is used because it has no warning of its own, so the single beep counted below comes
    // from the refused number. The limits depend on the answers before: from row 49 a height of at
    // most 50 - 49 + 1 = 2 is taken, and a block of height 3 may start no lower than row 48.
    b.Answer(8, c.numbers);
    CopyOrMoveBlock(b.editor);
    EXPECT_EQ(b.puzzle.working, before) << c.numbers.back();
    EXPECT_FALSE(b.puzzle.modified);
    EXPECT_EQ(b.Bells(), 1) << c.numbers.back();
    EXPECT_TRUE(b.keys.Exhausted()) << c.numbers.back();
    EXPECT_EQ(b.puzzle.messageLines, 0);
  }
}

TEST(CopyOrMoveBlock, OtherKeyEndsAtOnce) {
  BlockBench b;
  b.keys.PushText("X");
  CopyOrMoveBlock(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_FALSE(b.puzzle.modified);
}

// A file of five lines, the fourth shorter than the rectangle.
struct ImportBench : CommandBench {
  ImportBench() {
    files.AddFile("IMP.RTL",
                  "line one\r\nline two\r\nABCDEFGHIJKL\r\nabc\r\n#########X\r\n");
  }
};

TEST(ImportTextRegion, RectangleOfTheFileGoesToTheCursor) {
  ImportBench b;
  b.Type(20, 8, {"XXXXXXXXXXXX"});
  b.At(20, 7);
  b.keys.PushText("imp\r3\r9\r3\r2\r");
  ImportTextRegion(b.editor);
  EXPECT_EQ(b.GridCells(19, 7, 11), " BCDEFGHIJ ");
  // The old X cells under the rectangle are overwritten with the padding of the short line; the X
  // in column 29 lies just outside and stays.
  EXPECT_EQ(b.GridCells(19, 8, 11), " bc       X");  // short line: spaces
  EXPECT_EQ(b.GridCells(19, 9, 11), " ########X ");
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST(ImportTextRegion, MissingFileIsAskedAgainAndEmptyNameEnds) {
  ImportBench b;
  // A name that cannot be opened beeps and brings the question back; the second Enter is an empty
  // name, which ends the import without another beep.
  b.keys.PushText("nothere\r\r");
  ImportTextRegion(b.editor);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Filled(b.puzzle.working), std::vector<std::string>{});
  EXPECT_FALSE(b.puzzle.modified);
}

TEST(ImportTextRegion, InvalidNumbersChangeNothing) {
  const std::string twenty(20, '1');
  const std::vector<std::string> cases[] = {
      {"0"}, {"-2"}, {""}, {twenty}, {"45"},          // 7 + 45 - 1 > 50
      {"3", "42"},                                    // 20 + 42 - 1 > 60
      {"3", "9", "51"}, {"3", "9", "0"}, {"3", "9", "3", "61"}, {"3", "9", "3", "-1"},
  };
  for (const std::vector<std::string>& numbers : cases) {
    ImportBench b;
    b.At(20, 7);
    b.keys.PushText("IMP\r");
    for (const std::string& n : numbers) b.keys.PushText(n + "\r");
    ImportTextRegion(b.editor);
    EXPECT_EQ(Filled(b.puzzle.working), std::vector<std::string>{}) << numbers.back();
    EXPECT_EQ(b.Bells(), 1) << numbers.back();
    EXPECT_TRUE(b.keys.Exhausted()) << numbers.back();
  }
}

// A locked puzzle HAUS/A#B# whose solver has typed a wrong letter.
struct LockedImportBench : CommandBench {
  LockedImportBench() {
    Type(1, 1, {"HAUS", "A#B#"});
    LockPuzzle(puzzle);
    // Set after the lock, which has emptied the letter cells: a refused import below still shows
    // this row as X and three blanks.
    puzzle.working.Set(1, 1, 'X');
    files.AddFile("TRY.RTL", "H#uS\r\nRRR*\r\n");
  }
};

TEST(ImportTextRegion, LockedPuzzleTakesLettersIntoOpenCellsOnly) {
  LockedImportBench b;
  b.At(3, 2);  // the place plays no part
  b.keys.PushText("try\r");
  ImportTextRegion(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  // X was taken away; '#' and 'u' are no letters of the table; blocks stay.
  EXPECT_EQ(b.GridCells(1, 1, 4), "H  S");
  // The second file line is RRR*: the open cells 1 and 3 take their R, while the blocks in cells 2
  // and 4 keep their place.
  EXPECT_EQ(b.GridCells(1, 2, 4), "R#R#");
  EXPECT_TRUE(b.puzzle.locked);
  EXPECT_TRUE(b.puzzle.modified);
}

TEST(ImportTextRegion, LockedPuzzleRefusesScrambledFiles) {
  LockedImportBench b;
  b.files.AddFile("TRY.RTD", "@ABCD\r\n-\r\n");
  b.keys.PushText("try\r");
  b.DismissWarning();
  ImportTextRegion(b.editor);
  // The X is still there because the scramble check comes before the step that blanks the solver's
  // letters.
  EXPECT_EQ(b.GridCells(1, 1, 4), "X   ");
  EXPECT_FALSE(b.puzzle.modified);
  EXPECT_EQ(b.Bells(), 1);

  // A definitions file without a key line does not stand in the way.
  b.files.AddFile("TRY.RTD", "-\r\nHAUS=Haus\r\n");
  b.keys.PushText("try\r");
  ImportTextRegion(b.editor);
  EXPECT_EQ(b.GridCells(1, 1, 4), "H  S");
}

TEST(ChooseTopRow, AsksUntilARowFrom1To26) {
  CommandBench b;
  b.At(4, 3);
  // Five answers are refused, among them an empty one and a number of twenty digits. The upper
  // limit is 50 - 25 + 1 = 26, the last row that still leaves a full window below it.
  b.keys.PushText("0\r27\r-3\r\r" + std::string(20, '2') + "\r26\r");
  ChooseTopRow(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(b.puzzle.topRow, 25);
  EXPECT_EQ(b.puzzle.cursorRow, 26);  // pulled into the window
  EXPECT_EQ(b.puzzle.cursorColumn, 4);

  b.At(4, 40);
  b.keys.PushText("1\r");
  ChooseTopRow(b.editor);
  EXPECT_EQ(b.puzzle.topRow, 0);
  // With rows 1 to 25 shown, the cursor from row 40 is pulled up to the last of them.
  EXPECT_EQ(b.puzzle.cursorRow, 25);
}

TEST(SwitchWideView, LimitsTheCursorToThirtyColumns) {
  CommandBench b;
  b.At(45, 3);
  SwitchWideView(b.editor);
  EXPECT_TRUE(b.puzzle.wideView);
  EXPECT_EQ(b.puzzle.columnLimit, 30);
  EXPECT_EQ(b.puzzle.cursorColumn, 30);
  SwitchWideView(b.editor);
  EXPECT_FALSE(b.puzzle.wideView);
  EXPECT_EQ(b.puzzle.columnLimit, 60);
  // Going back raises the limit to 60, but the old column 45 is not remembered.
  EXPECT_EQ(b.puzzle.cursorColumn, 30);
}

}  // namespace
}  // namespace editor
