/*
 * Fills arrow puzzles with RunArrowFill and judges the finished grids. ArrowFillBench holds the
 * letters, a word set over A, B and C, a virtual clock and the options, so that most tests name
 * only a size and a seed. What a grid holds is worked out again with puzzle::AssignArrowClueCells
 * and does not rest on the counts the fill reports. The last two tests leave the fill out and look
 * at PatternFaults and MakeArrowPattern alone.
 */
#include "lattice/fill/arrow_fill.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lattice/fill/arrow_pattern.h"
#include "lattice/puzzle/arrow_clue_cells.h"
#include "platform/clock.h"

namespace fill {
namespace {

config::LetterTable Letters() {
  config::LetterTable t;
  t.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  t.Derive();
  return t;
}

// Every word of two to eight letters over A, B and C: a small word set in
// which any pattern of short enough words has a fill.
void SmallWordSet(const config::LetterTable& letters, words::WordList& list) {
  list.BeginEdit();
  for (int length = 2; length <= 8; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 3;
    // The base-3 digits of n choose the letters, lowest digit first: for length 2, n = 5 gives 5 %
    // 3 = 2, then 1, so "CB". No word comes twice; the lengths 2 to 8 give 9 + 27 + ... + 6561 =
    // 9837 words.
    for (int n = 0; n < count; ++n) {
      std::string word;
      for (int i = 0, rest = n; i < length; ++i, rest /= 3) word.push_back(static_cast<char>('A' + rest % 3));
      list.AddWord(word, false, 2, words::kMaxWordLength, letters);
    }
  }
  list.EndEdit(letters);
}

class StopAtOnce : public ArrowFillProgress {
 public:
  bool AbortRequested() override { return true; }
};

std::string WordOf(const puzzle::Grid& g, const puzzle::ArrowWord& w) {
  std::string word;
  for (int i = 0; i < w.length; ++i)
    word.push_back(static_cast<char>(w.direction == puzzle::Direction::kAcross ? g.At(w.x + i, w.y)
                                                                               : g.At(w.x, w.y + i)));
  return word;
}

struct ArrowFillBench {
  ArrowFillBench() { SmallWordSet(letters, list); }

  ArrowFillResult Fill(puzzle::Grid& grid, int rows, int columns, std::uint64_t seed) {
    // Works on a copy, so that what a test put into `options`, such as excluded words, reaches
    // each fill, while size, seed and time limit are set here whatever `options` says.
    ArrowFillOptions o = options;
    o.rows = rows;
    o.columns = columns;
    o.seed = seed;
    o.timeLimitMilliseconds = 0;
    return RunArrowFill(grid, letters, list, clock, o, progress);
  }

  config::LetterTable letters = Letters();
  words::WordList list;
  platform::VirtualClock clock;
  ArrowFillProgress progress;
  ArrowFillOptions options;
};

// The proof by construction: in every puzzle made, the clue cells the arrow
// print assigns leave no word without one.
TEST(ArrowFill, EveryWordOfThePuzzleHasTheClueCellThePrintAssigns) {
  ArrowFillBench b;
  const std::pair<int, int> sizes[] = {{3, 3}, {5, 7}, {8, 8}, {9, 9}, {7, 12}};
  for (const auto& [rows, columns] : sizes)
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      puzzle::Grid grid;
      const ArrowFillResult r = b.Fill(grid, rows, columns, seed);
      ASSERT_EQ(r.outcome, ArrowFillOutcome::kFilled) << rows << "x" << columns << " seed " << seed;
      const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(grid, b.letters, rows, columns);
      EXPECT_TRUE(cells.unclued.empty());
      EXPECT_EQ(r.words, static_cast<int>(cells.words.size()));
      EXPECT_EQ(r.clued, r.words);
      // Blocks without a clue stand only in the first row and column, and
      // there only where no word starts beside them.
      for (const auto& [x, y] : cells.idleBlocks) {
        EXPECT_TRUE(x == 1 || y == 1) << x << "," << y;
        // The corner has no inner cell beside it and is passed over. For the others the cell
        // towards the middle is looked at: (4,1) looks down at (4,2), (1,5) looks right at (2,5).
        if (x > 1 || y > 1) {
          EXPECT_FALSE(b.letters.IsLetter(y == 1 ? grid.At(x, 2) : grid.At(2, y))) << x << "," << y;
        }
      }
      for (int x = 1; x <= columns; ++x) EXPECT_FALSE(b.letters.IsLetterOrBlank(grid.At(x, 1)));
      for (int y = 1; y <= rows; ++y) EXPECT_FALSE(b.letters.IsLetterOrBlank(grid.At(1, y)));
      // No blank is left, no word stands twice, nothing lies outside the size.
      std::set<std::string> seen;
      // insert() reports false in `second` for a word already in the set, so a repeated word fails
      // here.
      for (const puzzle::ArrowWord& w : cells.words) EXPECT_TRUE(seen.insert(WordOf(grid, w)).second);
      // Tested both ways over the whole grid: in a 5 x 7 puzzle the cell (8,1) must be blank and
      // (7,5) must not.
      for (int y = 1; y <= puzzle::kGridRows; ++y)
        for (int x = 1; x <= puzzle::kGridColumns; ++x)
          EXPECT_EQ(grid.At(x, y) == ' ', x > columns || y > rows) << x << "," << y;
    }
}

// Puzzles of the sizes magazines print hold long words: few of two or
// three letters and a mean length near that of published ones.
TEST(ArrowFill, PuzzlesOfMagazineSizesHaveFewShortWords) {
  ArrowFillBench b;
  const std::pair<int, int> sizes[] = {{12, 16}, {9, 11}, {15, 15}};
  for (const auto& [rows, columns] : sizes)
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      puzzle::Grid grid;
      ASSERT_EQ(b.Fill(grid, rows, columns, seed).outcome, ArrowFillOutcome::kFilled);
      const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(grid, b.letters, rows, columns);
      int shortWords = 0, letters = 0;
      for (const puzzle::ArrowWord& w : cells.words) {
        shortWords += w.length <= 3;
        letters += w.length;
      }
      const int words = static_cast<int>(cells.words.size());
      // Multiplied out to avoid the rounding of an integer division: at most 45 per cent short
      // words, so 40 words may include 18 of them (1800 <= 1800).
      EXPECT_LE(100 * shortWords, 45 * words) << rows << "x" << columns << " seed " << seed;
      // A mean length of at least 4.2: 40 words need 168 letters, a crossed cell counting once for
      // each of its words.
      EXPECT_GE(10 * letters, 42 * words) << rows << "x" << columns << " seed " << seed;
    }
}

