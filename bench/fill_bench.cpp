// The automatic fill on the shipped German word lists with fixed seeds:
// attempts per second in automatic mode on a free 10 x 10 and 15 x 15
// puzzle (the best score reached is reported as a counter), also with the
// editor's display drawing the search on the headless screen, and pattern
// mode on a 13 x 13 block pattern; the grid check (Ctrl-P) of a filled
// 15 x 15 puzzle and one pass of the extension from the shipped German word
// sets (Ctrl-K) on a 10 x 10 puzzle, both in the editor on the headless
// console.
#include <benchmark/benchmark.h>

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/editor/editor_context.h"
#include "lattice/editor/extension_command.h"
#include "lattice/editor/fill_display.h"
#include "lattice/editor/grid_check_command.h"
#include "lattice/fill/batch_fill.h"
#include "lattice/fill/fill_run.h"
#include "lattice/state/lattice_state.h"
#include "lattice/words/pattern_search.h"
#include "lattice/words/word_set_menu.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"
#include "platform/system.h"

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/data/";
const std::string kWordLists = kData + "wordsets/de/";
const std::string kMessageFile = std::string(SUITE_BINARY_DIR) + "/data/LATTICE.HLP";

// A shipped word list file read into `list`.
void ReadShippedList(const std::string& name, const config::LetterTable& letters,
                     words::WordList& list) {
  platform::RealFileSystem files;
  int error = 0;
  auto file = files.OpenRead(kWordLists + name, &error);
  std::string reason;
  if (!file || !fill::LoadWordListFile(*file, letters, list, reason)) std::abort();
}

// The grid editor of lattice on the headless console and the real disk,
// with the German messages, key letters and letter table. The clock is the
// system's where the display's 20 redraws a second are measured, else a
// virtual one, so that pauses take no time.
struct HeadlessEditor {
  explicit HeadlessEditor(bool realTime = false)
      : console{screen, keys, realTime ? static_cast<platform::Clock&>(systemClock) : virtualClock,
                console::LatticeFigures()} {
    std::uint16_t error = 0;
    if (config::LoadLetterTable(console, files, kData, "GERMAN", state.letters, false, error) != 0 ||
        console::LoadMessageFile(console, files, kMessageFile, "") != 0 ||
        !console::FetchMessage(console, 175))
      std::abort();
    console.upperCase = [this](unsigned char ch) { return state.letters.UpperCase(ch); };
    console.keyLetters = console.messageText;
    console::ApplyKeyLetters(console);
    // Every key read past the script is a blank: the last key of a command.
    keys.SetBeforeRead([this] {
      if (keys.Exhausted()) keys.PushText(" ");
    });
  }

  platform::Screen screen;
  platform::ScriptKeyboard keys;
  platform::VirtualClock virtualClock;
  platform::SystemClock systemClock;
  platform::RealFileSystem files;
  platform::SystemInfo system;
  platform::Random random{1};
  console::Console console;
  lattice::LatticeState state{console, files, system, random};
  editor::EditorState puzzle{state.letters};
  editor::Editor editor{state, puzzle};
};

struct Shipped {
  explicit Shipped(const std::string& name) {
    letters.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    letters.Derive();
    ReadShippedList(name, letters, list);
  }
  config::LetterTable letters;
  words::WordList list;
};

// `drawn`: the editor's display draws the search on the headless screen,
// as often as it would on the terminal.
void AutomaticFill(benchmark::State& state, const char* name, int rows, int columns,
                   bool pattern, bool drawn) {
  Shipped shipped(name);
  shipped.list.rows = rows;
  shipped.list.columns = columns;
  HeadlessEditor h(true);
  editor::EditorFillDisplay editorDisplay(h.editor);
  fill::FillDisplay nullDisplay;
  fill::FillDisplay& display = drawn ? static_cast<fill::FillDisplay&>(editorDisplay) : nullDisplay;
  std::int64_t attempts = 0;
  std::int32_t best = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    puzzle::Grid& grid = h.puzzle.working;
    grid.Clear();
    if (pattern) {
      // Blocks on a diagonal lattice: every fourth cell of every other row.
      for (int y = 2; y <= rows; y += 2)
        for (int x = (y / 2) % 4 + 1; x <= columns; x += 4) grid.Set(x, y, '+');
    }
    platform::Random random(seed++);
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
  if (drawn) state.counters["screen changes"] = static_cast<double>(h.screen.Version());
}

