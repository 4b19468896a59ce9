/*
 * Checks which block of an arrow-layout grid takes the clue of each word. The tests write a grid
 * as rows of text, build it with GridOf, run AssignArrowClueCells and compare the outcome through
 * CodeRows, or look at the word, unclued and idle block lists directly. Coordinates count from 1,
 * column first. Later tests pass the optional arguments: the cells that form words, a length of 1
 * that admits single letters, and a callback that can refuse a word.
 */
#include "lattice/puzzle/arrow_clue_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/puzzle/arrow_clue_cells_test_support.h"

namespace puzzle {
namespace {

using testing_support::CodeRows;
using testing_support::GridOf;

// Each case lists the code expected in every cell. In the second grid AB takes (2,2), the block
// above C, so the down word CE falls back to (1,3) on its left and shows R there.
TEST(ArrowClueCells, EachWordTakesTheFirstFreeBlockInItsOrderOfPreference) {
  const config::LetterTable letters = config::CapitalLetterTable();
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    std::vector<std::string> codes;
    int unclued;
  };
  const Case cases[] = {
      {"the first row and column clue the words that start beside them",
       {"+++", "+AB", "+CD"},
       {"#SS", "W..", "W.."},
       0},
      {"a down word below a block that clues an across word takes the block to its left",
       {"++++", "++AB", "+C+D", "+EFG"},
       {"###S", "#W..", "R.#.", "W..."},
       0},
      {"else the block to its right, else none",
       {"+AB", "C+D", "E+F"},
       {"W..", ".T.", ".#."},
       1},
      {"an across word whose left and upper blocks are taken uses the block below",
       {"+AB", "CD+", "+E+"},
       {"W..", "..#", "X.#"},
       1},
      {"single letters are no words and take no block",
       {"+++", "+A+", "+++"},
       {"###", "#.#", "###"},
       0},
  };
  for (const Case& c : cases) {
    const Grid g = GridOf(c.grid);
    const int rows = static_cast<int>(c.grid.size());
    // The width comes from the first row alone, so all rows of a case need the same length.
    const int columns = static_cast<int>(c.grid[0].size());
    const ArrowClueCells r = AssignArrowClueCells(g, letters, rows, columns);
    EXPECT_EQ(CodeRows(r, g, letters), c.codes) << c.what;
    // CodeRows shows only blocks, so words left without one are counted apart. In the third grid
    // that is BDF: its first cell (3,1) has the grid edge above and to the right, and the letter A
    // to the left.
    EXPECT_EQ(static_cast<int>(r.unclued.size()), c.unclued) << c.what;
  }
}

TEST(ArrowClueCells, ReportsEachBlocksWordAndTheWordsWithoutClueCell) {
  const config::LetterTable letters = config::CapitalLetterTable();
  // A B    neither AB nor AC has a block beside its first cell; the
  // C +    block is left without a clue.
  const Grid g = GridOf({"AB", "C+"});
  const ArrowClueCells r = AssignArrowClueCells(g, letters, 2, 2);
  ASSERT_EQ(r.words.size(), 2u);
  // The entries of unclued are indices into words, which still lists the words that found no
  // block.
  EXPECT_EQ(r.unclued, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.idleBlocks, (std::vector<std::pair<int, int>>{{2, 2}}));

  const Grid h = GridOf({"++", "+A", "+B"});
  const ArrowClueCells s = AssignArrowClueCells(h, letters, 3, 2);
  ASSERT_EQ(s.words.size(), 1u);
  EXPECT_EQ(s.words[0].code, clue_code::kDownBelow);
  // The lookup goes from the block, not from the word's first cell, and gives a pointer into the
  // words list.
  EXPECT_EQ(s.WordCluedAt(2, 1), &s.words[0]);
  EXPECT_EQ(s.WordCluedAt(1, 2), nullptr);
  int wx = 0, wy = 0;
  Direction d = Direction::kAcross;
  // The reverse step needs only the code and the block: kDownBelow at (2,1) leads to a down word
  // starting at (2,2).
  WordStartOfClue(clue_code::kDownBelow, 2, 1, wx, wy, d);
  EXPECT_EQ(wx, 2);
  EXPECT_EQ(wy, 2);
  EXPECT_EQ(d, Direction::kDown);
}

TEST(ArrowClueCells, AWordThatTakesNoClueLeavesItsBlockToALaterWord) {
  const config::LetterTable letters = config::CapitalLetterTable();
  // + + +   AB is left out: the block to its left stays idle, AC and the
  // + A B   one-letter word B take the blocks above them, C the block to
  // + C +   its left.
  const Grid g = GridOf({"+++", "+AB", "+C+"});
  std::vector<std::pair<int, Direction>> asked;
  const ArrowClueCells r = AssignArrowClueCells(
      g, letters, 3, 3, WordCells::kLetters, 1, [&](const ArrowWord& w) {
        // Column and row are packed into one number, so 32 means column 3, row 2.
        asked.emplace_back(w.x * 10 + w.y, w.direction);
        return !(w.y == 2 && w.direction == Direction::kAcross);
      });
  // Asked in the order of assignment, once per word.
  EXPECT_EQ(asked, (std::vector<std::pair<int, Direction>>{{22, Direction::kAcross},
                                                           {22, Direction::kDown},
                                                           {32, Direction::kDown},
                                                           {23, Direction::kAcross}}));
  EXPECT_EQ(CodeRows(r, g, letters), (std::vector<std::string>{"#SS", "#..", "W.#"}));
  EXPECT_EQ(r.words.size(), 3u);  // the word left out is not listed
  EXPECT_TRUE(r.unclued.empty());
}

TEST(ArrowClueCells, BlanksMakeWordsOnlyWhenAPatternIsAsked) {
  const config::LetterTable letters = config::CapitalLetterTable();
  const Grid g = GridOf({"+++", "+  ", "+  "});
  EXPECT_TRUE(AssignArrowClueCells(g, letters, 3, 3).words.empty());
  const ArrowClueCells pattern =
      AssignArrowClueCells(g, letters, 3, 3, WordCells::kLettersAndBlanks);
  // The two by two blank area gives two across and two down words.
  EXPECT_EQ(pattern.words.size(), 4u);
  EXPECT_TRUE(pattern.unclued.empty());
}

}  // namespace
}  // namespace puzzle
