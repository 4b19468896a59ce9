// The automatic fill on the shipped German word lists with fixed seeds:
// attempts per second in automatic mode on a free 10 x 10 and 15 x 15
// puzzle (the best score reached is reported as a counter), and pattern
// mode on a 13 x 13 block pattern; the grid check (Ctrl-P) of a filled
// 15 x 15 puzzle on the headless console.
#include <benchmark/benchmark.h>

#include <string>

#include "lattice/fill/batch_fill.h"
#include "lattice/fill/fill_run.h"
#include "lattice/fill/grid_check.h"
#include "lattice/startup/startup_fixture.h"
#include "platform/real_file_system.h"

namespace {

const std::string kWordLists = std::string(SUITE_SOURCE_DIR) + "/data/wordsets/de/";

struct Shipped {
  explicit Shipped(const std::string& name) {
    letters.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    letters.Derive();
    platform::RealFileSystem files;
    int error = 0;
    auto file = files.OpenRead(kWordLists + name, &error);
    std::string reason;
    if (!file || !fill::ReadWordListLines(*file, letters, list, reason)) std::abort();
  }
  config::LetterTable letters;
  words::WordList list;
};

void AutomaticFill(benchmark::State& state, const char* name, int rows, int columns,
                   bool pattern) {
  Shipped shipped(name);
  shipped.list.rows = rows;
  shipped.list.columns = columns;
  std::int64_t attempts = 0;
  std::int32_t best = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    editor::Grid grid;
    if (pattern) {
      // Blocks on a diagonal lattice: every fourth cell of every other row.
      for (int y = 2; y <= rows; y += 2)
        for (int x = (y / 2) % 4 + 1; x <= columns; x += 4) grid.Set(x, y, '+');
    }
    platform::Random random(seed++);
    fill::FillDisplay display;
    fill::FillContext f(grid, shipped.letters, shipped.list, random, display);
    f.TakeSizeFromList();
    fill::FillPlan plan;
    plan.pattern = pattern;
    plan.attemptLimit = static_cast<int>(state.range(0));
    fill::FillRun run(f);
    run.Run(fill::AutomaticPlan(plan));
    attempts += run.attempts();
    best = std::max(best, run.bestScore());
  }
  state.counters["attempts/s"] =
      benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kIsRate);
  state.counters["best score"] = best;
}

BENCHMARK_CAPTURE(AutomaticFill, free_10x10, "DE10X10.EBR", 10, 10, false)
    ->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(AutomaticFill, free_15x15, "DE15X15.EBR", 15, 15, false)
    ->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(AutomaticFill, pattern_13x13, "DE15X15.EBR", 13, 13, true)
    ->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// A 15 x 15 puzzle filled without block cells, then checked over and over;
// every key the check waits for is answered at once.
void GridCheck(benchmark::State& state) {
  lattice::testing::HeadlessLattice h;
  Shipped shipped("DE15X15.EBR");
  h.state.letters = shipped.letters;
  h.keys.SetBeforeRead([&h] { h.keys.PushText(" "); });
  {
    platform::RealFileSystem files;
    int error = 0;
    auto file = files.OpenRead(kWordLists + "DE15X15.EBR", &error);
    std::string reason;
    if (!file || !fill::ReadWordListLines(*file, h.state.letters, h.state.wordList, reason))
      std::abort();
  }
  h.state.wordList.rows = h.state.wordList.columns = 15;
  editor::EditorState puzzle(h.state.letters);
  platform::Random random(1);
  fill::FillDisplay display;
  fill::FillContext f(puzzle.working, h.state.letters, h.state.wordList, random, display);
  f.TakeSizeFromList();
  f.variant = fill::Variant::kF;
  fill::FillPlan plan;
  plan.variant = fill::Variant::kF;
  plan.attemptLimit = 20;
  fill::FillRun run(f);
  run.Run(fill::AutomaticPlan(plan));
  puzzle.working = run.best();
  editor::Editor e{h.state, puzzle};
  int passed = 0;
  for (auto _ : state) passed += fill::CheckGrid(e, false) ? 1 : 0;
  state.counters["passed"] = passed == static_cast<int>(state.iterations()) ? 1 : 0;
  state.counters["score"] = run.bestScore();
}

BENCHMARK(GridCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
