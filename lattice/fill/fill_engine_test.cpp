/*
 * Checks the fill engine on small grids whose results can be worked out by hand, and by properties
 * of the grown puzzle where the outcome depends on the seed. The cases take a FillBench, which
 * supplies grid, word list, random source and context, change cells or flags, call an engine
 * function and compare its result or the rows. Crossing tests also demand that trial words leave
 * no trace in the grid or the nesting depth.
 */
#include "lattice/fill/fill_engine.h"

#include <gtest/gtest.h>

#include <set>

#include "lattice/fill/fill_test_support.h"

namespace fill {
namespace {

using testing_support::FillBench;
constexpr Direction kAcross = Direction::kAcross;
constexpr Direction kDown = Direction::kDown;

// One call of CellRun with its expected result; `position` counts inside `text`, not along the
// row.
struct CellRunCase {
  std::string_view row;  // row 1 of the grid (or column 1 for down)
  int cell;              // 1-based place of the start cell in it
  Direction d;
  bool anyCell, extendBack, trim;
  std::string_view text;
  int position;
};

TEST(CellRun, Table) {
  // A line has ten cells here, so blanks up to cell 10 belong to the expected text. In the first
  // case trim drops A, B and the blank in cell 3, leaving the blank of cell 4, C and five more
  // blanks, with C at position 2.
  const CellRunCase cases[] = {
      {"AB  C", 5, kAcross, false, true, true, " C     ", 2},
      {"AB  C", 5, kAcross, false, true, false, "AB  C     ", 5},
      {"AB  C", 5, kAcross, false, false, false, "C     ", 1},
      {"AB   ", 4, kAcross, false, true, true, "       ", 1},
      {"ABC", 3, kAcross, false, true, true, "ABC       ", 3},
      {"  C", 3, kAcross, false, true, true, "  C       ", 3},
      {"AB+C", 1, kAcross, false, false, false, "AB", 1},
      {"A+B", 3, kAcross, false, true, false, "B       ", 1},
      {"A+B", 3, kAcross, true, true, false, "A+B       ", 3},
      {"A+B", 2, kAcross, false, true, false, "", 0},
      {"A+B", 2, kAcross, true, false, false, "+B       ", 1},
      {"XY Z", 2, kDown, false, true, false, "XY Z      ", 2},
      {"XY Z", 4, kDown, false, true, true, "Z      ", 1},
  };
  for (const CellRunCase& c : cases) {
    FillBench b({"AB"});
    for (std::size_t i = 0; i < c.row.size(); ++i) {
      const auto ch = static_cast<unsigned char>(c.row[i]);
      // Set takes x before y, while CellRun below takes the row before the column.
      if (c.d == kAcross) b.grid.Set(static_cast<int>(i) + 1, 1, ch);
      else b.grid.Set(1, static_cast<int>(i) + 1, ch);
    }
    const int row = c.d == kAcross ? 1 : c.cell;
    const int column = c.d == kAcross ? c.cell : 1;
    const CellRunResult r = CellRun(b.context, row, column, c.d, c.anyCell, c.extendBack, c.trim);
    EXPECT_EQ(r.text, c.text) << c.row << " at " << c.cell;
    EXPECT_EQ(r.position, c.position) << c.row << " at " << c.cell;
  }
}

TEST(WriteWord, SkipsCellsOutsideTheSizeAndBlocksOnRequest) {
  FillBench b({"AB"}, 6, 8);
  WriteWord(b.context, 1, 1, kAcross, true, false, "ABC");      // no block before column 1
  WriteWord(b.context, 2, 7, kAcross, true, false, "DEFG");     // cut at column 8
  WriteWord(b.context, 4, 3, kAcross, false, false, "HI");      // no blocks
  WriteWord(b.context, 5, 8, kDown, true, false, "JKL");        // cut at row 6
  // The '+' at the end of row 4 does not belong to HI: it is the block before JKL, which starts
  // one row lower in column 8.
  EXPECT_EQ(b.Rows(), (std::vector<std::string>{"ABC+", "     +DE", "", "  HI   +", "       J",
                                                "       K"}));
  // F of DEFG would land in column 9 and L of JKL in row 7, so a write past the puzzle size would
  // show in these two cells.
  EXPECT_EQ(b.grid.At(9, 2), ' ');
  EXPECT_EQ(b.grid.At(8, 7), ' ');
}

// "CAT" in row 1 and an "X" in row 3; "ABE" would go down from the A.
struct CrossingBench : FillBench {
  explicit CrossingBench(std::initializer_list<std::string_view> words) : FillBench(words, 5, 5) {
    SetGrid({"CAT", "", "X"});
  }
  // Tries `word` going down from the A in row 1, column 2, with its first letter on that cell.
  int Check(std::string_view word, Variant v) {
    context.variant = v;
    const Grid before = grid;
    const int s = CheckCrossing(context, 1, 2, 1, *Entry(word), kAcross);
    EXPECT_EQ(grid, before) << "tried words are taken back";
    EXPECT_EQ(context.depth, 0);
    return s;
  }
};

TEST(CheckCrossing, VariantFRefusesANewLetterBesideALetter) {
  CrossingBench b({"CAT", "ABE", "AB", "XEN"});
  // The E would land in row 3, column 2, right beside the X, and variant F refuses that contact
  // even though XEN is in the list. AB ends one row higher, where the X is only a diagonal
  // neighbour, and adds just the B.
  EXPECT_EQ(b.Check("ABE", Variant::kF), -1);
  EXPECT_EQ(b.Check("AB", Variant::kF), 1);
}

TEST(CheckCrossing, VariantBLooksAheadAtTheWordsItForms) {
  CrossingBench with({"CAT", "ABE", "XEN"});
  // E beside X forms XE in row 3, which needs a list word to complete it. The 2 counts B and E
  // only, neither the A already there nor the N that XEN would add later.
  EXPECT_EQ(with.Check("ABE", Variant::kB), 2);
  EXPECT_EQ(with.Entry("ABE")->use, 0) << "use counter restored";
  CrossingBench without({"CAT", "ABE", "XEL"});
  without.list.weights['L'] = 1;
  EXPECT_EQ(without.Check("ABE", Variant::kB), 2) << "XEL completes row 3 as well";
  CrossingBench none({"CAT", "ABE", "YEN"});
  EXPECT_EQ(none.Check("ABE", Variant::kB), -1);
  // With the einmal flag the only completion must not be in use already.
  CrossingBench used({"CAT", "ABE", "XEN"});
  used.Entry("XEN")->use = 1;
  EXPECT_EQ(used.Check("ABE", Variant::kB), -1);
  used.list.einmal = false;
  EXPECT_EQ(used.Check("ABE", Variant::kB), 2);
}

TEST(CheckCrossing, RefusesWordsOutsideTheSizeOrAddingNothingAndCountsWeights) {
  CrossingBench b({"CAT", "ABCDEF", "AB", "A"});
  EXPECT_EQ(b.Check("ABCDEF", Variant::kF), -1) << "longer than the size";
  EXPECT_EQ(b.Check("A", Variant::kF), -1) << "adds no letter";
  b.list.weights['B'] = 0;
  EXPECT_EQ(b.Check("AB", Variant::kF), 0) << "a score of 0 is not a refusal";
  b.grid.Set(2, 2, 'Q');
  EXPECT_EQ(b.Check("AB", Variant::kF), -1) << "another letter in the way";
}

TEST(CheckCrossing, PatternModeWantsABlockOrTheEdgeAtBothEnds) {
  FillBench b({"CAT", "AB", "ABC"}, 4, 4);
  b.SetGrid({"CAT+"});
  b.context.patternMode = true;
  b.context.variant = Variant::kF;
  // The upper end is at the edge, but below AB a blank follows, so the word would not fill its
  // run.
  EXPECT_EQ(CheckCrossing(b.context, 1, 2, 1, *b.Entry("AB"), kAcross), -1);
  // A block in row 3 closes the run at two cells; moved to row 4 it leaves three, which ABC fills,
  // adding B and C for 2.
  b.grid.Set(2, 3, '+');
  EXPECT_EQ(CheckCrossing(b.context, 1, 2, 1, *b.Entry("AB"), kAcross), 1);
  b.grid.Set(2, 3, ' ');
  b.grid.Set(2, 4, '+');
  EXPECT_EQ(CheckCrossing(b.context, 1, 2, 1, *b.Entry("ABC"), kAcross), 2);
  b.context.patternMode = false;
  b.grid.Set(2, 3, 'Z');
  EXPECT_EQ(CheckCrossing(b.context, 1, 2, 1, *b.Entry("AB"), kAcross), -1)
      << "a letter right after the word";
}

// Every maximal run of two or more letters inside the size.
std::vector<std::string> WordsOf(const FillBench& b) {
  std::vector<std::string> found;
  for (Direction d : {kAcross, kDown})
    for (int y = 1; y <= b.context.rows; ++y)
      for (int x = 1; x <= b.context.columns; ++x) {
        // A run has to come back from one cell only, because the test of variant F treats a
        // repeated word as a failure.
        const std::string w = puzzle::WordAt(b.grid, b.letters, x, y, d);
        if (w.size() >= 2) found.push_back(w);
      }
  return found;
}

TEST(GrowWord, OneWordWithEinmalStandsAlone) {
  // The word fills row 1 and is then in use, so the list has nothing left to cross it. Its closing
  // blocks would fall outside the four columns, hence no '+'.
  FillBench b({"ABCD"}, 4, 4);
  GrowWord(b.context, 1, 1, kAcross, *b.list.First());
  EXPECT_EQ(b.Rows(), (std::vector<std::string>{"ABCD", "", "", ""}));
  EXPECT_EQ(b.list.First()->use, 1);
  EXPECT_EQ(GridScore(b.context), 4);
}

TEST(GrowWord, WithoutEinmalAWordCrossesItself) {
  // Only the corners can cross: with a B of row 1 on the crossing cell, ABBA going down would have
  // to start above the grid. The sides are bound in the same way, so four words close into a ring.
  FillBench b({"ABBA"}, 4, 4);
  b.list.einmal = false;
  b.context.variant = Variant::kF;
  GrowWord(b.context, 1, 1, kAcross, *b.list.First());
  EXPECT_EQ(b.Rows(), (std::vector<std::string>{"ABBA", "B  B", "B  B", "ABBA"}));
}

const std::initializer_list<std::string_view> kSixBySix = {
    "ABEND", "ADER", "AST", "BAD", "BEIN", "DAS", "EBEN", "EIS", "ENDE", "ERDE", "ESEL",
    "IDEE",  "NASE", "NEST", "RAD", "RASEN", "REDE", "SAND", "SEE", "TAND", "TEE", "TIER"};

TEST(GrowWord, VariantFPlacesOnlyWordsOfTheListAndNoBlocks) {
  for (int seed = 1; seed <= 20; ++seed) {
    // GrowWord leaves words in the grid and raises use counters, so each seed gets a bench of its
    // own.
    FillBench b(kSixBySix, 6, 6);
    b.context.variant = Variant::kF;
    b.random.Seed(static_cast<std::uint64_t>(seed));
    b.context.searchToggle = seed % 2;
    GrowWord(b.context, 1, 1, kAcross, *b.Entry("ABEND"));
    std::set<std::string> seen;
    for (const std::string& w : WordsOf(b)) {
      // Two words touching side by side would show up here as a run that the list does not
      // contain.
      ASSERT_NE(b.Entry(w), nullptr) << "seed " << seed << ": " << w;
      EXPECT_TRUE(seen.insert(w).second) << "seed " << seed << ": " << w << " twice";
    }
    for (const std::string& row : b.Rows()) EXPECT_EQ(row.find('+'), std::string::npos);
  }
}

TEST(GrowWord, SameSeedSameGrid) {
  auto grow = [](std::uint64_t seed) {
    FillBench b(kSixBySix, 6, 6);
    b.random.Seed(seed);
    GrowWord(b.context, 2, 1, kAcross, *b.Entry("RASEN"));
    // RASEN alone gives 5 at one point a letter, so a higher score means that something crossed
    // it.
    EXPECT_GT(GridScore(b.context), 5);
    return b.Rows();
  };
  EXPECT_EQ(grow(7), grow(7));
  EXPECT_EQ(grow(11), grow(11));
}

class AbortAtOnce : public FillDisplay {
 public:
  bool AbortRequested() override { return true; }
};

TEST(GrowWord, AnAbortPlacesNothing) {
  FillBench b(kSixBySix, 6, 6);
  AbortAtOnce abort;
  // The context holds its display by reference, which cannot be rebound, so a second context is
  // built over the bench's grid and list. Its size must be set by hand because it starts at 10 by
  // 10.
  FillContext f(b.grid, b.letters, b.list, b.random, abort);
  f.rows = f.columns = 6;
  GrowWord(f, 1, 1, kAcross, *b.Entry("ABEND"));
  EXPECT_TRUE(f.abort);
  EXPECT_EQ(b.Rows(), std::vector<std::string>(6));
}

TEST(GridScore, CrossingWeightMultipliesByNeighbours) {
  FillBench b({"AB"}, 4, 4);
  b.SetGrid({"AB", "C"});
  EXPECT_EQ(GridScore(b.context), 3);
  b.context.crossingWeight = true;
  // A has a right and a lower neighbour (mask 10: 3), B a left one (1), C an
  // upper one (1).
  EXPECT_EQ(GridScore(b.context), 5);
  // A now gives 2 times 3, and B and C add 1 each.
  b.list.weights['A'] = 2;
  EXPECT_EQ(GridScore(b.context), 8);
}

TEST(GrowWord, LongChainsOnTheLargestPuzzleDoNotExhaustTheStack) {
  // Words that may stand any number of times grow over the whole of the
  // largest puzzle in long chains of crossings.
  FillBench b(kSixBySix, 50, 60);
  // The 22 words hold 83 letters together, so at weight 1 the score asked for below is out of
  // reach unless words repeat.
  b.list.einmal = false;
  GrowWord(b.context, 1, 1, kAcross, *b.Entry("ABEND"));
  EXPECT_GT(GridScore(b.context), 500);
}

}  // namespace
}  // namespace fill
