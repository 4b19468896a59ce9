#include "lattice/puzzle/cell_numbers.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

class CellNumbersTest : public ::testing::Test {
 protected:
  void Put(std::initializer_list<std::string_view> lines) {
    int y = 1;
    for (std::string_view line : lines) {
      for (std::size_t i = 0; i < line.size(); ++i)
        s.working.Set(1 + static_cast<int>(i), y, static_cast<unsigned char>(line[i]));
      ++y;
    }
  }
  // The numbers of rows 1..rows, columns 1..columns, "." for none.
  std::string Numbers(const CellNumbers& n, int rows, int columns) {
    std::string text;
    for (int y = 1; y <= rows; ++y) {
      for (int x = 1; x <= columns; ++x)
        text += n.At(x, y) == 0 ? std::string(".") : std::to_string(n.At(x, y));
      text += '/';
    }
    return text;
  }
  config::LetterTable letters = config::CapitalLetterTable();
  Puzzle s{letters};
};

TEST_F(CellNumbersTest, WordsWithEntriesAreNumberedInGridOrder) {
  Put({"CAT#",
       "A#OX",
       "BOAT"});
  s.across = {{"CAT", "pet"}, {"OX", "beast"}, {"BOAT", "vessel"}};
  // CAB and TOA have entries; the down word X has none, nor has the
  // one-letter across word A of row 2.
  s.down = {{"CAB", "taxi"}, {"TOA", "tree"}};
  const CellNumbers n = NumberCells(s, 3, 4);
  // (1,1) starts CAT and CAB: one number. (3,1) starts TOA. (3,2) OX.
  EXPECT_EQ("1.2./..3./4.../", Numbers(n, 3, 4));
  ASSERT_EQ(3u, n.across.size());
  EXPECT_EQ(1, n.across[0].number);
  EXPECT_EQ(3, n.across[1].number);
  EXPECT_EQ(1u, n.across[1].entry);
  EXPECT_EQ(4, n.across[2].number);
  ASSERT_EQ(2u, n.down.size());
  EXPECT_EQ(1, n.down[0].number);
  EXPECT_EQ(2, n.down[1].number);
  EXPECT_EQ((std::pair{3, 1}), (std::pair{n.down[1].x, n.down[1].y}));
}

TEST_F(CellNumbersTest, RepeatedWordsTakeTheirEntriesInTurnAndOnlyInsideTheArea) {
  Put({"AB#AB#AB"});
  s.across = {{"AB", "first"}, {"AB", "second"}};
  CellNumbers n = NumberCells(s, 1, 8);
  EXPECT_EQ("1..2..../", Numbers(n, 1, 8));
  EXPECT_EQ(0u, n.across[0].entry);
  EXPECT_EQ(1u, n.across[1].entry);
  // Outside the columns given nothing is numbered.
  n = NumberCells(s, 1, 3);
  EXPECT_EQ("1......./", Numbers(n, 1, 8));
  EXPECT_EQ(1u, n.across.size());
}

}  // namespace
}  // namespace puzzle
