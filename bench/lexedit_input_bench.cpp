// lexedit storing entries on the real disk: one entry inserted into a letter
// file of 20,000 lines (read, copy, fsync, rename), and an import of 1,000
// entries with a report file, each stored both ways with its look-up. The
// peak resident size is reported to show that memory does not follow the
// size of the files.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/console/console.h"
#include "common/console/messages.h"
#include "common/wordfile/entry_order.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_input.h"
#include "lexedit/entry_insertion.h"
#include "lexedit/lexedit_fixture.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"

namespace {

std::mt19937 random_(7);

std::string RandomWord(int low, int high) {
  std::uniform_int_distribution<int> length(low, high), letter(0, 25);
  std::string word;
  for (int n = length(random_); n > 0; --n) word.push_back(static_cast<char>('A' + letter(random_)));
  return word;
}

std::string RandomClue() {
  std::string clue;
  std::uniform_int_distribution<int> words(2, 6);
  for (int n = words(random_); n > 0; --n) {
    std::string word = RandomWord(2, 9);
    for (char& ch : word) ch = static_cast<char>(ch | 0x20);
    clue += (clue.empty() ? "" : " ") + word;
  }
  clue[0] = static_cast<char>(clue[0] & ~0x20);
  return clue;
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// lexedit's state on a fresh temporary directory holding the message file
// and an abbreviation file.
struct DiskLexedit {
  DiskLexedit() {
    char pattern[] = "/tmp/lxbXXXXXX";
    directory = mkdtemp(pattern);
    WriteFile(directory + "/LEXEDIT.HLP", lexedit::testing::TestMessageFile());
    WriteFile(directory + "/LEXICON_.DAT", "fam.ilier\r\nadj.=adjectif\r\n");
    state.prefix = directory + "/";
    console::LoadMessageFile(console, files, directory + "/LEXEDIT.HLP", "");
    lexedit::LoadAbbreviationList(state);
    keys.SetReadsPastEnd(0);
  }
  ~DiskLexedit() { std::filesystem::remove_all(directory); }

  std::string directory;
  platform::Screen screen;
  platform::ScriptKeyboard keys;
  platform::VirtualClock clock;
  platform::RealFileSystem files;
  platform::SystemInfo system;
  console::Console console{screen, keys, clock, console::LexeditFigures()};
  lexedit::LexeditState state{console, files, system};
};

void InsertIntoLargeLetterFile(benchmark::State& bench) {
  DiskLexedit lex;
  std::vector<std::string> lines;
  for (int i = 0; i < 20000; ++i) lines.push_back("M" + RandomWord(2, 11) + "=" + RandomClue());
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return wordfile::CompareEntryLines(a, b) < 0; });
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  WriteFile(lex.directory + "/LEXICONM.DAT", content);
  int inserted = 0;
  for (auto _ : bench) {
    const std::string entry = "MZ" + std::to_string(inserted) + "=" + RandomClue();
    // Digits are no word letters, but the insertion takes any entry.
    if (lexedit::InsertEntry(lex.state, entry)) ++inserted;
  }
  bench.counters["file_lines"] = 20000 + inserted;
  bench.counters["peak_rss_kb"] = PeakResidentKilobytes();
}
BENCHMARK(InsertIntoLargeLetterFile)->Unit(benchmark::kMillisecond);

void ImportThousandEntriesWithReport(benchmark::State& bench) {
  for (auto _ : bench) {
    bench.PauseTiming();
    DiskLexedit lex;
    std::string import;
    for (int i = 0; i < 1000; ++i) {
      // One line in fifty is faulty and goes to the report file.
      import += (i % 50 == 0 ? "2" : "") + RandomWord(3, 12) + "=" + RandomClue() + "\r\n";
    }
    WriteFile(lex.directory + "/IN.TXT", import);
    lex.keys.PushText(lex.directory + "/IN.TXT\rJ" + lex.directory + "/REP.TXT\r ");
    bench.ResumeTiming();
    lexedit::ImportEntries(lex.state);
    bench.PauseTiming();
    std::ifstream report(lex.directory + "/REP.TXT", std::ios::binary);
    const std::string reported((std::istreambuf_iterator<char>(report)), {});
    bench.counters["reported_lines"] = static_cast<double>(std::count(reported.begin(), reported.end(), '\n'));
    bench.ResumeTiming();
  }
  bench.counters["peak_rss_kb"] = PeakResidentKilobytes();
}
BENCHMARK(ImportThousandEntriesWithReport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