TEST(ArrowFill, TheSameSeedGivesTheSamePuzzle) {
  ArrowFillBench b;
  puzzle::Grid first, second, other;
  ASSERT_EQ(b.Fill(first, 9, 11, 7).outcome, ArrowFillOutcome::kFilled);
  ASSERT_EQ(b.Fill(second, 9, 11, 7).outcome, ArrowFillOutcome::kFilled);
  // Without a second seed, a fill that ignored the seed would pass as well.
  ASSERT_EQ(b.Fill(other, 9, 11, 8).outcome, ArrowFillOutcome::kFilled);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST(ArrowFill, KeepsTheUsersLettersAndBlocksAndLeavesOutExcludedWords) {
  ArrowFillBench b;
  for (int length = 2; length <= 7; ++length) b.options.excludedWords.push_back(std::string(length, 'A'));
  // All the excluded words are in the small word set, so only the exclusion keeps them out of the
  // puzzle.
  b.options.excludedWords.push_back("ABC");
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    puzzle::Grid grid;
    grid.Set(4, 4, 'C');
    grid.Set(6, 5, '#');
    ASSERT_EQ(b.Fill(grid, 8, 9, seed).outcome, ArrowFillOutcome::kFilled);
    EXPECT_EQ(grid.At(4, 4), 'C');
    EXPECT_EQ(grid.At(6, 5), '#');
    const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(grid, b.letters, 8, 9);
    // A block the user set off the first row and column has to carry a clue like those the fill
    // places; an idle one there makes a pattern unusable.
    EXPECT_NE(cells.WordCluedAt(6, 5), nullptr);
    for (const puzzle::ArrowWord& w : cells.words) {
      const std::string word = WordOf(grid, w);
      EXPECT_NE(word, "ABC");
      EXPECT_NE(word, std::string(word.size(), 'A'));
    }
  }
}

TEST(ArrowFill, RefusesBadInputAndLeavesTheGridAlone) {
  ArrowFillBench b;
  // Each pair breaks one bound: 3 x 3 is filled in the first test, so 2 is just too small, and 51
  // and 61 are just past the 50 rows and 60 columns of the grid.
  const std::pair<int, int> badSizes[] = {{2, 10}, {10, 2}, {51, 10}, {10, 61}};
  for (const auto& [rows, columns] : badSizes) {
    puzzle::Grid grid;
    EXPECT_EQ(b.Fill(grid, rows, columns, 1).outcome, ArrowFillOutcome::kBadInput);
    EXPECT_EQ(grid, puzzle::Grid());
  }
  puzzle::Grid letterInFirstRow;
  letterInFirstRow.Set(3, 1, 'A');
  const puzzle::Grid before = letterInFirstRow;
  EXPECT_EQ(b.Fill(letterInFirstRow, 6, 6, 1).outcome, ArrowFillOutcome::kBadInput);
  EXPECT_EQ(letterInFirstRow, before);

  // Calls RunArrowFill directly, since the bench's Fill passes its own full list.
  words::WordList empty;
  puzzle::Grid grid;
  ArrowFillOptions o;
  EXPECT_EQ(RunArrowFill(grid, b.letters, empty, b.clock, o, b.progress).outcome,
            ArrowFillOutcome::kBadInput);
}

