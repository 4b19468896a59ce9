// Speed and memory of the word set builder: the full German thesaurus of
// mythes-de (when installed) and a generated thesaurus of the same shape,
// both built into an in-memory file system so that the disk does not count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/memory_file_system.h"
#include "tools/wordsets/build.h"

namespace {

// Times repeated wordsets::BuildWordSets calls on a thesaurus text held in memory. Both benchmarks
// obtain the whole text first, one from the installed file and one from GeneratedThesaurus, then
// pass it to RunBuild. RunBuild sets up the source and options outside the timed loop and derives
// its rates and counters from the build report.
constexpr char kGermanThesaurus[] = "/usr/share/mythes/th_de_DE_v2.dat";

// On Linux ru_maxrss is in kilobytes and is the high-water mark of the whole process. It never
// falls, so a later benchmark's figure includes the peaks of earlier ones.
double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A thesaurus of `headwords` entries in the German style: three meaning
// lines of synonyms, usage markers and broader terms.
std::string GeneratedThesaurus(int headwords) {
  std::string text = "UTF-8\n";
  // Six base-26 digits, lowest first: 0 gives "aaaaaa", 27 gives "bbaaaa". Words stay distinct
  // below 26^6.
  const auto word = [](int n) {
    std::string w;
    for (int k = 0; k < 6; ++k, n /= 26) w += static_cast<char>('a' + n % 26);
    return w;
  };
  for (int i = 0; i < headwords; ++i) {
    // The number after the bar must match the meaning lines that follow.
    text += word(i) + "|3\n";
    // The offsets link entries to nearby headwords; the last entries name words without one of
    // their own, such as word(10000) when headwords is 10000.
    text += "-|" + word(i) + "|" + word(i + 1) + "|" + word(i + 7) + " (ugs.)|" + word(i + 13) +
            " (Oberbegriff)\n";
    text += "-|" + word(i + 3) + " (Hauptform)|" + word(i) + "|eine lange Umschreibung von " +
            word(i + 5) + "\n";
    text += "-|" + word(i + 11) + "|" + word(i) + " (fachspr.)|" + word(i + 17) + " (Oberbegriff)\n";
  }
  return text;
}

void RunBuild(benchmark::State& state, const std::string& thesaurus) {
  // One file system serves all iterations, so /out is not reset between builds.
  platform::MemoryFileSystem fs;
  fs.AddFile("/src/th.dat", thesaurus);
  fs.AddDirectory("/out");
  wordsets::BuildOptions options;
  options.language = wordsets::Language::kGerman;
  options.sources = {{wordsets::SourceSpec::Kind::kThesaurus, "/src/th.dat", 0}};
  options.outputDirectory = "/out";
  options.baseName = "DEWORT";
  options.pathList = "DEUTSCH";
  options.wordLists = {{10, 10, "DE10X10"}, {15, 15, "DE15X15"}};
  wordsets::BuildReport report;
  for (auto _ : state) {
    const wordsets::BuildResult result = wordsets::BuildWordSets(fs, options, nullptr, report);
    if (result.status != wordsets::BuildStatus::kDone) {
      state.SkipWithError(result.error.c_str());
      return;
    }
  }
  // The record count is per build, hence the factor; front() relies on the single source set
  // above.
  state.SetItemsProcessed(state.iterations() * report.sources.front().records);
  state.SetBytesProcessed(state.iterations() * static_cast<long>(thesaurus.size()));
  state.counters["entries"] = static_cast<double>(report.forwardEntries + report.reverseEntries);
  state.counters["word_sets"] = static_cast<double>(report.wordSets.size());
  state.counters["peak_MB"] = PeakMemoryMegabytes();
}

void BM_LexbuildGermanThesaurus(benchmark::State& state) {
  std::ifstream in(kGermanThesaurus, std::ios::binary);
  if (!in) {
    state.SkipWithError("mythes-de is not installed");
    for (auto _ : state) {
    }
    return;
  }
  std::ostringstream content;
  content << in.rdbuf();
  RunBuild(state, content.str());
}
BENCHMARK(BM_LexbuildGermanThesaurus)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LexbuildGeneratedThesaurus(benchmark::State& state) {
  RunBuild(state, GeneratedThesaurus(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LexbuildGeneratedThesaurus)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
