/*
 * Runs InsertBestWord on small typed grids and checks the rows, the box text and the modified
 * flag. The fixture offers three words that can cross the same valid puzzle, so letter weights and
 * search order decide between them. The plain tests cover runs that insert nothing.
 */
#include "lattice/editor/best_word_command.h"

#include <gtest/gtest.h>

#include "lattice/editor/fill_command_test_support.h"

namespace editor {
namespace {

using testing_support::CommandBench;

// A valid puzzle: ABCDE across, CXY down from its C. Letters beside X
// and Y take no crossing; A, E and Y do.
struct BestWordTest : ::testing::Test {
  explicit BestWordTest(std::initializer_list<std::string_view> more = {"AQQ", "ERR", "YMM"}) {
    b.Type(1, 1, {"ABCDE", "  X", "  Y"});
    b.state.wordList.BeginEdit();
    for (std::string_view w : more) b.state.wordList.AddWord(w, false, 2, 40, b.state.letters);
    b.state.wordList.EndEdit(b.state.letters);
    // Answers the key wait that ends InsertBestWord.
    b.keys.PushText(" ");
  }
  std::vector<std::string> Rows() const {
    return {b.Row(1, 6), b.Row(2, 6), b.Row(3, 6), b.Row(4, 6)};
  }
  CommandBench b{{"ABCDE", "CXY"}, 6};
};

TEST_F(BestWordTest, TheHighestScoreWins) {
  // Seven cells at 1 and two new R at 3 make 13; AQQ or YMM would reach 9.
  b.state.wordList.SetLetterWeights("R=3", b.state.letters);
  InsertBestWord(b.editor);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ABCDE ", "  X R ", "  Y R ", "      "}))
      << "ERR down from E";
  EXPECT_EQ(b.shown.back(), b.Message(161) + "13, ERR");
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST_F(BestWordTest, OfEqualScoresTheFirstFoundWins) {
  // Each candidate adds two cells to the seven, so all score 9 and the search order decides.
  InsertBestWord(b.editor);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ABCDE ", "Q X   ", "Q Y   ", "      "}));
  EXPECT_EQ(b.shown.back(), b.Message(161) + "9, AQQ");
}

TEST(BestWord, AllWeightsZeroInsertNothing) {
  CommandBench b({"AB", "AC", "BXY"}, 6);
  b.Type(1, 1, {"AB", "C"});
  b.state.wordList.SetAllWeights(0);
  b.keys.PushText(" ");
  InsertBestWord(b.editor);
  EXPECT_EQ(b.Row(1, 6), "AB    ");
  EXPECT_EQ(b.Row(2, 6), "C     ");
  EXPECT_EQ(b.shown.back(), b.Message(77));
  EXPECT_FALSE(b.puzzle.modified);
}

TEST(BestWord, AnInvalidGridInsertsNothing) {
  CommandBench b({"AB", "BXY"}, 6);
  b.Type(1, 1, {"AB"});
  b.keys.PushText(" ");
  InsertBestWord(b.editor);
  // Comparing the whole list shows that the command ended at the grid check, before its own box
  // texts.
  EXPECT_EQ(b.shown, std::vector<std::string>{b.Report("AB", 139)});
  EXPECT_EQ(b.Row(2, 6), "      ");
}

}  // namespace
}  // namespace editor
