#include "lattice/fill/arrow_fill.h"

#include <algorithm>
#include <string_view>

#include "lattice/fill/arrow_pattern.h"
#include "lattice/fill/complete_fill.h"
#include "lattice/fill/fill_engine.h"
#include "lattice/puzzle/arrow_clue_cells.h"

namespace fill {
namespace {

// Stops the complete fill at the time limit of the whole run or when the
// caller asks.
class Deadline : public FillDisplay {
 public:
  Deadline(platform::Clock& clock, std::uint64_t limit, ArrowFillProgress& progress)
      : clock_(clock), start_(clock.NowMilliseconds()), limit_(limit), progress_(progress) {}

  bool AbortRequested() override {
    if (!stopped_)
      stopped_ = (limit_ != 0 && Elapsed() >= limit_) || progress_.AbortRequested();
    return stopped_;
  }
  std::uint64_t Elapsed() { return clock_.NowMilliseconds() - start_; }

 private:
  platform::Clock& clock_;
  const std::uint64_t start_;
  const std::uint64_t limit_;
  ArrowFillProgress& progress_;
  bool stopped_ = false;
};

// Cells in one word only that a pattern may keep by default: one in 20.
constexpr int kUncheckedShare = 20;
// The shape of a pattern from the size on where longer words fit across
// and down (smaller grids hold little else): words of two or three letters
// per cent at most, and up to a number of cells the mean word length in
// tenths at least. Beyond it, a floor on the mean leaves patterns of so
// many open squares that the word sets cannot fill them; the search still
// takes fewer and longer words where it can.
constexpr int kShapeFromSize = 9;
constexpr int kShortSharePercent = 40;
constexpr int kShortSharePercentLarge = 45;
constexpr int kMeanLengthTenths = 43;
constexpr int kMeanLengthUpToCells = 16 * 16;
// The search the options give a pattern and its fill is for this many
// cells; larger grids get more in proportion.
constexpr long kCellsPerSearch = 12 * 16;

bool SizeInRange(int rows, int columns) {
  return rows >= kArrowMinRows && rows <= kArrowMaxRows && columns >= kArrowMinColumns &&
         columns <= kArrowMaxColumns;
}

// The first row and column become clue cells: no letter may stand there.
bool FirstRowAndColumnFree(const puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                           int columns) {
  for (int x = 1; x <= columns; ++x)
    if (letters.IsLetter(grid.At(x, 1))) return false;
  for (int y = 1; y <= rows; ++y)
    if (letters.IsLetter(grid.At(1, y))) return false;
  return true;
}

// The words of `list` that fit the size and are not excluded, each once.
void UsableWords(const words::WordList& list, const config::LetterTable& letters, int longest,
                 std::vector<std::string> excluded, words::WordList& out) {
  std::sort(excluded.begin(), excluded.end());
  out.Clear();
  out.BeginEdit();
  for (const words::WordEntry* e = list.First(); e != nullptr; e = e->next) {
    const std::string_view w = e->Word();
    if (static_cast<int>(w.size()) > longest ||
        std::binary_search(excluded.begin(), excluded.end(), w))
      continue;
    out.AddWord(w, false, 2, words::kMaxWordLength, letters);
  }
  out.EndEdit(letters);
  out.weights = list.weights;
  out.einmal = true;
}

}  // namespace

ArrowFillResult RunArrowFill(puzzle::Grid& grid, const config::LetterTable& letters,
                             const words::WordList& list, platform::Clock& clock,
                             const ArrowFillOptions& options, ArrowFillProgress& progress) {
  ArrowFillResult result;
  const int rows = options.rows;
  const int columns = options.columns;
  if (!SizeInRange(rows, columns) || !FirstRowAndColumnFree(grid, letters, rows, columns)) {
    result.outcome = ArrowFillOutcome::kBadInput;
    return result;
  }
  words::WordList usable;
  UsableWords(list, letters, std::max(rows, columns) - 1, options.excludedWords, usable);
  if (usable.Empty()) {
    result.outcome = ArrowFillOutcome::kBadInput;
    return result;
  }

  platform::Random random(options.seed);
  Deadline deadline(clock, options.timeLimitMilliseconds, progress);
  ArrowPatternGoals goals;
  const long scale = std::max(100L, long{rows} * columns * 100 / kCellsPerSearch);
  goals.steps = options.patternSteps * scale / 100;
  // Words longer than the longest of the list cost the pattern search more.
  int longest = 0;
  for (const words::WordEntry* e = usable.First(); e != nullptr; e = e->next)
    longest = std::max(longest, static_cast<int>(e->length));
  goals.longestWord = std::min(goals.longestWord, longest);
  goals.uncheckedAllowed = options.uncheckedAllowed >= 0 ? options.uncheckedAllowed
                                                         : rows * columns / kUncheckedShare;
  if (std::min(rows, columns) < kShapeFromSize) {
    goals.shortSharePercent = 100;
    goals.meanLengthTenths = 0;
  } else if (rows * columns <= kMeanLengthUpToCells) {
    goals.shortSharePercent = kShortSharePercent;
    goals.meanLengthTenths = kMeanLengthTenths;
  } else {
    goals.shortSharePercent = kShortSharePercentLarge;
    goals.meanLengthTenths = 0;
  }
  auto finish = [&](ArrowFillOutcome outcome) {
    result.outcome = outcome;
    result.milliseconds = deadline.Elapsed();
    return result;
  };
  while (!deadline.AbortRequested()) {
    puzzle::Grid work = grid;
    ++result.patterns;
    const bool made = MakeArrowPattern(work, letters, rows, columns, goals, random);
    progress.PatternTried(result.patterns, deadline.Elapsed());
    if (!made) continue;
    FillContext f(work, letters, usable, random, deadline);
    f.rows = rows;
    f.columns = columns;
    CompleteFillOptions fillOptions;
    fillOptions.timeLimitMilliseconds =
        static_cast<std::uint64_t>(std::max(options.fillStepsPerPattern * scale / 100, 1L));
    fillOptions.memoryBudgetBytes = options.memoryBudgetBytes;
    // The complete fill reads its clock a fixed number of times per step, so
    // its time limit on this clock is a number of steps: the same seed gives
    // the same fill however busy the machine is.
    platform::SteppingClock steps;
    const CompleteFillResult filled = RunCompleteFill(f, steps, fillOptions);
    result.decisions += filled.decisions;
    result.peakBytes = std::max(result.peakBytes, filled.peakBytes);
    if (filled.outcome != CompleteOutcome::kFilled) continue;
    const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(work, letters, rows, columns);
    result.words = static_cast<int>(cells.words.size());
    result.clued = result.words - static_cast<int>(cells.unclued.size());
    result.blocks = 0;
    for (int y = 1; y <= rows; ++y)
      for (int x = 1; x <= columns; ++x) result.blocks += !letters.IsLetterOrBlank(work.At(x, y));
    // The pattern decided every clue cell; a filled grid cannot lose one.
    if (result.clued != result.words) continue;
    grid = work;
    return finish(ArrowFillOutcome::kFilled);
  }
  return finish(ArrowFillOutcome::kNoneFound);
}

}  // namespace fill
