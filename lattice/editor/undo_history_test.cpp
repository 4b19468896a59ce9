/*
 * Runs the undo history against a real editor state. The fixture's helper wraps a change in Before
 * and After as an editor command would, and the tests then check the step count and what Undo puts
 * back. One test calls the two halves by hand to place an Undo between them.
 */
#include "lattice/editor/undo_history.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

class UndoHistoryTest : public ::testing::Test {
 protected:
  // One command: `change` on the puzzle between Before and After.
  template <typename Change>
  void Command(Change change, bool fresh = false) {
    history.Before(s);
    change();
    history.After(s, fresh);
  }

  config::LetterTable letters = config::CapitalLetterTable();
  // Declared after the letter table because members are initialised in that order and the state is
  // built from it.
  EditorState s{letters};
  UndoHistory history;
};

TEST_F(UndoHistoryTest, CommandsThatChangeNothingLeaveNoStep) {
  Command([&] { s.cursorColumn = 5; });
  // The list ends with its old contents, and the comparison goes by contents.
  Command([&] { s.across.push_back({"AB", "x"}); s.across.pop_back(); });
  Command([&] { s.across = {}; s.modified = true; });
  EXPECT_EQ(history.Steps(), 0u);
  EXPECT_FALSE(history.Undo(s));
}

TEST_F(UndoHistoryTest, UndoGoesBackStepByStepWithTheCursor) {
  s.across.push_back({"AB", "Anfang"});
  s.cursorColumn = 3;
  s.cursorRow = 2;
  Command([&] { s.working.Set(3, 2, 'A'); s.cursorColumn = 4; });
  Command([&] { s.across[0].definition = "neu"; s.down.push_back({"A", "d"}); });
  Command([&] {
    puzzle::LockPuzzle(s);
    s.lockWord = "KEY";
  });
  ASSERT_EQ(history.Steps(), 3u);

  // Cleared so that the later check shows Undo itself setting the flag.
  s.modified = false;
  ASSERT_TRUE(history.Undo(s));
  EXPECT_FALSE(s.locked);
  EXPECT_EQ(s.lockWord, "");
  EXPECT_EQ(s.working.At(3, 2), 'A');
  EXPECT_TRUE(s.modified);
  EXPECT_EQ(s.usedColumns, -1);  // the extent is computed anew

  ASSERT_TRUE(history.Undo(s));
  EXPECT_EQ(s.across[0].definition, "Anfang");
  EXPECT_TRUE(s.down.empty());

  ASSERT_TRUE(history.Undo(s));
  EXPECT_EQ(s.working, Grid());
  EXPECT_EQ(s.cursorColumn, 3);
  EXPECT_EQ(s.cursorRow, 2);
  EXPECT_FALSE(history.Undo(s));
}

TEST_F(UndoHistoryTest, TheOldestStepsGoBeyondTheCapacity) {
  // With 205 keys, the snapshots taken before i = 0 to 4 are dropped. The oldest one left precedes
  // i = 5 and already holds columns 1 to 5 of row 1, while column 6 is still blank.
  for (int i = 0; i < static_cast<int>(kUndoSteps) + 5; ++i)
    Command([&] { s.working.Set(1 + i % 60, 1 + i / 60, 'A'); });
  EXPECT_EQ(history.Steps(), kUndoSteps);
  while (history.Undo(s)) {
  }
  // The first five keys stay: their steps were dropped.
  EXPECT_EQ(s.working.At(5, 1), 'A');
  EXPECT_EQ(s.working.At(6, 1), ' ');
}

TEST_F(UndoHistoryTest, AFreshPuzzleEndsTheHistoryButAFailedLoadDoesNot) {
  Command([&] { s.working.Set(1, 1, 'A'); });
  // The fresh flag is set but the puzzle is equal, so After returns before it would clear the
  // steps.
  Command([] {}, true);  // a load that was cancelled
  EXPECT_EQ(history.Steps(), 1u);
  Command([&] { s.working.Set(1, 1, 'B'); }, true);
  EXPECT_EQ(history.Steps(), 0u);
}

TEST_F(UndoHistoryTest, UndoDuringACommandDropsWhatBeforeNoted) {
  Command([&] { s.working.Set(1, 1, 'A'); });
  history.Before(s);
  // Undo discards the pending snapshot, so the After below finds nothing to compare.
  ASSERT_TRUE(history.Undo(s));
  history.After(s, false);  // the undo itself is no step
  EXPECT_EQ(history.Steps(), 0u);
  EXPECT_EQ(s.working.At(1, 1), ' ');
}

TEST_F(UndoHistoryTest, TheCursorStaysInsideTheWideView) {
  s.cursorColumn = 50;
  Command([&] { s.working.Set(50, 1, 'A'); });
  // The limit is lowered after the snapshot recorded column 50, so Undo has to clamp it.
  s.columnLimit = kWideColumnLimit;
  ASSERT_TRUE(history.Undo(s));
  EXPECT_EQ(s.cursorColumn, kWideColumnLimit);
}

}  // namespace
}  // namespace editor
