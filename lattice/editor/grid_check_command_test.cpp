/*
 * Types small grids into a bench, queues the keys that the message boxes will take, and compares
 * the boxes, the bells and the result of the check. The keys must be queued before CheckGrid runs,
 * since it waits inside the call. A key left over means that a box fewer than expected was shown.
 */
#include "lattice/editor/grid_check_command.h"

#include <gtest/gtest.h>

#include "lattice/editor/fill_command_test_support.h"

namespace editor {
namespace {

using testing_support::CommandBench;

TEST(PerMilleText, OneDecimalCutWithALeadingZero) {
  EXPECT_EQ(PerMilleText(37, 100), "37.0");
  EXPECT_EQ(PerMilleText(0, 100), "0.0");
  EXPECT_EQ(PerMilleText(1, 300), "0.3");
  // 2000 / 3 is 666, shown as 66.6; rounding would give 66.7.
  EXPECT_EQ(PerMilleText(2, 3), "66.6");
  EXPECT_EQ(PerMilleText(4, 4), "100.0");
  EXPECT_EQ(PerMilleText(0, 0), "0.0");
}

// Each finding on a small grid: the texts of the message box, one per key.
TEST(CheckGrid, ReportsEachFinding) {
  struct Report {
    const char* word;  // empty: the message alone
    int message;
  };
  // The words of a grid are read in both directions. "AB" over "C" also holds AC downwards, which
  // is the word reported as missing from the list. "AB", "A", "AB", "A", "AB" holds AAAAA
  // downwards and AB three times across, which gives two findings with einmal on and none with it
  // off.
  const struct Case {
    const char* name;
    std::initializer_list<std::string_view> words;
    bool einmal;
    std::initializer_list<std::string_view> grid;
    std::vector<Report> reports;
  } cases[] = {
      {"a lone word crosses nothing", {"OHR"}, true, {"OHR"}, {{"OHR", 139}}},
      {"a word not in the list", {"AB"}, true, {"AB", "C"}, {{"AC", 44}}},
      {"parallel words touch",
       {"ABC", "DEF", "BD", "CE"},
       true,
       {"ABC", " DEF"},
       {{"ABC", 138}, {"BD", 138}}},
      {"a word three times", {"AB", "AAAAA"}, true, {"AB", "A", "AB", "A", "AB"},
       {{"AB", 140}, {"AB", 140}}},
      {"three times without einmal", {"AB", "AAAAA"}, false, {"AB", "A", "AB", "A", "AB"}, {}},
      {"a letter below the puzzle size",
       {"AB", "AC"},
       true,
       {"AB", "C", "", "", "", "", "", "", "", "", "", "X"},
       {{"", 137}}},
      {"a letter right of the puzzle size",
       {"AB", "AC"},
       true,
       {"AB", "C         X"},
       {{"", 137}}},
      {"two clusters", {"AB", "AC"}, false, {"AB", "C", "", "    AB", "    C"}, {{"", 136}}},
      {"no letter", {"AB"}, true, {}, {{"", 135}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CommandBench b(k.words, 10);
    // Set after the bench has built its list, so that the same words can be checked with and
    // without the flag.
    b.state.wordList.einmal = k.einmal;
    b.Type(1, 1, k.grid);
    for (std::size_t i = 0; i < k.reports.size(); ++i) b.keys.PushText(" ");
    if (k.reports.empty()) b.keys.PushText(" ");  // the statistics
    const bool passed = CheckGrid(b.editor, false);
    // The grid passes just when no finding is expected.
    EXPECT_EQ(passed, k.reports.empty());
    EXPECT_TRUE(b.keys.Exhausted());
    // The box then held the statistics, whose text has its own tests below.
    if (k.reports.empty()) continue;
    ASSERT_EQ(b.shown.size(), k.reports.size());
    for (std::size_t i = 0; i < k.reports.size(); ++i)
      EXPECT_EQ(b.shown[i], b.Report(k.reports[i].word, k.reports[i].message)) << i;
    EXPECT_EQ(b.Bells(), static_cast<int>(k.reports.size()));
    EXPECT_EQ(b.puzzle.messageLines, 0) << "the box is closed";
  }
}

TEST(CheckGrid, TheAbortLetterEndsTheCheckAtTheFinding) {
  CommandBench b({"AB", "AAAAA"}, 10);
  // Besides the repeated AB, the grid holds a detached OHR that is not in the list, so there is
  // more to report after the first finding.
  b.Type(1, 1, {"AB", "A", "AB", "A", "AB", "", "", "OHR"});
  b.keys.PushKey(27);
  // Esc at the first AB: the second finding for AB and those for OHR are not shown.
  EXPECT_FALSE(CheckGrid(b.editor, false));
  EXPECT_EQ(b.shown, std::vector<std::string>{b.Report("AB", 140)});
}

TEST(CheckGrid, UseCountersCountTheWordsOfTheGrid) {
  CommandBench b({"AB", "AAAAA", "XY"}, 10);
  b.state.wordList.einmal = false;
  b.Type(1, 1, {"AB", "A", "AB", "A", "AB"});
  b.keys.PushText(" ");
  // A leftover count on the first entry, AAAAA. The check has to count afresh: the result is 1,
  // neither 7 nor 8.
  b.state.wordList.First()->use = 7;
  EXPECT_TRUE(CheckGrid(b.editor, true));
  EXPECT_TRUE(b.shown.empty()) << "no statistics before an insertion";
  std::string uses;
  for (words::WordEntry* w = b.state.wordList.First(); w != nullptr; w = w->next)
    uses += std::string(w->Word()) + "=" + std::to_string(w->use) + " ";
  EXPECT_EQ(uses, "AAAAA=1 AB=3 XY=0 ");
}

TEST(CheckGrid, AValidGridShowsTheStatisticsWithTheScore) {
  CommandBench b({"AB", "AC"}, 10);
  b.state.wordList.SetAllWeights(2);
  // Two rows of two columns make 4 cells: three letters (75.0%) and one blank (25.0%). The words
  // are AB across and AC down.
  b.Type(1, 1, {"AB", "C"});
  b.keys.PushText(" ");
  EXPECT_TRUE(CheckGrid(b.editor, false));
  EXPECT_EQ(b.console.messageText,
            b.Message(207) + "2, " + b.Message(198) + "4, " + b.Message(199) + "3 (75.0%), " +
                b.Message(200) + "1 (25.0%), " + b.Message(201) + "0 (0.0%). " + b.Message(134) +
                "6");
  EXPECT_EQ(b.Bells(), 1);
}

TEST(CheckGrid, BlockCellsShowOnlyTheStatisticsWithoutScore) {
  CommandBench b({"AB"}, 10);
  // Two rows of four columns make 8 cells: the letters O, H, R and X, three blanks and one block.
  // 3 of 8 is 375 per mille, shown as 37.5. The two words are OHR across and OX down.
  b.Type(1, 1, {"OHR#", "X"});  // neither word is in the list
  b.keys.PushText(" ");
  EXPECT_TRUE(CheckGrid(b.editor, false));
  EXPECT_EQ(b.shown.size(), 1u);
  EXPECT_EQ(b.console.messageText,
            b.Message(207) + "2, " + b.Message(198) + "8, " + b.Message(199) + "4 (50.0%), " +
                b.Message(200) + "3 (37.5%), " + b.Message(201) + "1 (12.5%)");
}

// Labels missing from the message file stay empty; the line of the check
// before is not taken for them, so the line stays the same check after check.
TEST(CheckGrid, StatisticsWithoutTheirLabelsInTheMessageFile) {
  CommandBench b({"AB", "AC"}, 10);
  b.files.AddFile("SHORT.HLP", lattice::testing::TestMessageFile());
  ASSERT_EQ(console::LoadMessageFile(b.console, b.files, "SHORT.HLP", ""), 0);
  b.state.wordList.SetAllWeights(2);
  b.Type(1, 1, {"AB", "C"});
  // The second round is the one that matters: the buffer then still holds the statistics line of
  // the first.
  for (int check = 1; check <= 2; ++check) {
    b.keys.PushText(" ");
    EXPECT_TRUE(CheckGrid(b.editor, false));
    EXPECT_EQ(b.console.messageText, "2, 4, 3 (75.0%), 1 (25.0%), 0 (0.0%). 6") << check;
  }
}

TEST(CheckGrid, WithoutAWordListItSaysWhy) {
  CommandBench b({}, 10);
  b.Type(1, 1, {"AB", "C"});
  b.keys.PushText(" ");
  EXPECT_FALSE(CheckGrid(b.editor, false));
  // Ready() gives the number of the message that explains the failure, and that message is the
  // only finding.
  EXPECT_EQ(b.shown, std::vector<std::string>{b.Message(b.state.wordList.Ready())});
}

}  // namespace
}  // namespace editor
