// The word store on the shipped German word sets (six word sets, every
// letter file): a word pattern search over all letters, the definition
// search *STADT*, the word list build for a 15 x 15 puzzle, and
// FindWordForPattern on a pattern that fails (a full scan, then answered
// from the no-match cache) and on one that succeeds. Each scan is measured
// beside grep -c reading the same letter files, in the same run. A word list
// of 100,000 words reports the bytes its entries take.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/exclusion_strings.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/settings.h"
#include "lattice/words/pattern_search.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_list_menu.h"
#include "lattice/words/word_set_menu.h"
#include "lattice/words/word_store.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace {

// kWordSets is built from this string at start-up. Strings at this level are initialised in the
// order they stand in the file, so kData has to stay above it.
const std::string kData = std::string(SUITE_SOURCE_DIR) + "/data/";
const std::string kWordSets = kData + "wordsets/de/";

// A user who answers every question at once with a blank: every other look
// at the keyboard finds a key waiting.
class BlankKeys : public platform::Keyboard {
 public:
  // The flag flips before it is returned: the first look says true, the second false. A loop that
  // reads until no key waits therefore ends after one read, where a constant true would hold it
  // forever.
  bool KeyPressed() override { return waiting_ = !waiting_; }
  platform::Key ReadKey() override { return {' ', false}; }

 private:
  bool waiting_ = false;
};

// The program's parts wired together without a terminal. Members are initialised in the order
// declared, whatever the constructor does: console takes screen, keys and clock, and store takes
// nearly everything above it, so both have to stay below what they are built from.
struct Lattice {
  Lattice() {
    console.sound = false;
    std::uint16_t flag = 0;
    config::LoadLetterTable(console, files, kData, "GERMAN", letters, false, flag);
    system.freeMemory = 100000000;
    for (int n = 1; n <= 6; ++n) {
      // The name has neither letter nor extension: n = 1 gives DEWORT1, and LetterFiles appends
      // the rest, as in DEWORT1A.DAT.
      words::AddWordSet(store, kWordSets + "DEWORT" + std::to_string(n));
    }
  }
  // The letter files of the word sets, for grep.
  std::string LetterFiles() const {
    std::string names;
    for (int n = 1; n <= store.count; ++n) {
      for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name = kWordSets + "DEWORT" + std::to_string(n) + letter + ".DAT";
        // A set need not have a file for each letter, and grep should not be given names it cannot
        // open. The blank in front of each name lets the result follow the grep pattern directly.
        if (std::filesystem::exists(name)) names += " " + name;
      }
    }
    return names;
  }

  platform::Screen screen;
  BlankKeys keys;
  platform::VirtualClock clock;
  platform::RealFileSystem files;
  console::Console console{screen, keys, clock, console::LatticeFigures()};
  config::Settings settings;
  config::LetterTable letters;
  config::ExclusionStrings exclusions;
  std::uint16_t errorFlag = 0;
  bool abbreviationsOff = false;
  std::string baseName = "LATTICE";
  std::string configDirectory = kData;
  platform::SystemInfo system;
  words::WordStore store{words::Env{console, files, settings, letters, exclusions, errorFlag,
                                    abbreviationsOff, baseName, configDirectory, system}};
};

// Built on the first call and kept until the program ends. The benchmarks call it ahead of their
// timing loops, so loading is not measured, but what one of them leaves in the store is still
// there for the next.
Lattice& Shared() {
  static Lattice lattice;
  return lattice;
}

// LC_ALL=C makes grep compare plain bytes, whatever the encoding of the files. The time includes
// starting a shell and grep; their work shows in the real time, not in this process's CPU time.
void Grep(benchmark::State& state, const std::string& pattern) {
  const std::string command = "LC_ALL=C grep -c -e '" + pattern + "'" + Shared().LetterFiles() +
                              " > /dev/null";
  for (auto _ : state) {
    // Only a negative result is an error. Grep exits with 1 when no line matches, and that run is
    // still a valid measurement.
    if (std::system(command.c_str()) < 0) state.SkipWithError("grep failed");
  }
}

void Search(benchmark::State& state, words::SearchMode mode, const std::string& pattern) {
  Lattice& l = Shared();
  for (auto _ : state) {
    // Set again in every pass, so that each search starts from the same keys: the pattern and the
    // Enter that ends it.
    l.console.typeahead = pattern + "\r";
    words::PatternSearchOnce(l.store, mode);
  }
}

