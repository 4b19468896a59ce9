#include "lattice/make/arrow_puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/config/built_data_test_support.h"
#include "lattice/make/arrow_puzzle_check.h"
#include "lattice/make/make_test_support.h"
#include "lattice/output/arrow_layout.h"
#include "lattice/output/page_output.h"
#include "lattice/output/print_job.h"
#include "lattice/state/headless_state.h"
#include "platform/clock.h"

namespace make {
namespace {

using testing_support::SmallWordSetLines;

constexpr puzzle::Direction kDirections[] = {puzzle::Direction::kAcross, puzzle::Direction::kDown};

// The pattern counts the search reports.
class Reports : public fill::ArrowFillProgress {
 public:
  void PatternTried(int patterns, std::uint64_t) override { patterns_.push_back(patterns); }
  std::vector<int> patterns_;
};

class StopAtOnce : public fill::ArrowFillProgress {
 public:
  bool AbortRequested() override { return true; }
};

struct MakeBench {
  explicit MakeBench(const std::vector<std::string>& lines = SmallWordSetLines(),
                     bool keepVulgar = false)
      : words(letters, words::ClueCell{8, 4}, keepVulgar) {
    for (const std::string& line : lines) words.Add(line);
    words.Build();
  }

  MakeResult Make(int rows, int columns, std::uint64_t seed, std::uint64_t limit = 0) {
    MakeOptions o;
    o.rows = rows;
    o.columns = columns;
    o.seed = seed;
    o.timeLimitMilliseconds = limit;
    return MakeArrowPuzzle(p, words, clock, o, progress);
  }
  void Type(int x, int y, std::string_view text) {
    for (const char ch : text) p.working.Set(x++, y, static_cast<unsigned char>(ch));
  }

