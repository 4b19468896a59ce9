// lexedit on the shipped German word sets (six word sets, every letter
// file, each seen as a LEXICON word set through links in a scratch
// directory): the check of all letters with a report file, and the
// definition search *STADT*, measured beside grep -c reading the same
// letter files in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "lexedit/abbreviations.h"
#include "lexedit/lexedit_state.h"
#include "lexedit/word_file_check.h"
#include "lexedit/word_search.h"
#include "platform/clock.h"
#include "platform/real_file_system.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

const fs::path kWordSets = fs::path(SUITE_SOURCE_DIR) / "data" / "wordsets" / "de";
constexpr int kWordSetCount = 6;

// Types the script, then answers every further question with Enter; no key
// is ever waiting during a scan. Counts the keys read.
class ScriptThenEnter : public platform::Keyboard {
 public:
  void Type(std::string text) {
    script_ = std::move(text);
    position_ = 0;
    reads_ = 0;
  }
  bool KeyPressed() override { return false; }
  platform::Key ReadKey() override {
    ++reads_;
    if (position_ < script_.size()) return {static_cast<unsigned char>(script_[position_++]), false};
    return {'\r', false};
  }
  long Reads() const { return reads_; }

 private:
  std::string script_;
  std::size_t position_ = 0;
  long reads_ = 0;
};

// The six word sets as LEXICON word sets in directories 1 to 6 of a
// scratch directory.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "lexedit-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    for (int n = 1; n <= kWordSetCount; ++n) {
      const fs::path dir = root_ / std::to_string(n);
      fs::create_directory(dir);
      for (char letter : std::string("_ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const fs::path source =
            kWordSets / ("DEWORT" + std::to_string(n) + letter + ".DAT");
        if (fs::exists(source)) fs::create_symlink(source, dir / (std::string("LEXICON") + letter + ".DAT"));
      }
    }
  }
  ~Scratch() {
    if (!root_.empty()) fs::remove_all(root_);
  }
  bool Ready() const { return !root_.empty(); }
  std::string Prefix(int n) const { return (root_ / std::to_string(n)).string() + "/"; }
  std::string Report() const { return (root_ / "REPORT.TXT").string(); }
  // Every letter file, for grep.
  std::string LetterFiles() const {
    std::string names;
    for (int n = 1; n <= kWordSetCount; ++n)
      for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const fs::path name = kWordSets / ("DEWORT" + std::to_string(n) + letter + ".DAT");
        if (fs::exists(name)) names += " " + name.string();
      }
    return names;
  }

 private:
  fs::path root_;
};

struct Lexedit {
  Lexedit() { console.sound = false; }

  // Points the state at word set n, its abbreviation list loaded.
  bool Use(int n) {
    state.prefix = scratch.Prefix(n);
    state.abbreviations = {};
    return LoadAbbreviationList(state);
  }

  Scratch scratch;
  platform::Screen screen;
  ScriptThenEnter keys;
  platform::VirtualClock clock;
  platform::RealFileSystem files;
  platform::SystemInfo system;
  console::Console console{screen, keys, clock, console::LexeditFigures()};
  lexedit::LexeditState state{console, files, system};
};

Lexedit& Shared() {
  static Lexedit lexedit;
  return lexedit;
}

void Grep(benchmark::State& state, const std::string& options, const std::string& pattern) {
  const std::string command = "LC_ALL=C grep -c " + options + " -e '" + pattern + "'" +
                              Shared().scratch.LetterFiles() + " > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) < 0) state.SkipWithError("grep failed");
  }
}

void BM_CheckAllLetters(benchmark::State& state) {
  Lexedit& l = Shared();
  if (!l.scratch.Ready()) return state.SkipWithError("no scratch directory");
  for (auto _ : state) {
    for (int n = 1; n <= kWordSetCount; ++n) {
      if (!l.Use(n)) return state.SkipWithError("abbreviation file");
      // A report file, so that nothing pauses; every letter.
      l.keys.Type("J" + l.scratch.Report() + "\r*");
      lexedit::CheckWordFiles(l.state);
    }
  }
}
void BM_CheckAllLetters_Grep(benchmark::State& state) { Grep(state, "", "="); }

void BM_DefinitionSearchStadt(benchmark::State& state) {
  Lexedit& l = Shared();
  if (!l.scratch.Ready()) return state.SkipWithError("no scratch directory");
  long found = 0;
  for (auto _ : state) {
    found = 0;
    for (int n = 1; n <= kWordSetCount; ++n) {
      if (!l.Use(n)) return state.SkipWithError("abbreviation file");
      l.keys.Type("*STADT*\r");
      lexedit::SearchDefinitions(l.state);
      // Besides the pattern: a key per entry found, one at the end and the
      // empty pattern that leaves.
      found += l.keys.Reads() - 8 - 2;
    }
  }
  state.counters["found"] = static_cast<double>(found);
}
void BM_DefinitionSearchStadt_Grep(benchmark::State& state) { Grep(state, "-i", "stadt"); }

BENCHMARK(BM_CheckAllLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAllLetters_Grep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionSearchStadt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionSearchStadt_Grep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
