#include "lattice/editor/complete_fill_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lattice/editor/editor_loop.h"
#include "lattice/editor/fill_command_test_support.h"
#include "lattice/editor/recovery.h"
#include "platform/keyboard.h"

namespace editor {
namespace {

// The 4 x 4 ring of four slots around a block square: its corners are the
// first and last letters of the words.
struct RingBench : testing_support::CommandBench {
  explicit RingBench(std::initializer_list<std::string_view> words) : CommandBench(words, 4) {
    Type(1, 2, {" ++ ", " ++ "});
  }
};

TEST(CompleteFillCommand, FillsThePatternAndClearsTheStatusLines) {
  RingBench b({"ABCD", "AXYD", "DEFG", "DKLG"});
  RunCompleteFillCommand(b.editor);
  EXPECT_EQ(b.puzzle.working.At(1, 1), 'A');
  EXPECT_EQ(b.puzzle.working.At(4, 4), 'G');
  EXPECT_EQ(b.puzzle.working.At(2, 2), '+');
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_TRUE(b.shown.empty()) << "no question after a fill";
  for (int line = 20; line <= 22; ++line) EXPECT_EQ(b.Panel(line), "") << line;
}

TEST(CompleteFillCommand, SaysWhenNoFillExistsAndKeepsTheGrid) {
  RingBench b({"ABCD", "DEFG"});
  const puzzle::Grid before = b.puzzle.working;
  const int bells = b.Bells();
  b.keys.PushText(" ");
  RunCompleteFillCommand(b.editor);
  ASSERT_EQ(b.shown.size(), 1u);
  EXPECT_EQ(b.shown[0], b.Message(230));
  EXPECT_GT(b.Bells(), bells);
  EXPECT_EQ(b.puzzle.working, before);
  EXPECT_FALSE(b.puzzle.modified);
}

TEST(CompleteFillCommand, AStoppedFillOffersTheGridItReachedOrTheOneBefore) {
  for (const bool keep : {true, false}) {
    RingBench b({"ABCD", "AXYD", "DEFG", "DKLG"});
    b.Type(1, 1, {"A"});
    b.keys.PushText(keep ? "J" : "N");
    fill::CompleteFillOptions tooLittleMemory;
    tooLittleMemory.memoryBudgetBytes = 1;
    RunCompleteFillCommand(b.editor, tooLittleMemory);
    ASSERT_EQ(b.shown.size(), 1u);
    EXPECT_EQ(b.shown[0], b.Message(194));
    EXPECT_EQ(b.puzzle.modified, keep);
    EXPECT_EQ(b.Row(1, 4), "A   ");
  }
}

// Given words stay though the list lacks them, and the box names them;
// with the einmal flag a word given twice leaves no fill and is named.
TEST(CompleteFillCommand, NamesGivenWordsOutsideTheListAndWordsGivenTwice) {
  RingBench b({"WOOD", "ZOOM", "DRUM"});
  b.Type(1, 1, {"WXYZ"});
  b.keys.PushText(" ");
  RunCompleteFillCommand(b.editor);
  EXPECT_EQ(b.Row(4, 4), "DRUM");
  EXPECT_EQ(b.Row(1, 4), "WXYZ");
  b.console.messageText = "WXYZ";
  ASSERT_EQ(b.shown.size(), 1u);
  EXPECT_EQ(b.shown[0], b.Message(236));

  RingBench twice({"ABBA", "AXYA"});
  twice.state.wordList.einmal = true;
  twice.Type(1, 1, {"ABBA"});
  twice.Type(1, 4, {"ABBA"});
  twice.keys.PushText(" ");
  RunCompleteFillCommand(twice.editor);
  EXPECT_EQ(twice.Row(2, 4), " ++ ") << "no fill";
  twice.console.messageText = "ABBA";
  ASSERT_EQ(twice.shown.size(), 1u);
  EXPECT_EQ(twice.shown[0], twice.Message(237));
}

TEST(CompleteFillCommand, F2InTheEditorFillsAndALockedPuzzleRefusesIt) {
  for (const bool locked : {false, true}) {
    RingBench b({"ABCD", "AXYD", "DEFG", "DKLG"});
    b.puzzle.locked = locked;
    b.keys.PushExtended(platform::scan::F2);
    if (locked) b.keys.PushText(" ");
    b.keys.PushKey(27);
    if (!locked) b.keys.PushText("J");
    EditorLoop(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_EQ(b.puzzle.working.At(4, 4) == 'G', !locked);
    const bool refused =
        std::find(b.shown.begin(), b.shown.end(), b.Message(165)) != b.shown.end();
    EXPECT_EQ(refused, locked);
  }
}

// A fill taken without a question is the user's at once: a session that
// ends at the notice after it keeps the filled grid, though the puzzle was
// saved before.
TEST(CompleteFillCommand, ASessionEndAtTheNoticeAfterAFillKeepsTheFill) {
  RingBench b({"WOOD", "ZOOM", "DRUM"});
  b.Type(1, 1, {"WXYZ"});
  const RecoveryOnSessionEnd recovery(b.editor);
  b.keys.PushSessionEnd();
  b.keys.PushText(" ");
  RunCompleteFillCommand(b.editor);
  ASSERT_EQ(b.Row(4, 4), "DRUM");
  EXPECT_EQ(b.files.Content("RECOVER1.RTL").value_or("<none>").substr(0, 6), "WXYZ\r\n");
  EXPECT_EQ(b.files.Content("RECOVER1.RTL"), b.files.Content(WriteRecoveryPair(b.editor).gridName));
}

}  // namespace
}  // namespace editor
