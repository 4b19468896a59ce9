#include "lattice/editor/fill_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

struct FillCommandBench : testing_support::EditorBench {
  explicit FillCommandBench(std::initializer_list<std::string_view> words) {
    words::WordList& list = state.wordList;
    list.BeginEdit();
    for (std::string_view w : words) list.AddWord(w, false, 2, 40, state.letters);
    list.EndEdit(state.letters);
    list.rows = list.columns = 4;
  }
  std::string Row(int y) const {
    std::string row;
    for (int x = 1; x <= 4; ++x) row.push_back(static_cast<char>(puzzle.working.At(x, y)));
    return row;
  }
};

TEST(RunAutomaticFill, AnsweredQuestionsFillAFourByFourPuzzleAndKeepIt) {
  FillCommandBench b({"ABCD"});
  // New settings, not automatic, start cell, direction, minimum length and
  // start letter by Enter, no pattern, no completion, attempts by Enter;
  // then a key after the new score and yes to keep the grid.
  b.keys.PushText("JN\r\r\r\rNN\r");
  b.keys.PushText(" J");
  RunAutomaticFill(b.editor, true);
  const bool across = b.Row(1) == "ABCD";
  const bool down = b.Row(1) == "A   " && b.Row(4) == "D   ";
  EXPECT_TRUE(across || down) << b.Row(1);
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_EQ(b.state.fillSettings.startRow, 1);
  EXPECT_EQ(b.state.fillSettings.attempts, 0);
  EXPECT_EQ(b.Panel(20), "") << "status lines cleared";
}

TEST(RunAutomaticFill, NoToKeepingRestoresTheStartingGrid) {
  FillCommandBench b({"ABCD"});
  b.Type(1, 3, {"XY"});
  // Without blocks there is no completion question.
  b.keys.PushText("JN1,3\r\r\r\rN\r");
  b.keys.PushText(" N");
  RunAutomaticFill(b.editor, false);
  EXPECT_EQ(b.Row(3), "XY  ");
  EXPECT_EQ(b.Row(1), "    ");
  EXPECT_FALSE(b.puzzle.modified);
  EXPECT_EQ(b.state.fillSettings.startColumn, 3);
}

TEST(RunAutomaticFill, AnInvalidStartCellIsAskedAgain) {
  FillCommandBench b({"ABCD"});
  const int bells = b.Bells();
  b.keys.PushText("JN3\r0,5\r2,2\r\r\r\rNN\r");
  // No word fits the start cell: message 160 and a key, then the fill goes
  // on from the first cell.
  b.keys.PushText("  J");
  RunAutomaticFill(b.editor, true);
  EXPECT_EQ(b.state.fillSettings.startRow, 2);
  EXPECT_EQ(b.state.fillSettings.startColumn, 2);
  EXPECT_GE(b.Bells() - bells, 2);
}

TEST(RunAutomaticFill, TheStopKeysShowWhileItRuns) {
  FillCommandBench b({"ABCD"});
  std::vector<std::string> panel;
  b.keys.SetBeforeRead([&] { panel.push_back(b.Panel(24)); });
  // Start cell 2,2, where no word fits: message 160 comes during the run.
  b.keys.PushText("JN2,2\r\r\r\rNN\r");
  b.keys.PushText("  J");
  RunAutomaticFill(b.editor, true);
  ASSERT_EQ(panel.size(), 15u);
  EXPECT_EQ(panel[11], "") << "not while asking";
  EXPECT_EQ(panel[12], b.Message(238)) << "at message 160";
  EXPECT_EQ(b.Panel(24), "");
}

TEST(RunAutomaticFill, AutomaticModeEndsAndOffersTheBestGrid) {
  FillCommandBench b({"ABCD", "AXYD"});
  // New settings, automatic, no pattern, no completion; take the best grid.
  b.keys.PushText("JJNN");
  b.keys.PushText("J");
  RunAutomaticFill(b.editor, true);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(b.Row(1).substr(0, 1), "A");
  EXPECT_TRUE(b.puzzle.modified);
}

TEST(RunAutomaticFill, AnEmptyWordListIsRefused) {
  FillCommandBench b({});
  b.keys.PushText(" ");
  RunAutomaticFill(b.editor, true);
  EXPECT_EQ(b.Row(1), "    ");
  EXPECT_FALSE(b.puzzle.modified);
}

}  // namespace
}  // namespace editor
