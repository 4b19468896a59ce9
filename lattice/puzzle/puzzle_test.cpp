/*
 * Checks the grid model on small hand-drawn grids: finding words, matching entries to them,
 * locking, ordering, the extent and the walk over words. The fixture holds one puzzle with the
 * capital letter table; a test draws cells with Put, adds entries with AddEntry and then calls the
 * function under test. Expected values follow from the drawing, with x as the column and y as the
 * row, both from 1.
 */
#include "lattice/puzzle/puzzle.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

class GridModel : public ::testing::Test {
 protected:
  // Writes the rows of `lines` from cell (x, y) on into the working grid.
  void Put(int x, int y, std::initializer_list<std::string_view> lines) {
    // Set does no range check, so the text must fit the grid: XY from column 59 just reaches
    // column 60. An empty line leaves its row untouched, while a space writes a blank.
    for (std::string_view line : lines) {
      for (std::size_t i = 0; i < line.size(); ++i)
        s.working.Set(x + static_cast<int>(i), y, static_cast<unsigned char>(line[i]));
      ++y;
    }
  }
  // The word is not compared with the grid, so tests can add entries that match nothing.
  void AddEntry(Direction d, std::string word, std::string definition) {
    s.Entries(d).push_back({std::move(word), std::move(definition)});
  }
  // Must be declared before `s`, which keeps a pointer to it.
  config::LetterTable letters = config::CapitalLetterTable();
  Puzzle s{letters};
};

TEST_F(GridModel, WordsAreMaximalRunsOfLetters) {
  Put(1, 1, {"AB#CD", "E  F", "G"});
  Put(59, 4, {"XY"});
  Put(60, 6, {"Z"});
  Put(1, 7, {"a+B"});  // lower case is no letter of this table
  // Down from (1, 1) the letters A, E and G join into one word, while B at (2, 1) has a blank
  // below it and stands alone. At (60, 4) the result is empty because X in column 59 comes before
  // it. In row 7 the plus sign is a block, so B starts a word of its own.
  struct Case {
    int x, y;
    Direction d;
    std::string word;
  } cases[] = {
      {1, 1, Direction::kAcross, "AB"},  {2, 1, Direction::kAcross, ""},
      {4, 1, Direction::kAcross, "CD"},  {3, 1, Direction::kAcross, ""},
      {1, 1, Direction::kDown, "AEG"},   {4, 1, Direction::kDown, "CF"},
      {2, 1, Direction::kDown, "B"},     {59, 4, Direction::kAcross, "XY"},
      {60, 4, Direction::kAcross, ""},   {60, 6, Direction::kAcross, "Z"},
      {1, 7, Direction::kAcross, ""},    {3, 7, Direction::kAcross, "B"},
      {5, 5, Direction::kAcross, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordAt(s, c.x, c.y, c.d), c.word) << c.x << "," << c.y;
}

TEST_F(GridModel, LongWordsAreCutToFortyLetters) {
  Put(1, 1, {std::string(45, 'Q')});
  EXPECT_EQ(WordAt(s, 1, 1, Direction::kAcross), std::string(40, 'Q'));
  // The grid word is cut to 40 letters before the comparison, so an entry of 45 can never equal
  // it.
  AddEntry(Direction::kAcross, std::string(45, 'Q'), "too long");
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 1, 1), nullptr);
  AddEntry(Direction::kAcross, std::string(40, 'Q'), "cut");
  ASSERT_NE(FindEntry(s, Direction::kAcross, 1, 1), nullptr);
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 1, 1)->definition, "cut");
}

TEST_F(GridModel, OccurrenceRuleGivesTheKthEntryToTheKthOccurrence) {
  Put(1, 1, {"WORD#WORD", "", "  WORD"});
  AddEntry(Direction::kAcross, "WORD", "first");
  AddEntry(Direction::kAcross, "WORD", "second");
  ASSERT_NE(FindEntry(s, Direction::kAcross, 1, 1), nullptr);
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 1, 1)->definition, "first");
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 6, 1)->definition, "second");
  // This is the third WORD in grid order, and the list has two entries for it.
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 3, 3), nullptr);
  EXPECT_EQ(FindEntry(s, Direction::kDown, 1, 1), nullptr);
}

