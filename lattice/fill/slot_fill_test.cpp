#include "lattice/fill/slot_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/fill/fill_test_support.h"

namespace fill {
namespace {

using testing_support::FillBench;

// "x,y,A|D,length" for each slot, in the order found.
std::vector<std::string> Describe(const SlotPattern& p) {
  std::vector<std::string> out;
  for (const Slot& s : p.slots)
    out.push_back(std::to_string(s.x) + "," + std::to_string(s.y) + "," +
                  (s.direction == Direction::kAcross ? "A" : "D") + "," +
                  std::to_string(s.length()));
  return out;
}

TEST(SlotExtraction, RunsOfTwoOrMoreWhiteCellsInsideThePuzzleSize) {
  FillBench b({"AB"}, 4, 4);
  // A letter outside the 4 x 4 size (column 5) neither extends row 4 nor
  // makes a slot; the single cells of rows 1 and 2 are no slots.
  b.SetGrid({"AB+C", "  + ", "+   ", "    X", "ZZZZ"});
  const SlotPattern p = ExtractSlots(b.grid, b.letters, 4, 4);
  EXPECT_EQ(Describe(p), (std::vector<std::string>{"1,1,A,2", "1,2,A,2", "2,3,A,3", "1,4,A,4",
                                                   "1,1,D,2", "2,1,D,4", "3,3,D,2", "4,1,D,4"}));
  EXPECT_EQ(p.CellCount(), 13);
  // Fixed letters are kept per cell; the first slot is complete.
  EXPECT_TRUE(p.Complete(p.slots[0]));
  EXPECT_FALSE(p.Complete(p.slots[5]));
  EXPECT_EQ(p.fixed[static_cast<std::size_t>(p.slots[7].cells[0])], 'C');
  // Row 4 crosses every down slot that reaches it.
  const Slot& row4 = p.slots[3];
  ASSERT_EQ(row4.crossings.size(), 3u);
  EXPECT_EQ(row4.crossings[0].position, 1);
  EXPECT_EQ(row4.crossings[0].slot, 5);
  EXPECT_EQ(row4.crossings[0].otherPosition, 3);
}

TEST(SlotExtraction, AWhiteCellBetweenBlocksIsNoSlot) {
  FillBench b({"AB"}, 4, 4);
  b.SetGrid({"+++", "+ +", "+++"});
  const SlotPattern p = ExtractSlots(b.grid, b.letters, 3, 3);
  EXPECT_TRUE(p.slots.empty());
  EXPECT_EQ(p.CellCount(), 1);
}

// Scores order the words of a length in steps of ten, ahead of the ease of
// their letters; a banned word is left out even at minimum 0, and the
// minimum leaves out the words below it.
TEST(CandidateIndex, BetterScoredWordsFirst) {
  FillBench b({"AAA", "ABA", "BAB", "CAT", "ZZZ"}, 4, 4);
  b.SetGrid({"   +", "++++"});
  const SlotPattern p = ExtractSlots(b.grid, b.letters, 2, 4);
  words::WordScores scores;
  scores.Set("AAA", 30);
  scores.Set("ABA", 39);  // the same step as AAA: ease decides
  scores.Set("BAB", 0);
  scores.Set("ZZZ", 95);
  // CAT: unknown, the default score
  const CandidateIndex index(b.list, p, &scores);
  const LengthClass* three = index.Class(3);
  ASSERT_NE(three, nullptr);
  std::vector<std::string_view> order;
  for (const words::WordEntry* e : three->words) order.push_back(e->Word());
  EXPECT_EQ(order, (std::vector<std::string_view>{"ZZZ", "CAT", "AAA", "ABA"}));
  const CandidateIndex above(b.list, p, &scores, 35);
  EXPECT_EQ(above.Class(3)->Count(), 3);  // ZZZ, CAT, ABA
}

TEST(CandidateIndex, WordsOfTheSlotLengthsByPositionAndLetter) {
  FillBench b({"AB", "BA", "ABC", "CAB", "ABCD"}, 4, 4);
  b.SetGrid({"   +", "++++"});
  const SlotPattern p = ExtractSlots(b.grid, b.letters, 2, 4);
  const CandidateIndex index(b.list, p);
  EXPECT_EQ(index.Class(2), nullptr);
  EXPECT_EQ(index.Class(4), nullptr);
  const LengthClass* three = index.Class(3);
  ASSERT_NE(three, nullptr);
  ASSERT_EQ(three->Count(), 2);
  // C at position 0 is CAB only.
  const std::uint64_t* c0 = index.Matching(*three, 0, index.LetterId('C'));
  int found = -1;
  for (int w = 0; w < three->Count(); ++w)
    if (c0[w / 64] >> (w % 64) & 1) found = w;
  ASSERT_GE(found, 0);
  EXPECT_EQ(three->words[static_cast<std::size_t>(found)]->Word(), "CAB");
  EXPECT_EQ(index.LetterOfId(three->LetterOf(found, 2)), 'B');
}

}  // namespace
}  // namespace fill