void BM_WordSearchAllLetters(benchmark::State& state) {
  Search(state, words::SearchMode::kWord, "?AUS");
}
// The equals sign closes the word of an entry, so this also counts longer words ending in AUS,
// such as KRANKENHAUS. The times are to be compared, not the hits.
void BM_WordSearchAllLetters_Grep(benchmark::State& state) { Grep(state, "AUS="); }
void BM_DefinitionSearchStadt(benchmark::State& state) {
  Search(state, words::SearchMode::kDefinition, "*STADT*");
}
void BM_DefinitionSearchStadt_Grep(benchmark::State& state) { Grep(state, "stadt"); }

void BM_WordListBuild15x15(benchmark::State& state) {
  Lattice& l = Shared();
  words::WordList list;
  list.rows = list.columns = 15;
  for (auto _ : state) {
    // Emptied first, so that the count reported after the loop is that of one build and not a sum
    // over the passes.
    list.Clear();
    words::BuildFromWordFiles(l.store, list);
  }
  state.counters["words"] = list.Count();
}
void BM_WordListBuild15x15_Grep(benchmark::State& state) { Grep(state, "="); }

void BM_FindWordForPatternFails(benchmark::State& state) {
  Lattice& l = Shared();
  for (auto _ : state) {
    // Without this only the first pass would scan; the later ones would be answered from the
    // no-match cache.
    words::ForgetFailedPatterns(l.store);
    std::string pattern = " QXJ ";
    if (words::FindWordForPattern(l.store, {}, pattern, false, 0) != words::FindResult::kNotFound) {
      state.SkipWithError("found");
    }
  }
}
void BM_FindWordForPatternFails_Grep(benchmark::State& state) { Grep(state, "QXJ"); }

void BM_FindWordForPatternFailsAgain(benchmark::State& state) {
  Lattice& l = Shared();
  words::ForgetFailedPatterns(l.store);
  std::string first = " QXJ ";
  // This untimed call puts the pattern into the cache just emptied, so the loop measures only the
  // repeated answer, whichever benchmarks ran before.
  words::FindWordForPattern(l.store, {}, first, false, 0);
  for (auto _ : state) {
    std::string pattern = " QXJ ";
    benchmark::DoNotOptimize(words::FindWordForPattern(l.store, {}, pattern, false, 0));
  }
}

void BM_FindWordForPatternSucceeds(benchmark::State& state) {
  Lattice& l = Shared();
  for (auto _ : state) {
    // The blanks are open cells: STADT fits S, two open cells, D, T.
    std::string pattern = "S  DT";
    if (words::FindWordForPattern(l.store, {}, pattern, false, 0) != words::FindResult::kFound) {
      state.SkipWithError("not found");
    }
  }
}

void BM_WordList100000Words(benchmark::State& state) {
  Lattice& l = Shared();
  for (auto _ : state) {
    words::WordList list;
    list.BeginEdit();
    std::string word = "AAAAAAA";
    for (int i = 0; i < 100000; ++i) {
      // Counts the word up like a number with the digits A to Z: trailing Zs turn back to A and
      // the letter before them moves on, so AAAAAAZ is followed by AAAAABA. After 100,000 steps
      // the word is AAAFRYE, so k never runs off the left end and no word comes twice.
      int k = static_cast<int>(word.size()) - 1;
      while (word[k] == 'Z') word[k--] = 'A';
      ++word[k];
      list.AddWord(word, false, 2, 40, l.letters);
    }
    list.EndEdit(l.letters);
    // Set inside the loop because the list lives for one pass only; each pass overwrites the
    // counters with its own figures.
    state.counters["words"] = list.Count();
    state.counters["bytes"] = static_cast<double>(list.MemoryUsed());
  }
}

BENCHMARK(BM_WordSearchAllLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearchAllLetters_Grep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionSearchStadt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionSearchStadt_Grep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordListBuild15x15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordListBuild15x15_Grep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWordForPatternFails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWordForPatternFails_Grep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindWordForPatternFailsAgain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindWordForPatternSucceeds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordList100000Words)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
