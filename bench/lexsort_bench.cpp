// The sorter on a letter file of 8000 entries of realistic length, once in
// reverse order (every pair out of order) and once already sorted: the whole
// run on the real disk (read, sort, write, fsync, rename) and the sort alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/wordfile/entry_order.h"
#include "lexsort/lexsort.h"
#include "lexsort/sort_entries.h"
#include "platform/real_file_system.h"

namespace {

class SilentTerminal : public lexsort::Terminal {
 public:
  void Write(std::string_view) override {}
  bool ReadLine(std::string&) override { return false; }
};

// Entries like those of a letter file: a word of 3 to 12 capitals, a clue of
// 2 to 8 words, some with accented letters.
std::vector<std::string> MakeEntries(std::size_t count) {
  std::mt19937 random(42);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const std::string lower = "abcdefghijklmnopqrstuvwxyz\x82\x8A\x85\x87\x88";
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line = "A";
    for (int n = pick(2, 11); n > 0; --n) line.push_back(static_cast<char>('A' + pick(0, 25)));
    line.push_back('=');
    for (int words = pick(2, 8); words > 0; --words) {
      for (int n = pick(2, 9); n > 0; --n) line.push_back(lower[pick(0, lower.size() - 1)]);
      if (words > 1) line.push_back(' ');
    }
    line[line.find('=') + 1] = static_cast<char>(line[line.find('=') + 1] & ~0x20);
    entries.push_back(line);
  }
  return entries;
}

std::string FileOf(bool reversed) {
  std::vector<std::string> entries = MakeEntries(lexsort::kMaxEntries);
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return wordfile::CompareEntryLines(a, b) < 0;
  });
  if (reversed) std::reverse(entries.begin(), entries.end());
  std::string content;
  for (const std::string& e : entries) content += e + "\r\n";
  return content;
}

int RunOnce(platform::FileSystem& files) {
  SilentTerminal terminal;
  lexsort::Invocation invocation{files, terminal, {"a"}, 0};
  return lexsort::RunLexsort(invocation);
}

void BM_LexsortRunOnDisk(benchmark::State& state) {
  const std::string content = FileOf(state.range(0) != 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "lexsort-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no scratch directory");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(pattern) / "LEXICONA.DAT";
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(pattern);  // lexsort works in the current directory
  platform::RealFileSystem files;
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(file, std::ios::binary) << content;
    state.ResumeTiming();
    if (RunOnce(files) != 0) state.SkipWithError("lexsort failed");
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(pattern);
}

void BM_LexsortSortOnly(benchmark::State& state) {
  lexsort::EntryTable table;
  std::string content = FileOf(state.range(0) != 0);
  for (std::size_t at = 0, end; (end = content.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string_view line = std::string_view(content).substr(at, end - at);
    table.Add(line, line.find('='));
  }
  const std::vector<lexsort::Entry> unsorted = table.entries();
  for (auto _ : state) {
    table.entries() = unsorted;
    benchmark::DoNotOptimize(lexsort::SortEntries(table));
  }
}

}  // namespace

// Argument 1: the file in reverse order; 0: already sorted.
BENCHMARK(BM_LexsortRunOnDisk)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexsortSortOnly)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
