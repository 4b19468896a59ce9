/*
 * Runs FillRun end to end on tiny puzzles and checks the attempts, scores, status lines, notices
 * and grids it leaves behind. RunBench adds a second FillContext to the shared bench, over the
 * same grid, letters, list and random source but with a display that records what it is told. A
 * test sets up grid and plan, calls Run, then reads the returned run, the recorded display and the
 * bench grid. Rows and the grid checks read the bench grid, so tests copy run.best() into it
 * before judging the best result.
 */
#include "lattice/fill/fill_run.h"

#include <gtest/gtest.h>

#include <map>

#include "lattice/fill/fill_test_support.h"
#include "lattice/fill/grid_check.h"

namespace fill {
namespace {

using testing_support::FillBench;

// Records what the run shows; aborts after a number of polls when asked.
class RecordingDisplay : public FillDisplay {
 public:
  void Status(int line, std::string_view text) override { lines[line] = std::string(text); }
  std::string FetchPanelMessage(int n) override { return "#" + std::to_string(n); }
  void Notice(int n) override { notices.push_back(n); }
  // A negative abortAfter never aborts and leaves polls uncounted. With abortAfter 30, the first
  // 30 polls answer false and the 31st answers true.
  bool AbortRequested() override { return abortAfter >= 0 && ++polls > abortAfter; }

