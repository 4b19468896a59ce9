/*
 * Checks on a bare EditorState, with no screen or keys, when the used extent is counted again and
 * what clearing resets.
 */
#include "lattice/editor/editor_state.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

class EditorStateTest : public ::testing::Test {
 protected:
  // Must stand before s, which is constructed from it: members are initialised in declaration
  // order.
  config::LetterTable letters = config::CapitalLetterTable();
  EditorState s{letters};
};

TEST_F(EditorStateTest, ExtentIsRecomputedOnlyWhenStaleOrLeftByTheCursor) {
  s.working.Set(2, 3, 'A');
  UpdateExtent(s);
  EXPECT_EQ(s.usedRows, 3);
  EXPECT_EQ(s.usedColumns, 2);
  // Writing through Set does not mark the extent stale, so the new cell goes unnoticed until the
  // cursor passes row 3 or column 2.
  s.working.Set(5, 5, 'B');
  UpdateExtent(s);  // the cursor at (1, 1) lies inside: kept
  EXPECT_EQ(s.usedRows, 3);
  s.cursorColumn = 5;
  s.cursorRow = 5;
  UpdateExtent(s);
  EXPECT_EQ(s.usedRows, 5);
  EXPECT_EQ(s.usedColumns, 5);
}

TEST_F(EditorStateTest, ClearGridResetsThePuzzleButKeepsTheFileName) {
  s.working.Set(1, 1, 'A');
  s.working.Set(2, 1, 'B');
  s.down.push_back({"A", "x"});
  s.fileName = "T.RTL";
  LockPuzzle(s);
  s.lockWord = "KEY";
  s.cursorColumn = 9;
  s.topRow = 25;
  s.wideView = true;
  s.columnLimit = kWideColumnLimit;
  s.modified = true;
  ClearGrid(s);
  EXPECT_EQ(s.working, Grid());
  EXPECT_EQ(s.solution, Grid());
  EXPECT_TRUE(s.down.empty());
  EXPECT_FALSE(s.locked || s.wideView || s.modified);
  EXPECT_EQ(s.lockWord, "");
  EXPECT_EQ(s.cursorColumn, 1);
  EXPECT_EQ(s.topRow, 0);
  EXPECT_EQ(s.columnLimit, kGridColumns);
  EXPECT_EQ(s.fileName, "T.RTL");
}

}  // namespace
}  // namespace editor
