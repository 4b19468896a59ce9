#include "lattice/fill/best_word.h"

#include <gtest/gtest.h>

#include "lattice/fill/fill_test_support.h"

namespace fill {
namespace {

using testing_support::FillBench;

// ABCDE across, CXY down from its C, both in use (as the grid check
// leaves them): A, E and Y take a crossing; the letters beside X and Y
// do not.
struct BestWordBench : FillBench {
  BestWordBench() : FillBench({"ABCDE", "CXY", "AQQ", "ERR", "YMM"}, 6, 6) {
    SetGrid({"ABCDE", "  X", "  Y"});
    Entry("ABCDE")->use = Entry("CXY")->use = 1;
  }
};

TEST(FindBestWord, TheHighestScoreFirstFoundAndItsPlace) {
  const struct Case {
    const char* weights;  // a letter weight line, or empty
    const char* word;     // empty: none found
    int row, column;
  } cases[] = {
      {"R=3", "ERR", 1, 5},
      {"", "AQQ", 1, 1},  // of equal scores the first found
      {"A-Z=0", "", 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.weights);
    BestWordBench b;
    if (*k.weights != '\0') {
      ASSERT_TRUE(b.list.SetLetterWeights(k.weights, b.letters));
    }
    const BestWord best = FindBestWord(b.context);
    EXPECT_EQ(b.context.variant, Variant::kF);
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"ABCDE", "  X", "  Y", "", "", ""}))
        << "the grid stays";
    if (*k.word == '\0') {
      EXPECT_EQ(best.score, 0);
      EXPECT_EQ(best.entry, nullptr);
      continue;
    }
    ASSERT_NE(best.entry, nullptr);
    EXPECT_GT(best.score, 0);
    EXPECT_EQ(best.entry->Word(), k.word);
    EXPECT_EQ(best.row, k.row);
    EXPECT_EQ(best.column, k.column);
    EXPECT_EQ(best.d, Direction::kDown);
  }
}

TEST(PlaceBestWord, WritesTheWordWithoutBlocksAndCountsItsUse) {
  BestWordBench b;
  const BestWord best = FindBestWord(b.context);
  ASSERT_NE(best.entry, nullptr);
  PlaceBestWord(b.context, best);
  EXPECT_EQ(b.Rows(), (std::vector<std::string>{"ABCDE", "Q X", "Q Y", "", "", ""}));
  EXPECT_EQ(best.entry->use, 1);
}

}  // namespace
}  // namespace fill