TEST_F(GridModel, LockedLookupsReadTheSolutionGrid) {
  Put(1, 1, {"CAT"});
  AddEntry(Direction::kAcross, "CAT", "pet");
  LockPuzzle(s);
  // The working cell is blank now, so the word found next must come from the solution.
  EXPECT_EQ(s.working.At(1, 1), ' ');
  EXPECT_EQ(WordAt(s, 1, 1, Direction::kAcross), "CAT");
  EXPECT_EQ(FindEntry(s, Direction::kAcross, 1, 1)->definition, "pet");
}

TEST_F(GridModel, OrderEntriesSortsByGridOrderAndDropsLostWords) {
  Put(1, 1, {"ONE#TWO", "", "ONE"});
  AddEntry(Direction::kAcross, "GONE", "lost");
  AddEntry(Direction::kAcross, "ONE", "a");
  AddEntry(Direction::kAcross, "TWO", "b");
  AddEntry(Direction::kAcross, "ONE", "c");
  AddEntry(Direction::kAcross, "", "empty word");
  AddEntry(Direction::kDown, "O O", "not a word");
  // The three dropped are GONE, the empty word and the down entry: column 1 holds two single
  // letters with a blank between them, not one word.
  EXPECT_EQ(OrderEntries(s), 3);
  ASSERT_EQ(s.across.size(), 3u);
  EXPECT_EQ(s.across[0].definition, "a");
  EXPECT_EQ(s.across[1].definition, "b");
  EXPECT_EQ(s.across[2].definition, "c");
  EXPECT_TRUE(s.down.empty());
  EXPECT_EQ(OrderEntries(s), 0);
}

TEST_F(GridModel, ExtentIsTheBoundingBoxOfNonBlankCells) {
  // A new puzzle starts with an extent of 0, which is not stale, and without this mark
  // UpdateExtent would return at once.
  s.MarkExtentStale();
  UpdateExtent(s);
  EXPECT_EQ(s.usedRows, 0);
  EXPECT_EQ(s.usedColumns, 0);
  Put(60, 3, {"#"});
  Put(2, 7, {"AB"});
  s.MarkExtentStale();
  UpdateExtent(s);
  // The two limits come from different rows: the block in row 3 gives column 60, and AB gives row
  // 7.
  EXPECT_EQ(s.usedRows, 7);
  EXPECT_EQ(s.usedColumns, 60);
  EXPECT_EQ(LastUsedColumn(s, 7), 3);
  EXPECT_EQ(LastUsedColumn(s, 1), 0);
}

// Words starting inside a 5 x 5 size; KL runs on past it, MN starts
// below it.
TEST_F(GridModel, ForEachWordVisitsAcrossThenDownInEitherOrder) {
  Put(1, 1, {"A   B", "C   D", "GH", " E", " F  KL", "", "MN"});
  auto walk = [&](DownOrder order, std::size_t stopAfter) {
    std::vector<std::string> seen;
    ForEachWord(
        s.working, letters, 5, 5,
        [&](int x, int y, Direction d, const std::string& w) {
          seen.push_back(w + "@" + std::to_string(x) + "," + std::to_string(y) +
                         (d == Direction::kAcross ? "-" : "|"));
          // The word is recorded before the test, so a limit of 3 leaves three words in the list.
          // The count runs on from across to down.
          return seen.size() < stopAfter;
        },
        order);
    return seen;
  };
  using Words = std::vector<std::string>;
  // HEF starts in row 3 and so follows BD by rows, but its column 2 puts it ahead of BD by
  // columns. Single letters such as F at (2, 5) are passed over.
  EXPECT_EQ(walk(DownOrder::kByRows, 99),
            (Words{"GH@1,3-", "KL@5,5-", "ACG@1,1|", "BD@5,1|", "HEF@2,3|"}));
  EXPECT_EQ(walk(DownOrder::kByColumns, 99),
            (Words{"GH@1,3-", "KL@5,5-", "ACG@1,1|", "HEF@2,3|", "BD@5,1|"}));
  EXPECT_EQ(walk(DownOrder::kByRows, 3), (Words{"GH@1,3-", "KL@5,5-", "ACG@1,1|"}));
}

}  // namespace
}  // namespace puzzle