  config::LetterTable letters = config::CapitalLetterTable();
  ArrowWords words;
  puzzle::Puzzle p{letters};
  platform::VirtualClock clock;
  Reports progress;
};

bool Listed(const ArrowWords& words, std::string_view word) {
  for (const words::WordEntry* e = words.List().First(); e != nullptr; e = e->next)
    if (e->Word() == word) return true;
  return false;
}

// The proof by construction on a small word set: every word of two or
// more letters of every puzzle made has its clue as an entry, in grid
// order, and the clue cell the arrow print gives it.
TEST(MakeArrowPuzzle, EveryWordGetsItsClueInGridOrderAndItsClueCell) {
  const std::pair<int, int> sizes[] = {{3, 3}, {5, 7}, {8, 8}, {7, 12}};
  for (const auto& [rows, columns] : sizes)
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      MakeBench b;
      const MakeResult r = b.Make(rows, columns, seed);
      ASSERT_EQ(r.outcome, MakeOutcome::kMade) << rows << "x" << columns << " seed " << seed;
      EXPECT_EQ(b.p.usedRows, rows);
      EXPECT_EQ(b.p.usedColumns, columns);
      EXPECT_TRUE(b.p.modified);
      const ArrowPuzzleCheck check = CheckArrowPuzzle(b.p);
      EXPECT_TRUE(check.Complete()) << rows << "x" << columns << " seed " << seed;
      EXPECT_EQ(r.words, check.words);
      EXPECT_EQ(r.clued, r.words);
      for (const puzzle::Direction d : kDirections) {
        std::vector<std::string> inGridOrder;
        puzzle::ForEachWordStart(b.p, d, [&](int, int, const std::string& w) {
          if (w.size() >= 2) inGridOrder.push_back(w);
          return true;
        });
        std::vector<std::string> listed;
        for (const puzzle::ClueEntry& e : b.p.Entries(d)) {
          listed.push_back(e.word);
          EXPECT_EQ(e.definition, b.words.ClueOf(e.word));
        }
        EXPECT_EQ(listed, inGridOrder);
      }
    }
}

TEST(MakeArrowPuzzle, TheSameSeedGivesTheSamePuzzle) {
  MakeBench first, second, other;
  ASSERT_EQ(first.Make(7, 9, 5).outcome, MakeOutcome::kMade);
  ASSERT_EQ(second.Make(7, 9, 5).outcome, MakeOutcome::kMade);
  ASSERT_EQ(other.Make(7, 9, 6).outcome, MakeOutcome::kMade);
  EXPECT_EQ(first.p.working, second.p.working);
  EXPECT_EQ(first.p.across.size(), second.p.across.size());
  EXPECT_NE(first.p.working, other.p.working);
}

// Words whose clues do not fit the cell, and words the word files call
// vulgar, are left out of the list unless vulgar words are kept.
TEST(ArrowWords, LeavesOutWordsWithoutAFittingClueAndVulgarWords) {
  std::vector<std::string> lines = SmallWordSetLines([](const std::string& w) {
    return w != "ABC" && w != "ACB";
  });
  lines.push_back("ABC=Ein viel zu langer Hinweis, der in kein Feld passt");
  lines.push_back("ACB=Nr. 0");
  lines.push_back("Acb (derb)=BBB");
  std::string bbb;
  for (const std::string& line : lines)
    if (line.starts_with("BBB=")) bbb = line.substr(4);
  for (const bool keep : {false, true}) {
    MakeBench b(lines, keep);
    EXPECT_FALSE(Listed(b.words, "ABC"));
    EXPECT_EQ(b.words.ClueOf("ABC"), "");
    EXPECT_EQ(Listed(b.words, "ACB"), keep);
    EXPECT_EQ(b.words.Vulgar(), keep ? 0 : 1);
    EXPECT_TRUE(Listed(b.words, "BBB"));
    EXPECT_EQ(b.words.ClueOf("BBB"), bbb) << "the vulgar clue is passed over";
  }
}

TEST(MakeArrowPuzzle, RefusesBadInputAndLeavesThePuzzleAsItWas) {
  struct Case {
    const char* what;
    int rows, columns;
    int x, y;  // a letter there, 0 for none
    bool noWords;
    MakeOutcome expected;
  };
  const Case cases[] = {
      {"too few rows", 2, 5, 0, 0, false, MakeOutcome::kBadSize},
      {"too many rows", 51, 10, 0, 0, false, MakeOutcome::kBadSize},
      {"too many columns", 10, 61, 0, 0, false, MakeOutcome::kBadSize},
      {"letter in row 1", 5, 5, 3, 1, false, MakeOutcome::kBadLetters},
      {"letter in column 1", 5, 5, 1, 4, false, MakeOutcome::kBadLetters},
      {"letter outside the size", 5, 5, 6, 2, false, MakeOutcome::kBadLetters},
      {"no words", 5, 5, 0, 0, true, MakeOutcome::kNoWords},
  };
  for (const Case& c : cases) {
    MakeBench b(c.noWords ? std::vector<std::string>{"ABC=Ein viel zu langer Hinweis ohne Ende"}
                          : SmallWordSetLines());
    if (c.x != 0) b.p.working.Set(c.x, c.y, 'A');
    const puzzle::Grid before = b.p.working;
    EXPECT_EQ(b.Make(c.rows, c.columns, 1).outcome, c.expected) << c.what;
    EXPECT_EQ(b.p.working, before) << c.what;
    EXPECT_TRUE(b.p.across.empty() && !b.p.modified) << c.what;
  }
}

TEST(MakeArrowPuzzle, AStopLeavesThePuzzleAsItWas) {
  MakeBench b;
  StopAtOnce stop;
  MakeOptions o;
  o.rows = o.columns = 6;
  EXPECT_EQ(MakeArrowPuzzle(b.p, b.words, b.clock, o, stop).outcome, MakeOutcome::kStopped);
  EXPECT_EQ(b.p.working, puzzle::Grid());
  EXPECT_FALSE(b.p.modified);
}

// The user's letters and blocks stay, and so do the definitions of words
// that still stand; a definition of a word that no longer stands goes.
TEST(MakeArrowPuzzle, KeepsTheUsersLettersBlocksAndDefinitions) {
  MakeBench b;
  b.p.working.Set(3, 3, 'C');
  b.p.working.Set(5, 2, '#');
  b.p.across.push_back({"GONE", "Nicht mehr da"});
  ASSERT_EQ(b.Make(6, 7, 2).outcome, MakeOutcome::kMade);
  EXPECT_EQ(b.p.working.At(3, 3), 'C');
  EXPECT_EQ(b.p.working.At(5, 2), '#');
  ASSERT_FALSE(b.p.across.empty());
  for (const puzzle::ClueEntry& e : b.p.across) EXPECT_NE(e.word, "GONE");

  // Made again on the full grid: nothing to fill, the definitions stay.
  b.p.across.front().definition = "Eigene";
  const puzzle::Grid made = b.p.working;
  ASSERT_EQ(b.Make(6, 7, 9).outcome, MakeOutcome::kMade);
  EXPECT_EQ(b.p.working, made);
  EXPECT_EQ(b.p.across.front().definition, "Eigene");
  EXPECT_TRUE(CheckArrowPuzzle(b.p).Complete());
}

// The user's letters may close a word without a clue: it is left out and
// the fill tried again from another pattern until no such word is left.
TEST(MakeArrowPuzzle, AWordWithoutAClueIsReplacedNeverLeftUnclued) {
  const std::vector<std::string> lines =
      SmallWordSetLines([](const std::string& w) { return w != "CC" && w != "CCC"; });
  bool refilled = false;
  for (std::uint64_t seed = 1; seed <= 60 && !refilled; ++seed) {
    MakeBench b(lines);
    b.Type(2, 2, "CC");
    const MakeResult r = b.Make(4, 6, seed);
    ASSERT_EQ(r.outcome, MakeOutcome::kMade) << seed;
    EXPECT_TRUE(CheckArrowPuzzle(b.p).Complete()) << seed;
    for (const puzzle::ClueEntry& e : b.p.across) EXPECT_NE(e.word, "CC") << seed;
    refilled = refilled || r.rounds > 1;
    // Counted over every round: 1, 2, ... up to the patterns of the result.
    ASSERT_FALSE(b.progress.patterns_.empty());
    EXPECT_EQ(b.progress.patterns_.back(), r.patterns) << seed;
    for (std::size_t i = 0; i < b.progress.patterns_.size(); ++i)
      EXPECT_EQ(b.progress.patterns_[i], static_cast<int>(i) + 1) << seed;
  }
  EXPECT_TRUE(refilled) << "no seed needed a second round";

  // Letters that always make a word without a clue: none is found.
  MakeBench b(lines);
  platform::SteppingClock clock;
  b.Type(2, 2, "CCC");
  MakeOptions o;
  o.rows = o.columns = 4;
  o.timeLimitMilliseconds = 20000;
  const MakeResult r = MakeArrowPuzzle(b.p, b.words, clock, o, b.progress);
  EXPECT_EQ(r.outcome, MakeOutcome::kNoneFound);
  EXPECT_GT(r.rounds, 1);
  EXPECT_FALSE(b.p.modified);
  EXPECT_EQ(b.p.working.At(4, 3), ' ');
}

// A made puzzle prints in the arrow layout with a solution word hidden in
// its letters: each letter of the word in a cell of its own, the numbered
// boxes below the grid.
TEST(MakeArrowPuzzle, PrintsWithASolutionWord) {
  MakeBench b;
  ASSERT_EQ(b.Make(8, 10, 3).outcome, MakeOutcome::kMade);
  lattice::testing::HeadlessState h;
  h.files.AddFile("PDF.PRT", config::testing_support::BuiltDataFile("PDF.PRT"));
  config::PrinterDefinition printer;
  std::uint16_t error = 0;
  ASSERT_EQ(config::LoadPrinterDefinition(h.console, h.files, "", "PDF", printer, false, error), 0);
  output::PrintOptions o;
  o.layout = output::Layout::kArrow;
  o.solutionWord = "CAB";
  platform::Random random(1);
  ASSERT_TRUE(output::PlaceSolutionWord(b.p, b.p.usedRows, b.p.usedColumns, o.solutionWord, random,
                                        o.solutionPositions));
  int hidden = 0;
  for (int y = 1; y <= b.p.usedRows; ++y)
    for (int x = 1; x <= b.p.usedColumns; ++x)
      if (const int k = o.solutionPositions[static_cast<std::size_t>((y - 1) * puzzle::kGridColumns + x - 1)];
          k != 0) {
        EXPECT_EQ(b.p.working.At(x, y), o.solutionWord[static_cast<std::size_t>(k - 1)]);
        ++hidden;
      }
  EXPECT_EQ(hidden, 3);

  output::StreamCapture capture(h.console);
  output::PrintReport report;
  report.progress = [](int) {};
  report.warning = [](std::string_view text) { ADD_FAILURE() << "warning " << text; };
  output::PrintPuzzleStream(b.p, printer, o, {}, report, capture.channel);
  EXPECT_NE(capture.Bytes().find("1     2     3"), std::string::npos);
  std::vector<output::Page> pages = output::ReadPageStream(capture.Bytes());
  EXPECT_EQ(pages.size(), 1u);
}

}  // namespace
}  // namespace make
