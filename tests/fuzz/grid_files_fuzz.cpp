// Grid files (.RTL) and definitions files (.RTD): the input is a grid file,
// a Ctrl-Z and a definitions file (without a Ctrl-Z both are the whole
// input). Both are read from a disk in memory as a load reads them, the
// grid unscrambled with the key, the entries ordered, and the puzzle written
// again with the key: reading what was written and writing it once more
// must give the same bytes.
#include <cstdlib>
#include <optional>
#include <utility>

#include "lattice/puzzle/puzzle.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"
#include "platform/memory_file_system.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The puzzle of a grid file and a definitions file, as the load makes it.
struct Loaded {
  explicit Loaded(const config::LetterTable& letters) : puzzle(letters) {}
  puzzle::Puzzle puzzle;
  std::string key;
};

void Load(platform::MemoryFileSystem& fs, const std::string& grid, const std::string& definitions,
          Loaded& loaded) {
  fs.AddFile("P.RTL", grid);
  fs.AddFile("P.RTD", definitions);
  puzzle::Puzzle& s = loaded.puzzle;
  puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(fs, "P.RTL");
  if (read.error != 0) std::abort();  // both files are there and readable
  s.working = read.grid;
  if (read.definitions) {
    puzzle::DefinitionsFile& d = *read.definitions;
    if (d.scrambled) puzzle::UnscrambleGrid(s.working, puzzle::LetterScrambler(d.key));
    loaded.key = d.key;
    s.across = std::move(d.across);
    s.down = std::move(d.down);
  }
  s.MarkExtentStale();
  puzzle::UpdateExtent(s);
  puzzle::OrderEntries(s);
}

// The grid file and definitions file of a loaded puzzle, scrambled with its key.
std::pair<std::string, std::string> Written(const Loaded& loaded) {
  std::optional<puzzle::LetterScrambler> scrambler;
  if (!loaded.key.empty()) scrambler.emplace(loaded.key);
  return {puzzle::GridFileText(loaded.puzzle, scrambler ? &*scrambler : nullptr),
          puzzle::DefinitionsFileText(loaded.puzzle, loaded.key)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::size_t split = bytes.find('\x1a');
  const std::string grid = bytes.substr(0, split);
  const std::string definitions = split == std::string::npos ? bytes : bytes.substr(split + 1);

  const config::LetterTable letters = config::CapitalLetterTable();
  platform::MemoryFileSystem fs;
  Loaded first(letters);
  Load(fs, grid, definitions, first);
  const auto written = Written(first);
  Loaded second(letters);
  Load(fs, written.first, written.second, second);
  if (Written(second) != written) std::abort();
  return 0;
}
