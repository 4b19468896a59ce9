// Arrow puzzles from the shipped German and English word sets: an empty
// 12 x 16 puzzle per seed, filled and given clues that fit the clue cells of
// PDF.PRT. Prints a table (seed, words, words with a clue cell, words with
// a clue, patterns tried, CPU seconds) and per language the median and 95th
// percentile of the CPU time; at the end the peak memory of the process.
//
//   arrow_fill_bench [seeds [rows columns [de|en [show]]]]
// With "show" each puzzle is printed with its clues (code page 437).
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/printer_definition.h"
#include "lattice/fill/arrow_fill.h"
#include "lattice/puzzle/arrow_clue_cells.h"
#include "lattice/state/lattice_state.h"
#include "lattice/words/clue_choice.h"
#include "lattice/words/clue_entries.h"
#include "lattice/words/clue_ranking.h"
#include "lattice/words/word_set_menu.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"
#include "platform/system.h"

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/data/";
const std::string kMessageFile = std::string(SUITE_BINARY_DIR) + "/data/LATTICE.HLP";

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// lattice's state on the headless console and the real disk: the letter
// table and the word sets of one language.
struct Language {
  Language(const char* table, const char* folder, const char* base) {
    std::uint16_t error = 0;
    if (config::LoadLetterTable(console, files, kData, table, state.letters, false, error) != 0 ||
        console::LoadMessageFile(console, files, kMessageFile, "") != 0 ||
        config::LoadPrinterDefinition(console, files, kData, "PDF", state.printer, false, error) != 0)
      std::abort();
    for (int n = 1; n <= 6; ++n)
      if (words::AddWordSet(state.wordStore, kData + "wordsets/" + folder + "/" + base +
                                                  std::to_string(n)) !=
          words::AddWordSetResult::kAdded)
        std::abort();
  }

  platform::Screen screen;
  platform::ScriptKeyboard keys;
  platform::VirtualClock clock;
  platform::RealFileSystem files;
  platform::SystemInfo system;
  platform::Random random{1};
  console::Console console{screen, keys, clock, console::LatticeFigures()};
  lattice::LatticeState state{console, files, system, random};
};

struct Row {
  int seed = 0;
  int words = 0, clueCells = 0, clues = 0, patterns = 0;
  bool filled = false, twice = false;
  double seconds = 0;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void RunLanguage(const char* name, const char* table, const char* folder, const char* base,
                 int seeds, int rows, int columns, bool show) {
  const double loadStart = CpuSeconds();
  Language lang(table, folder, base);
  const config::LetterTable& letters = lang.state.letters;
  words::ClueCell cell;
  cell.width = lang.state.printer.Constant(config::kClueWidth);
  cell.lines = 4;
  words::ClueEntries entries;
  entries.Read(lang.state.wordStore);
  const words::ClueRules rules{cell, words::LanguageOf(letters), {}};
  auto clueOf = [&](std::string_view w) {
    const std::vector<std::string> clues = words::RankClues(
        w, [&](std::string_view of) { return entries.Of(of); }, rules, letters);
    return clues.empty() ? std::string() : clues.front();
  };
  // The word list: every word with a clue that fits; vulgar words left out.
  const std::vector<std::string> vulgar = words::VulgarWords(entries, letters);
  words::WordList list;
  list.BeginEdit();
  int unclueable = 0;
  for (std::string_view w : entries.Words()) {
    if (w.size() < 2 || static_cast<int>(w.size()) > std::max(rows, columns) ||
        !letters.AllLetters(w))
      continue;
    if (clueOf(w).empty()) {
      ++unclueable;
      continue;
    }
    list.AddWord(w, false, 2, words::kMaxWordLength, letters);
  }
  list.EndEdit(letters);
  const double loadSeconds = CpuSeconds() - loadStart;
  std::printf("%s: %d words with a fitting clue (clue cell %d x %d), %d without, %zu vulgar; "
              "entries %.1f MB; loading %.2f s CPU\n",
              name, list.Count(), cell.width, cell.lines, unclueable, vulgar.size(),
              static_cast<double>(entries.MemoryUsed()) / 1e6, loadSeconds);
  std::printf("%5s %6s %9s %6s %9s %8s\n", "seed", "words", "clue cell", "clued", "patterns",
              "CPU s");

  std::vector<Row> results;
  platform::SystemClock clock;
  for (int seed = 1; seed <= seeds; ++seed) {
    Row row;
    row.seed = seed;
    const double start = CpuSeconds();
    puzzle::Grid grid;
    fill::ArrowFillOptions options;
    options.rows = rows;
    options.columns = columns;
    options.seed = static_cast<std::uint64_t>(seed);
    options.excludedWords = vulgar;
    fill::ArrowFillProgress progress;
    const fill::ArrowFillResult r =
        fill::RunArrowFill(grid, letters, list, clock, options, progress);
    row.filled = r.outcome == fill::ArrowFillOutcome::kFilled;
    row.patterns = r.patterns;
    // Clue cells and clues of the puzzle as it stands.
    const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(grid, letters, rows, columns);
    std::set<std::string> seen;
    for (const puzzle::ArrowWord& w : cells.words) {
      std::string word;
      for (int i = 0; i < w.length; ++i)
        word.push_back(static_cast<char>(w.direction == puzzle::Direction::kAcross
                                              ? grid.At(w.x + i, w.y)
                                              : grid.At(w.x, w.y + i)));
      row.twice = row.twice || !seen.insert(word).second;
      row.clueCells += w.Clued();
      const std::string clue = clueOf(word);
      row.clues += w.Clued() && !clue.empty();
      if (show) std::printf("  %2d,%2d %c %-15s %s\n", w.x, w.y, w.code, word.c_str(), clue.c_str());
    }
    if (show)
      for (int y = 1; y <= rows; ++y) {
        std::printf("  ");
        for (int x = 1; x <= columns; ++x) std::putchar(letters.IsLetterOrBlank(grid.At(x, y)) ? grid.At(x, y) : '#');
        std::putchar('\n');
      }
    row.words = static_cast<int>(cells.words.size());
    row.seconds = CpuSeconds() - start;
    std::printf("%5d %6d %9d %6d %9d %8.2f%s%s\n", row.seed, row.words, row.clueCells, row.clues,
                row.patterns, row.seconds, row.filled ? "" : "  none found",
                row.twice ? "  a word twice" : "");
    std::fflush(stdout);
    results.push_back(row);
  }
  std::vector<double> times;
  for (const Row& r : results) times.push_back(r.seconds);
  std::printf("%s: median %.2f s, 95th percentile %.2f s CPU\n\n", name, Percentile(times, 0.5),
              Percentile(times, 0.95));
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
  const int rows = argc > 3 ? std::atoi(argv[2]) : 12;
  const int columns = argc > 3 ? std::atoi(argv[3]) : 16;
  const std::string only = argc > 4 ? argv[4] : "";
  const bool show = argc > 5 && std::string(argv[5]) == "show";
  if (only.empty() || only == "de")
    RunLanguage("German", "GERMAN", "de", "DEWORT", seeds, rows, columns, show);
  if (only.empty() || only == "en")
    RunLanguage("English", "AMERICA", "en", "ENWORD", seeds, rows, columns, show);
  std::printf("peak memory %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024.0);
  return 0;
}
