/*
 * Checks the abort question and the time limit of the fill display with queued keys and a clock
 * moved by hand.
 */
#include "lattice/editor/fill_display.h"

#include <gtest/gtest.h>

#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

TEST(ConfirmAbort, AsksInTheMessageBox) {
  testing_support::EditorBench b;
  b.keys.PushText("J");
  EXPECT_TRUE(ConfirmAbort(b.editor));
  b.keys.PushText("N");
  EXPECT_FALSE(ConfirmAbort(b.editor));
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST(EditorFillDisplay, StopsWithoutAQuestionWhenItsTimeIsUp) {
  testing_support::EditorBench b;
  EditorFillDisplay display(b.editor);
  // No time has passed since the constructor, so nothing is due yet.
  EXPECT_FALSE(display.AbortRequested());
  display.StopAfter(1000);
  b.clock.Advance(900);
  EXPECT_FALSE(display.AbortRequested());
  // Now exactly 1000 ms have passed; reaching the limit is enough.
  b.clock.Advance(100);
  EXPECT_TRUE(display.AbortRequested());
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(b.keys.ReadsPastEnd(), 0) << "no question";
}

}  // namespace
}  // namespace editor
