#include "lattice/fill/complete_fill.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lattice/fill/fill_test_support.h"
#include "platform/clock.h"

namespace fill {
namespace {

using testing_support::FillBench;

// Every word of two or more cells inside the size, across then down.
std::vector<std::string> SlotWords(const FillBench& b) {
  std::vector<std::string> words;
  const std::vector<std::string> rows = b.Rows();
  auto cell = [&](int x, int y) -> char {
    const std::string& r = rows[static_cast<std::size_t>(y)];
    return static_cast<std::size_t>(x) < r.size() ? r[static_cast<std::size_t>(x)] : ' ';
  };
  const int h = b.context.rows, w = b.context.columns;
  for (int across = 1; across >= 0; --across)
    for (int line = 0; line < (across ? h : w); ++line) {
      std::string run;
      for (int i = 0; i <= (across ? w : h); ++i) {
        const char ch = i < (across ? w : h) ? (across ? cell(i, line) : cell(line, i)) : '+';
        if (ch != '+') {
          run.push_back(ch);
          continue;
        }
        if (run.size() >= 2) words.push_back(run);
        run.clear();
      }
    }
  return words;
}

struct Case {
  const char* name;
  std::vector<std::string_view> words;
  bool einmal;
  std::vector<std::string_view> grid;
  int size;
  CompleteOutcome expected;
};

class CompleteFillCases : public ::testing::TestWithParam<Case> {};

// Small enough to check by hand:
// - BAT ARE TEA is a word square (rows and columns the same three words):
//   found when words may repeat, impossible with the einmal flag (six
//   slots, three words).
// - The 4 x 4 ring: the corners are the first and last letters of four
//   words. Two slots start at the top left corner, so both words start
//   with A: ABCD and AQRF, or ABCD twice. With the einmal flag the other
//   corners become D and F, whose only words DXYE and FSTG end apart: no
//   fill. Without it ABCD, ABCD, DXYE, DXYE close the ring.
// - Fixed letters: Q cannot start any word of the list.
// - A slot longer than every word.
INSTANTIATE_TEST_SUITE_P(
    HandChecked, CompleteFillCases,
    ::testing::Values(
        Case{"square_repeated", {"BAT", "ARE", "TEA"}, false, {}, 3, CompleteOutcome::kFilled},
        Case{"square_einmal", {"BAT", "ARE", "TEA"}, true, {}, 3, CompleteOutcome::kNoFill},
        Case{"six_words_einmal",
             {"CAT", "ORE", "WED", "COW", "ARE", "TED", "CAW"},
             true, {}, 3, CompleteOutcome::kFilled},
        Case{"ring_einmal",
             {"ABCD", "DXYE", "AQRF", "FSTG"},
             true, {"    ", " ++ ", " ++ ", "    "}, 4, CompleteOutcome::kNoFill},
        Case{"ring_repeated",
             {"ABCD", "DXYE", "AQRF", "FSTG"},
             false, {"    ", " ++ ", " ++ ", "    "}, 4, CompleteOutcome::kFilled},
        Case{"fixed_letters_contradict",
             {"ABCD", "DXYE", "AQRF", "FSTG"},
             false, {"Q   ", " ++ ", " ++ ", "    "}, 4, CompleteOutcome::kNoFill},
        Case{"slot_longer_than_every_word", {"AB", "BA"}, false, {}, 4,
             CompleteOutcome::kNoFill},
        // A word given complete twice: the einmal flag holds for it too.
        Case{"given_twice_einmal", {"CATS", "DOGS"}, true, {"CATS", "++++", "CATS", "++++"}, 4,
             CompleteOutcome::kNoFill},
        Case{"given_twice_repeated", {"CATS", "DOGS"}, false,
             {"CATS", "++++", "CATS", "++++"}, 4, CompleteOutcome::kFilled},
        Case{"given_twice_not_in_list_einmal", {"CATS"}, true,
             {"XXXX", "++++", "XXXX", "++++"}, 4, CompleteOutcome::kNoFill}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_P(CompleteFillCases, FindsTheFillOrProvesThereIsNone) {
  const Case& c = GetParam();
  FillBench b({}, c.size, c.size);
  b.list.Clear();
  b.list.BeginEdit();
  for (std::string_view w : c.words) b.list.AddWord(w, false, 1, 40, b.letters);
  b.list.EndEdit(b.letters);
  b.list.einmal = c.einmal;
  for (std::size_t y = 0; y < c.grid.size(); ++y)
    for (std::size_t x = 0; x < c.grid[y].size(); ++x)
      b.grid.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1,
                 static_cast<unsigned char>(c.grid[y][x]));
  const Grid before = b.grid;
  platform::VirtualClock clock;
  const CompleteFillResult r = RunCompleteFill(b.context, clock, {});
  ASSERT_EQ(r.outcome, c.expected);
  if (c.expected != CompleteOutcome::kFilled) {
    EXPECT_EQ(b.grid, before);
    return;
  }
  EXPECT_EQ(r.filled, r.slots);
  const std::set<std::string> list(c.words.begin(), c.words.end());
  std::map<std::string, int> uses;
  for (const std::string& w : SlotWords(b)) {
    EXPECT_TRUE(list.count(w)) << w;
    ++uses[w];
  }
  if (c.einmal) {
    for (const auto& [w, n] : uses) EXPECT_EQ(n, 1) << w;
  }
}

// A 4 x 4 square without blocks from a few random words of the letters
// A B C, against trying every choice of rows: the engine finds a fill
// exactly when one exists, under both settings of the einmal flag, also
// when it restarts after every conflict and lives on what it learned.
TEST(CompleteFill, AgreesWithTryingEveryFillOfASmallSquare) {
  platform::Random draw(11);
  int found = 0, none = 0;
  long restarts = 0;
  for (int round = 0; round < 40; ++round) {
    std::set<std::string> words;
    const int size = 6 + draw.Below(10);
    while (static_cast<int>(words.size()) < size) {
      std::string w;
      for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>('A' + draw.Below(3)));
      words.insert(w);
    }
    const std::vector<std::string> list(words.begin(), words.end());
    const bool einmal = round % 2 == 0;
    bool exists = false;
    std::vector<std::size_t> pick(4, 0);
    for (std::size_t n = 0; n < list.size() * list.size() * list.size() * list.size() && !exists;
         ++n) {
      for (std::size_t i = 0, v = n; i < 4; ++i, v /= list.size()) pick[i] = v % list.size();
      std::set<std::string> used;
      bool ok = true;
      for (std::size_t i = 0; i < 4; ++i) used.insert(list[pick[i]]);
      for (std::size_t x = 0; x < 4 && ok; ++x) {
        std::string column;
        for (std::size_t y = 0; y < 4; ++y) column.push_back(list[pick[y]][x]);
        ok = words.count(column) > 0;
        used.insert(column);
      }
      exists = ok && (!einmal || used.size() == 8);
    }
    for (const long restartConflicts : {64L, 1L}) {
      FillBench b({}, 4, 4);
      b.list.Clear();
      b.list.BeginEdit();
      for (const std::string& w : list) b.list.AddWord(w, false, 1, 40, b.letters);
      b.list.EndEdit(b.letters);
      b.list.einmal = einmal;
      platform::VirtualClock clock;
      CompleteFillOptions options;
      options.restartConflicts = restartConflicts;
      const CompleteFillResult r = RunCompleteFill(b.context, clock, options);
      EXPECT_EQ(r.outcome, exists ? CompleteOutcome::kFilled : CompleteOutcome::kNoFill)
          << "round " << round << ", restarts after " << restartConflicts;
      restarts += r.restarts;
    }
    (exists ? found : none) += 1;
  }
  // Both answers occur among the rounds.
  EXPECT_GT(found, 0);
  EXPECT_GT(none, 0);
  EXPECT_GT(restarts, 10);
}

// Every reading of the time moves it on by ten seconds.
class RushingClock : public platform::Clock {
 public:
  std::uint32_t Ticks() override { return 0; }
  void Delay(int) override {}
  std::uint64_t NowMilliseconds() override { return now_ += 10000; }

