#include "lattice/fill/grid_check.h"

#include <gtest/gtest.h>

#include "lattice/fill/fill_test_support.h"

namespace fill {
namespace {

using testing_support::FillBench;

// Every finding in the order it is shown, also those after the one where
// the user may stop the showing.
TEST(CheckGrid, ReturnsEveryFindingInOrder) {
  FillBench b({"AB", "AAAAA"});
  b.SetGrid({"AB", "A", "AB", "A", "AB", "", "", "OHR"});
  const GridCheck check = CheckGrid(b.context, 8, 3, false);
  EXPECT_FALSE(check.passed);
  EXPECT_EQ(check.findings, (std::vector<GridFinding>{{"AB", msg::kStandsTwice},
                                                      {"AB", msg::kStandsTwice},
                                                      {"OHR", msg::kNotInList},
                                                      {"OHR", msg::kCrossesNothing}}));
  EXPECT_FALSE(check.statistics);
  EXPECT_EQ(b.Entry("AB")->use, 3);
}

TEST(CheckGrid, StatisticsOfTheUsedExtent) {
  FillBench b({"AB", "AC"});
  b.list.SetAllWeights(2);
  b.SetGrid({"AB", "C"});
  GridCheck check = CheckGrid(b.context, 2, 2, false);
  EXPECT_TRUE(check.passed);
  EXPECT_TRUE(check.findings.empty());
  ASSERT_TRUE(check.statistics);
  GridStatistics n = *check.statistics;
  EXPECT_EQ(std::vector<long>({n.words, n.cells, n.letters, n.blanks, n.other}),
            std::vector<long>({2, 4, 3, 1, 0}));
  EXPECT_EQ(n.score, 6);
  EXPECT_FALSE(CheckGrid(b.context, 2, 2, true).statistics) << "none for an insertion";

  // Block cells: the statistics alone, without score, whatever the words.
  b.SetGrid({"OHR#", "X"});
  check = CheckGrid(b.context, 2, 4, false);
  EXPECT_TRUE(check.passed);
  EXPECT_TRUE(check.findings.empty());
  ASSERT_TRUE(check.statistics);
  n = *check.statistics;
  EXPECT_EQ(std::vector<long>({n.words, n.cells, n.letters, n.blanks, n.other}),
            std::vector<long>({2, 8, 4, 3, 1}));
  EXPECT_FALSE(n.score);
  // Before an insertion they are checked like any other.
  check = CheckGrid(b.context, 2, 4, true);
  EXPECT_FALSE(check.passed);
  EXPECT_EQ(check.findings.front(), (GridFinding{"OHR", msg::kNotInList}));
}

TEST(FinalCheck, WordsMustBeListedAndClosedAtBothEnds) {
  FillBench b({"ABC", "AXE"}, 5, 5);
  b.SetGrid({"ABC+", "X", "E", "+"});
  EXPECT_TRUE(FinalCheck(b.context));
  b.SetGrid({"ABC", "X", "E", "+"});
  EXPECT_FALSE(FinalCheck(b.context)) << "open after ABC";
  b.SetGrid({"ABC+", "X", "E"});
  EXPECT_FALSE(FinalCheck(b.context)) << "open after AXE";
  b.SetGrid({"ABCD", "X", "E", "+"});
  EXPECT_FALSE(FinalCheck(b.context)) << "ABCD is not in the list";
  b.SetGrid({"    +", "    A", "    B", "    C"});
  b.grid.Set(5, 5, 'D');
  EXPECT_FALSE(FinalCheck(b.context));
  b.grid.Set(5, 5, ' ');
  EXPECT_FALSE(FinalCheck(b.context)) << "a blank after it inside the size";
}


// lattice-fill checks a grid of variant F by the list alone.
TEST(FinalCheck, VariantFChecksOnlyTheList) {
  FillBench b({"ABC", "AXE"}, 5, 5);
  b.context.variant = Variant::kF;
  b.SetGrid({"ABC", "X", "E"});
  EXPECT_TRUE(FinalCheck(b.context));
  b.SetGrid({"ABCD", "X", "E"});
  EXPECT_FALSE(FinalCheck(b.context));
}

// With the einmal flag a word stands once in a puzzle, also a word that
// formed by crossings; without it the repeat passes.
TEST(FinalCheck, ARepeatedWordFailsWithTheEinmalFlag) {
  FillBench b({"AB", "ABC", "BA"}, 5, 5);
  b.SetGrid({"ABC+", "B+", "+AB+", " +"});
  ASSERT_TRUE(b.list.einmal);
  EXPECT_FALSE(FinalCheck(b.context)) << "AB across in row 3 and down in column 1";
  b.list.einmal = false;
  EXPECT_TRUE(FinalCheck(b.context));
}

}  // namespace
}  // namespace fill
