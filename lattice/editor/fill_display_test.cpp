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

}  // namespace
}  // namespace editor