 private:
  std::uint64_t now_ = 0;
};

class RecordingDisplay : public FillDisplay {
 public:
  void Status(int line, std::string_view text) override { status[line] = std::string(text); }
  std::string FetchPanelMessage(int n) override { return "<" + std::to_string(n) + ">"; }
  bool AbortRequested() override { return ++asked > abortAfter; }
  std::map<int, std::string> status;
  int asked = 0;
  int abortAfter = 1000000;
};

// A 5 x 5 without blocks over a list of many words: more than a few steps.
void UseManyFiveLetterWords(FillBench& b) {
  b.list.Clear();
  b.list.BeginEdit();
  const std::string letters = "AEIRST";
  for (std::size_t i = 0; i < 3000; ++i) {
    std::string w;
    for (std::size_t k = 0, v = i * 7919; k < 5; ++k, v /= 6) w.push_back(letters[v % 6]);
    b.list.AddWord(w, false, 1, 40, b.letters);
  }
  b.list.EndEdit(b.letters);
}

TEST(CompleteFill, StopsAtTheTimeLimit) {
  FillBench b({}, 5, 5);
  UseManyFiveLetterWords(b);
  RushingClock clock;
  CompleteFillOptions options;
  options.timeLimitMilliseconds = 5000;
  const CompleteFillResult r = RunCompleteFill(b.context, clock, options);
  EXPECT_EQ(r.outcome, CompleteOutcome::kStopped);
  EXPECT_EQ(r.decisions, 0);
  EXPECT_FALSE(b.context.abort);
}

TEST(CompleteFill, AbortFromTheDisplayLeavesTheWordsHeldSoFar) {
  FillBench b({}, 5, 5);
  UseManyFiveLetterWords(b);
  RecordingDisplay display;
  display.abortAfter = 2;
  FillContext f(b.grid, b.letters, b.list, b.random, display);
  f.TakeSizeFromList();
  platform::VirtualClock clock;
  const CompleteFillResult r = RunCompleteFill(f, clock, {});
  ASSERT_EQ(r.outcome, CompleteOutcome::kStopped);
  EXPECT_TRUE(f.abort);
  EXPECT_EQ(r.decisions, 2);
  // The two chosen words (and what they forced) stand in the grid.
  int letters = 0;
  for (const std::string& row : b.Rows())
    for (char ch : row) letters += ch != ' ';
  EXPECT_GE(letters, 9);
  EXPECT_EQ(display.status[20], "<227>" + std::to_string(r.filled) + "/10");
  EXPECT_EQ(display.status[21], "<228>" + std::to_string(r.backtracks));
  EXPECT_EQ(display.status[22], "<229>0.0");
}

TEST(CompleteFill, NoSlotIsNothingToDo) {
  FillBench b({"AB"}, 4, 4);
  b.SetGrid({"++++", "++++", "++++", "++++"});
  platform::VirtualClock clock;
  const CompleteFillResult r = RunCompleteFill(b.context, clock, {});
  EXPECT_EQ(r.outcome, CompleteOutcome::kFilled);
  EXPECT_EQ(r.slots, 0);
}

TEST(CompleteFill, MemoryBudgetStopsTheSearch) {
  FillBench b({}, 5, 5);
  UseManyFiveLetterWords(b);
  platform::VirtualClock clock;
  CompleteFillOptions options;
  options.memoryBudgetBytes = 1000;
  const CompleteFillResult r = RunCompleteFill(b.context, clock, options);
  EXPECT_EQ(r.outcome, CompleteOutcome::kStopped);
  EXPECT_TRUE(r.memoryExhausted);
}

// Given words not in the list stay as theme entries and are named; a word
// given twice under the einmal flag is named and leaves no fill.
TEST(CompleteFill, NamesTheGivenWordsTheListLacksOrThatStandTwice) {
  FillBench b({"CATS", "DOGS"}, 4, 4);
  b.SetGrid({"XXXX", "++++", "    ", "++++"});
  platform::VirtualClock clock;
  CompleteFillResult r = RunCompleteFill(b.context, clock, {});
  EXPECT_EQ(r.outcome, CompleteOutcome::kFilled);
  EXPECT_EQ(r.givenNotInList, std::vector<std::string>{"XXXX"});
  EXPECT_TRUE(r.givenTwice.empty());
  EXPECT_EQ(b.Rows()[0], "XXXX");

  b.SetGrid({"CATS", "++++", "CATS", "++++"});
  r = RunCompleteFill(b.context, clock, {});
  EXPECT_EQ(r.outcome, CompleteOutcome::kNoFill);
  EXPECT_EQ(r.givenTwice, std::vector<std::string>{"CATS"});
}

}  // namespace
}  // namespace fill