TEST(ArrowFill, EndsWithoutAPuzzleAtTheTimeLimitOrWhenStopped) {
  ArrowFillBench b;
  // Two-letter words only: no pattern of this size can be filled.
  words::WordList shortWords;
  shortWords.BeginEdit();
  for (const char* w : {"AB", "BA", "CA"}) shortWords.AddWord(w, false, 2, 40, b.letters);
  shortWords.EndEdit(b.letters);
  // The time limit can end this run only if the readings of the clock move on, so the bench's
  // virtual clock is not used.
  platform::SteppingClock ticking;
  ArrowFillOptions o;
  o.rows = 8;
  o.columns = 8;
  o.timeLimitMilliseconds = 200;
  puzzle::Grid grid;
  ArrowFillResult r = RunArrowFill(grid, b.letters, shortWords, ticking, o, b.progress);
  EXPECT_EQ(r.outcome, ArrowFillOutcome::kNoneFound);
  // At least one pattern was tried, so the run ended in the search and was not turned away at the
  // start.
  EXPECT_GT(r.patterns, 0);
  EXPECT_EQ(grid, puzzle::Grid());

  StopAtOnce stop;
  // The first test fills 8 x 8 from this same list, so here it is the stop request that ends the
  // run. Both ends share the outcome kNoneFound.
  r = RunArrowFill(grid, b.letters, b.list, b.clock, o, stop);
  EXPECT_EQ(r.outcome, ArrowFillOutcome::kNoneFound);
  EXPECT_EQ(grid, puzzle::Grid());
}

// Hand-drawn patterns ('#' a block, '.' a blank) and what they hold.
TEST(ArrowPattern, CountsTheFaultsOfAPattern) {
  const config::LetterTable letters = Letters();
  // The numbers stand in the order of these fields. Unclued words and lone cells have no field, as
  // they are 0 in each case.
  struct Case {
    std::vector<std::string> rows;
    int idleBlocks, idleFrame, unchecked, shortWords, threeWords, squares, words, letters;
  };
  const Case cases[] = {
      // Every block carries a clue; two open squares.
      {{"####", "#...", "#..."}, 0, 0, 0, 3, 2, 2, 5, 12},
      // The block at the end of the second row clues nothing, nor can the
      // frame block above it.
      {{"####", "#..#", "#..."}, 1, 1, 1, 3, 1, 1, 4, 9},
      // A word in one row: the frame blocks above it could clue words
      // starting below them, the blocks under it clue nothing.
      {{"####", "#...", "####"}, 6, 1, 3, 0, 1, 0, 1, 3},
  };
  for (const Case& c : cases) {
    puzzle::Grid grid;
    const int rows = static_cast<int>(c.rows.size());
    const int columns = static_cast<int>(c.rows[0].size());
    for (int y = 1; y <= rows; ++y)
      for (int x = 1; x <= columns; ++x)
        grid.Set(x, y, c.rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == '#' ? '#' : ' ');
    const ArrowPatternFaults f = PatternFaults(grid, letters, rows, columns, 9);
    const std::string at = c.rows[1] + "/" + c.rows[2];
    EXPECT_EQ(f.unclued, 0) << at;
    EXPECT_EQ(f.loneCells, 0) << at;
    EXPECT_EQ(f.idleBlocks, c.idleBlocks) << at;
    EXPECT_EQ(f.idleFrame, c.idleFrame) << at;
    // In the second case the cell (4,3) has a block above it and the edge below, so it lies in the
    // across word only and is the one unchecked cell. The words there are 2 and 3 across and 2 and
    // 2 down: 4 words, 9 letters.
    EXPECT_EQ(f.unchecked, c.unchecked) << at;
    EXPECT_EQ(f.shortWords, c.shortWords) << at;
    EXPECT_EQ(f.threeWords, c.threeWords) << at;
    EXPECT_EQ(f.squares, c.squares) << at;
    EXPECT_EQ(f.words, c.words) << at;
    EXPECT_EQ(f.letters, c.letters) << at;
  }
}

TEST(ArrowPattern, APatternMadeHasAClueCellForEveryWord) {
  const config::LetterTable letters = Letters();
  // One generator serves all five rounds and is not seeded again, so each round goes on from where
  // the last one left it.
  platform::Random random(3);
  ArrowPatternGoals goals;
  goals.uncheckedAllowed = 6;
  for (int n = 0; n < 5; ++n) {
    puzzle::Grid grid;
    ASSERT_TRUE(MakeArrowPattern(grid, letters, 10, 12, goals, random));
    const ArrowPatternFaults f = PatternFaults(grid, letters, 10, 12, goals.longestWord);
    EXPECT_TRUE(f.Usable());
    EXPECT_LE(f.unchecked, goals.uncheckedAllowed);
    // A bare pattern holds blanks where letters will come, so blanks have to count as word cells
    // here.
    const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(
        grid, letters, 10, 12, puzzle::WordCells::kLettersAndBlanks);
    EXPECT_TRUE(cells.unclued.empty());
  }
}

}  // namespace
}  // namespace fill