BENCHMARK_CAPTURE(AutomaticFill, free_10x10, "DE10X10.EBR", 10, 10, false, false)
    ->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(AutomaticFill, free_10x10_drawn, "DE10X10.EBR", 10, 10, false, true)
    ->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(AutomaticFill, free_15x15, "DE15X15.EBR", 15, 15, false, false)
    ->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(AutomaticFill, pattern_13x13, "DE15X15.EBR", 13, 13, true, false)
    ->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// A 15 x 15 puzzle filled without block cells, then checked over and over;
// every key the check waits for is answered at once.
void GridCheck(benchmark::State& state) {
  HeadlessEditor h;
  ReadShippedList("DE15X15.EBR", h.state.letters, h.state.wordList);
  h.state.wordList.rows = h.state.wordList.columns = 15;
  platform::Random random(1);
  fill::FillDisplay display;
  fill::FillContext f(h.puzzle.working, h.state.letters, h.state.wordList, random, display);
  f.TakeSizeFromList();
  f.variant = fill::Variant::kF;
  fill::FillPlan plan;
  plan.variant = fill::Variant::kF;
  plan.attemptLimit = 20;
  fill::FillRun run(f);
  run.Run(fill::AutomaticPlan(plan));
  h.puzzle.working = run.best();
  int passed = 0;
  for (auto _ : state) passed += editor::CheckGrid(h.editor, false) ? 1 : 0;
  state.counters["passed"] = passed == static_cast<int>(state.iterations()) ? 1 : 0;
  state.counters["score"] = run.bestScore();
}

BENCHMARK(GridCheck)->Unit(benchmark::kMicrosecond);

// One pass of Ctrl-K over the six shipped German word sets on a 10 x 10
// puzzle, with the no-match cache empty at the start of each pass as when
// the editor is entered. The puzzle is either the one the automatic fill
// left with a few free cells (variant B, seed 1, 5 attempts), or a few
// typed words in an empty grid.
void ExtensionPass(benchmark::State& state, bool afterFill) {
  HeadlessEditor h;
  for (int n = 1; n <= 6; ++n)
    if (words::AddWordSet(h.state.wordStore, kWordLists + "DEWORT" + std::to_string(n)) !=
        words::AddWordSetResult::kAdded)
      std::abort();
  ReadShippedList("DE10X10.EBR", h.state.letters, h.state.wordList);
  auto letterCount = [&h] {
    long n = 0;
    for (int y = 1; y <= 10; ++y)
      for (int x = 1; x <= 10; ++x) n += h.state.letters.IsLetter(h.puzzle.working.At(x, y));
    return n;
  };
  puzzle::Grid start;
  if (afterFill) {
    fill::FillDisplay display;
    fill::FillContext f(start, h.state.letters, h.state.wordList, h.random, display);
    f.TakeSizeFromList();
    fill::FillPlan plan;
    plan.attemptLimit = 5;
    fill::FillRun run(f);
    run.Run(fill::AutomaticPlan(plan));
    start = run.best();
  } else {
    // HAUS across and HUND down from the top left, WORT across in row 6.
    const std::string rows[] = {"HAUS+", "U", "N", "D", "+", "  +WORT+"};
    for (int y = 1; y <= 6; ++y)
      for (std::size_t x = 0; x < rows[y - 1].size(); ++x)
        start.Set(static_cast<int>(x) + 1, y, static_cast<unsigned char>(rows[y - 1][x]));
  }
  h.puzzle.working = start;
  const long before = letterCount();
  const std::string no(1, static_cast<char>(console::KeyLetter(h.console, 2)));
  for (auto _ : state) {
    h.puzzle.working = start;
    words::ForgetFailedPatterns(h.state.wordStore);
    h.keys.PushText(no + no + "1\r");
    editor::ExtendFromWordFiles(h.editor);
  }
  state.counters["letters before"] = static_cast<double>(before);
  state.counters["letters after"] = static_cast<double>(letterCount());
}

BENCHMARK_CAPTURE(ExtensionPass, after_fill, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExtensionPass, typed_words, false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