  std::map<int, std::string> lines;
  std::vector<int> notices;
  int abortAfter = -1;
  int polls = 0;
};

struct RunBench : FillBench {
  explicit RunBench(std::initializer_list<std::string_view> words, int rows = 4, int columns = 4)
      : FillBench(words, rows, columns), f(grid, letters, list, random, shown) {
    f.TakeSizeFromList();
  }
  FillRun Run(const FillPlan& plan) {
    // FinalCheck reads the variant from the context, not from the plan, so the two must agree
    // before the run starts.
    f.variant = plan.variant;
    FillRun run(f);
    run.Run(plan);
    return run;
  }
  // Must stand before f: members are constructed in declaration order, and f takes shown in its
  // constructor.
  RecordingDisplay shown;
  FillContext f;
};

TEST(FillRun, OneWordOnAFourByFourPuzzleBeatsTheEmptyGridAtOnce) {
  RunBench b({"ABCD"});
  FillPlan plan;
  const FillRun run = b.Run(plan);
  EXPECT_EQ(run.attempts(), 1);
  EXPECT_EQ(run.initialScore(), 0);
  EXPECT_EQ(run.score(), 4);
  const std::vector<std::string> rows = b.Rows();
  // The plan names no direction, so both placements count. Rows drops trailing blanks, which turns
  // unused rows into empty strings.
  const bool across = rows == std::vector<std::string>{"ABCD", "", "", ""};
  const bool down = rows == std::vector<std::string>{"A", "B", "C", "D"};
  EXPECT_TRUE(across || down);
  EXPECT_EQ(b.shown.lines[status::kInitialScore], "#2020");
  // The recording display renders message n as "#n", so this is attempt number 1 followed by
  // message 52.
  EXPECT_EQ(b.shown.lines[status::kAttempt], "1#52");
  EXPECT_EQ(b.shown.lines[status::kScore], std::string(16, ' ') + "4");
}

TEST(FillRun, PatternModeFillsWholeRunsAndLeavesTheBlocks) {
  RunBench b({"ABC", "ABCD", "AB"});
  // Row 1 leaves three white cells before the block. ABC fills them exactly, while AB would leave
  // a blank and ABCD is too long.
  b.SetGrid({"   +", "++++"});
  FillPlan plan;
  plan.pattern = true;
  plan.direction = DirectionChoice::kAcross;
  const FillRun run = b.Run(plan);
  EXPECT_TRUE(b.f.patternMode);
  EXPECT_EQ(b.Rows()[0], "ABC+");
  EXPECT_EQ(b.Rows()[1], "++++");
  EXPECT_EQ(run.score(), 3);
}

TEST(FillRun, PatternFlagWithoutBlocksLeavesPatternModeOff) {
  RunBench b({"ABCD"});
  b.SetGrid({"AB"});
  FillPlan plan;
  plan.pattern = true;
  b.Run(plan);
  EXPECT_FALSE(b.f.patternMode);
}

TEST(FillRun, VariantFWritesNoBlocks) {
  RunBench b({"ABEND", "ADER", "BAD", "DAS", "EBEN", "NASE", "RAD", "SAND", "SEE", "TEE"}, 6, 6);
  FillPlan plan;
  plan.variant = Variant::kF;
  plan.automatic = true;
  plan.attemptLimit = 5;
  const FillRun run = b.Run(AutomaticPlan(plan));
  EXPECT_EQ(run.attempts(), 5);
  for (const std::string& row : b.Rows()) EXPECT_EQ(row.find('+'), std::string::npos);
  // The first pass looked at the grid of the last attempt; this one repeats the test on the best
  // grid kept.
  b.grid = run.best();
  for (const std::string& row : b.Rows()) EXPECT_EQ(row.find('+'), std::string::npos);
}

TEST(FillRun, AutomaticModeKeepsTheBestGridAndMovesTheStartCell) {
  RunBench b({"ABEND", "ADER", "BAD", "DAS", "EBEN", "NASE", "RAD", "SAND", "SEE", "TEE"}, 6, 6);
  FillPlan plan;
  plan.attemptLimit = 40;
  const FillRun run = b.Run(AutomaticPlan(plan));
  EXPECT_EQ(run.attempts(), 40);
  EXPECT_TRUE(run.bestFound());
  // GridScore and FinalCheck see the grid through the context, so the best grid goes back into the
  // bench first.
  b.grid = run.best();
  EXPECT_EQ(GridScore(b.f), run.bestScore());
  EXPECT_TRUE(FinalCheck(b.f));
  EXPECT_EQ(b.shown.lines[status::kBestScore], "#204" + std::to_string(run.bestScore()));
  EXPECT_NE(b.shown.lines[status::kStartCell], "01/01 -") << "the start cell moved on";
}

TEST(FillRun, SameSeedSameGrids) {
  // Each call builds a fresh bench and seeds it, so nothing but the seed can carry over between
  // the two fills compared below.
  auto fill = [](std::uint64_t seed) {
    RunBench b({"ABEND", "ADER", "BAD", "DAS", "EBEN", "NASE", "RAD", "SAND", "SEE", "TEE"}, 6,
               6);
    b.random.Seed(seed);
    FillPlan plan;
    plan.attemptLimit = 10;
    plan.completion = true;
    const FillRun run = b.Run(AutomaticPlan(plan));
    b.grid = run.best();
    return b.Rows();
  };
  EXPECT_EQ(fill(3), fill(3));
}

TEST(FillRun, WordsLongerThanThePuzzleEndTheRunInsteadOfCyclingForEver) {
  // Eight letters cannot stand in a 4 by 4 puzzle in either direction. The manual run must say so
  // exactly once, and the automatic one must end without a best grid.
  RunBench manual({"ABCDEFGH"});
  const FillRun first = manual.Run(FillPlan{});
  EXPECT_TRUE(first.exhausted());
  EXPECT_EQ(manual.shown.notices, std::vector<int>{msg::kNoFirstWordFits});
  RunBench automatic({"ABCDEFGH"});
  const FillRun second = automatic.Run(AutomaticPlan(FillPlan{}));
  EXPECT_TRUE(second.exhausted());
  EXPECT_FALSE(second.bestFound());
}

TEST(FillRun, AMinimumLengthNoWordMeetsFallsBackToTheFirstCell) {
  RunBench b({"ABC", "XYZ"});
  FillPlan plan;
  plan.startRow = 2;
  plan.startColumn = 2;
  // Both words have three letters, so a minimum of four rules them out. The run must give one
  // notice and still place something.
  plan.minLength = 4;
  const FillRun run = b.Run(plan);
  EXPECT_EQ(b.shown.notices, std::vector<int>{msg::kNoFirstWordFits});
  EXPECT_FALSE(run.exhausted());
  EXPECT_GT(run.score(), 0);
}

TEST(FillRun, AnAbortEndsTheRunWithTheAttemptsMade) {
  RunBench b({"ABEND", "ADER", "BAD", "DAS", "EBEN", "NASE", "RAD", "SAND", "SEE", "TEE"}, 6, 6);
  b.shown.abortAfter = 30;
  const FillRun run = b.Run(AutomaticPlan(FillPlan{}));
  EXPECT_TRUE(b.f.abort);
  EXPECT_LT(run.attempts(), kNoAttemptLimit);
  EXPECT_GE(run.attempts(), 1);
}

// Words of two or more letters standing more than once in rows.
std::vector<std::string> Repeats(const std::vector<std::string>& rows, int size) {
  std::map<std::string, int> count;
  auto take = [&](const std::string& line) {
    std::string word;
    // The appended block ends a word that reaches the edge of the line; without it, that last word
    // would never be counted.
    for (char ch : line + '+') {
      if (ch >= 'A' && ch <= 'Z') {
        word.push_back(ch);
        continue;
      }
      if (word.size() >= 2) ++count[word];
      word.clear();
    }
  };
  // Line i is read both as a row and as a column. Cells missing from the trimmed rows count as
  // blanks, but rows itself must hold at least size entries.
  for (int i = 0; i < size; ++i) {
    std::string across, down;
    for (int j = 0; j < size; ++j) {
      across.push_back(j < static_cast<int>(rows[i].size()) ? rows[i][j] : ' ');
      down.push_back(i < static_cast<int>(rows[j].size()) ? rows[j][i] : ' ');
    }
    take(across);
    take(down);
  }
  std::vector<std::string> repeats;
  for (const auto& [word, n] : count)
    if (n > 1) repeats.push_back(word);
  return repeats;
}

// A list of short words over few letters makes words form by crossings
// again and again; with the einmal flag none of them may stand twice.
TEST(FillRun, NoWordStandsTwiceWithTheEinmalFlag) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    RunBench b({"AB", "BA", "AD", "DA", "BAD", "DAB", "ABBA", "ADA", "BAB", "DAD", "ABA", "BADA"},
               6, 6);
    // Replaces the generator inside the bench before the run, so each of the 30 seeds gives its
    // own sequence of choices.
    b.random = platform::Random(seed);
    FillPlan plan = AutomaticPlan(FillPlan());
    plan.attemptLimit = 20;
    const FillRun run = b.Run(plan);
    // When no attempt produced a best grid, the grid as the run left it is checked for repeats
    // instead.
    if (run.bestFound()) b.grid = run.best();
    EXPECT_EQ(Repeats(b.Rows(), 6), std::vector<std::string>()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace fill
