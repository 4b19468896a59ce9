// Arrow puzzles from the shipped German and English word sets: an empty
// puzzle per seed (12 x 16 unless told), filled and given clues that fit
// the clue cells of PDF.PRT. Prints a table (seed, words, words with a clue
// cell, words with a clue, patterns tried, words of two or three letters
// per cent, mean word length, CPU seconds) and per language the median and
// 95th percentile of the CPU time and the 20 words used most often; at the
// end the peak memory of the process.
//
//   arrow_fill_bench [seeds [rows columns [de|en [show]]]]
//                    [--spelling FILE] [--frequency FILE] [--familiar]
// With "show" each puzzle is printed with its clues (code page 437).
// --spelling takes a spelling list (one word a line, UTF-8, as in
// /usr/share/dict), --frequency a list of word forms most frequent first
// (`word count` lines, UTF-8); with either, the table tells how many of
// the words are known: in the spelling list (not as an abbreviation of two
// or three capitals) or among the 30,000 most frequent forms. --familiar
// fills from the known words only, to measure the fill with a word list of
// that size.
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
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

// Word-set spelling of a UTF-8 word (capitals, umlauts as AE, OE, UE and
// sharp s as SS); empty when it holds anything else.
std::string WordSetSpelling(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      if (!std::isalpha(c)) return {};
      out.push_back(static_cast<char>(std::toupper(c)));
      continue;
    }
    if (c != 0xC3 || i + 1 >= utf8.size()) return {};
    switch (static_cast<unsigned char>(utf8[++i])) {
      case 0xA4: case 0x84: out += "AE"; break;
      case 0xB6: case 0x96: out += "OE"; break;
      case 0xBC: case 0x9C: out += "UE"; break;
      case 0x9F: out += "SS"; break;
      default: return {};
    }
  }
  return out;
}

// Words a reader knows: those of a spelling list and the most frequent
// word forms.
struct KnownWords {
  static constexpr int kFrequent = 30000;

  bool Read(const std::string& spelling, const std::string& frequency) {
    if (!spelling.empty()) {
      std::ifstream in(spelling);
      if (!in) return false;
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool capitals = std::all_of(line.begin(), line.end(), [](char c) {
          return std::isupper(static_cast<unsigned char>(c));
        });
        if (capitals && line.size() <= 3) continue;
        if (std::string w = WordSetSpelling(line); !w.empty()) words.insert(std::move(w));
      }
    }
    if (!frequency.empty()) {
      std::ifstream in(frequency);
      if (!in) return false;
      int n = 0;
      for (std::string line; n < kFrequent && std::getline(in, line); ++n)
        if (std::string w = WordSetSpelling(line.substr(0, line.find(' '))); !w.empty())
          words.insert(std::move(w));
    }
    return true;
  }
  bool Empty() const { return words.empty(); }
  bool Knows(const std::string& w) const { return words.count(w) != 0; }

  std::set<std::string> words;
};

struct BenchOptions {
  int seeds = 20, rows = 12, columns = 16;
  std::string only;
  bool show = false;
  bool familiar = false;
  KnownWords known;
};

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
  int words = 0, clueCells = 0, clues = 0, patterns = 0, shortWords = 0, letters = 0, known = 0;
  bool filled = false, twice = false;
  double seconds = 0;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

void RunLanguage(const char* name, const char* table, const char* folder, const char* base,
                 const BenchOptions& bench) {
  const int seeds = bench.seeds, rows = bench.rows, columns = bench.columns;
  const bool show = bench.show;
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
    if (bench.familiar && !bench.known.Knows(std::string(w))) continue;
    list.AddWord(w, false, 2, words::kMaxWordLength, letters);
  }
  list.EndEdit(letters);
  const double loadSeconds = CpuSeconds() - loadStart;
  std::printf("%s: %d words with a fitting clue (clue cell %d x %d), %d without, %zu vulgar; "
              "entries %.1f MB; loading %.2f s CPU\n",
              name, list.Count(), cell.width, cell.lines, unclueable, vulgar.size(),
              static_cast<double>(entries.MemoryUsed()) / 1e6, loadSeconds);
  std::printf("%5s %6s %9s %6s %9s %7s %6s %6s %8s\n", "seed", "words", "clue cell", "clued",
              "patterns", "known", "2-3", "mean", "CPU s");
  std::map<std::string, int> uses;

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
      row.shortWords += w.length <= 3;
      row.letters += w.length;
      row.known += bench.known.Knows(word);
      ++uses[word];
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
    const double words = std::max(row.words, 1);
    char known[16] = "-";
    if (!bench.known.Empty()) std::snprintf(known, sizeof known, "%.0f %%", 100.0 * row.known / words);
    std::printf("%5d %6d %9d %6d %9d %7s %4.0f %% %6.2f %8.2f%s%s\n", row.seed, row.words,
                row.clueCells, row.clues, row.patterns, known, 100.0 * row.shortWords / words,
                row.letters / words, row.seconds, row.filled ? "" : "  none found",
                row.twice ? "  a word twice" : "");
    std::fflush(stdout);
    results.push_back(row);
  }
  std::vector<double> times;
  for (const Row& r : results) times.push_back(r.seconds);
  int words = 0, shortWords = 0, cells = 0, known = 0, made = 0;
  for (const Row& r : results) {
    if (!r.filled) continue;
    ++made;
    words += r.words;
    shortWords += r.shortWords;
    cells += r.letters;
    known += r.known;
  }
  const double all = std::max(words, 1);
  std::printf("%s: %d of %d made; median %.2f s, 95th percentile %.2f s CPU; words of 2-3 "
              "letters %.1f %%, mean length %.2f",
              name, made, seeds, Percentile(times, 0.5), Percentile(times, 0.95),
              100.0 * shortWords / all, cells / all);
  if (!bench.known.Empty()) std::printf(", known %.1f %%", 100.0 * known / all);
  std::vector<std::pair<int, std::string>> often;
  for (const auto& [word, n] : uses) often.emplace_back(-n, word);
  std::sort(often.begin(), often.end());
  std::printf("\nmost used:");
  for (std::size_t i = 0; i < often.size() && i < 20; ++i)
    std::printf(" %s %d", often[i].second.c_str(), -often[i].first);
  std::printf("\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  BenchOptions bench;
  std::vector<std::string> positional;
  std::string spelling, frequency;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--familiar") {
      bench.familiar = true;
    } else if ((arg == "--spelling" || arg == "--frequency") && i + 1 < argc) {
      (arg == "--spelling" ? spelling : frequency) = argv[++i];
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() > 0) bench.seeds = std::atoi(positional[0].c_str());
  if (positional.size() > 2) {
    bench.rows = std::atoi(positional[1].c_str());
    bench.columns = std::atoi(positional[2].c_str());
  }
  if (positional.size() > 3) bench.only = positional[3];
  bench.show = positional.size() > 4 && positional[4] == "show";
  if (!bench.known.Read(spelling, frequency)) {
    std::fprintf(stderr, "arrow_fill_bench: cannot read %s\n",
                 (spelling + " " + frequency).c_str());
    return 2;
  }
  if (bench.familiar && bench.known.Empty()) {
    std::fprintf(stderr, "arrow_fill_bench: --familiar needs --spelling or --frequency\n");
    return 2;
  }
  if (bench.only.empty() || bench.only == "de")
    RunLanguage("German", "GERMAN", "de", "DEWORT", bench);
  if (bench.only.empty() || bench.only == "en")
    RunLanguage("English", "AMERICA", "en", "ENWORD", bench);
  std::printf("peak memory %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024.0);
  return 0;
}
