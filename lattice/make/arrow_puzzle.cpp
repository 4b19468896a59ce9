#include "lattice/make/arrow_puzzle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lattice/words/puzzle_clue_set.h"

namespace make {
namespace {

constexpr puzzle::Direction kDirections[] = {puzzle::Direction::kAcross, puzzle::Direction::kDown};

bool SizeInRange(int rows, int columns) {
  return rows >= fill::kArrowMinRows && rows <= fill::kArrowMaxRows &&
         columns >= fill::kArrowMinColumns && columns <= fill::kArrowMaxColumns;
}

// The first row and column carry clues, and nothing may stand outside the
// size: a letter there, or anything outside, admits no arrow puzzle.
bool LettersAdmitNoPuzzle(const puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                          int columns) {
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x) {
      const unsigned char ch = grid.At(x, y);
      if (x > columns || y > rows ? ch != ' ' : (x == 1 || y == 1) && letters.IsLetter(ch))
        return true;
    }
  return false;
}

// Passes the fill's questions on to the caller and remembers whether the
// caller asked to stop; counts the patterns and the time over every round.
class RoundProgress : public fill::ArrowFillProgress {
 public:
  explicit RoundProgress(fill::ArrowFillProgress& caller) : caller_(caller) {}

  void PatternTried(int patterns, std::uint64_t milliseconds) override {
    caller_.PatternTried(patterns_ + patterns, milliseconds_ + milliseconds);
  }
  bool AbortRequested() override {
    stopped_ = stopped_ || caller_.AbortRequested();
    return stopped_;
  }
  // A round starts: the patterns tried and the time taken before it.
  void RoundStarts(int patterns, std::uint64_t milliseconds) {
    patterns_ = patterns;
    milliseconds_ = milliseconds;
  }
  bool Stopped() const { return stopped_; }

 private:
  fill::ArrowFillProgress& caller_;
  int patterns_ = 0;
  std::uint64_t milliseconds_ = 0;
  bool stopped_ = false;
};

// Gives every word of two or more letters its entry, in grid order: the
// definition it has, else the best of its clues the puzzle does not hold
// yet (nor one closing a circle with another word). Returns the words left
// without either; `count` gets the number of words.
std::vector<std::string> GiveClues(puzzle::Puzzle& p, const ArrowWords& words, int& count) {
  std::vector<std::string> unclued;
  puzzle::EntryList lists[2];
  words::PuzzleClueSet used(words.Letters());
  count = 0;
  for (const puzzle::Direction d : kDirections)
    puzzle::ForEachWordStart(p, d, [&](int x, int y, const std::string& w) {
      if (const puzzle::ClueEntry* had = puzzle::FindEntry(p, d, x, y);
          w.size() >= 2 && had != nullptr && !had->definition.empty())
        used.Keep(w, had->definition);
      return true;
    });
  for (const puzzle::Direction d : kDirections) {
    puzzle::EntryList& list = lists[d == puzzle::Direction::kAcross ? 0 : 1];
    puzzle::ForEachWordStart(p, d, [&](int x, int y, const std::string& w) {
      if (w.size() < 2) return true;
      ++count;
      const puzzle::ClueEntry* had = puzzle::FindEntry(p, d, x, y);
      std::string definition = had != nullptr && !had->definition.empty()
                                   ? had->definition
                                   : used.Take(w, words.CluesOf(w));
      if (definition.empty()) unclued.push_back(w);
      definition.resize(std::min(definition.size(), puzzle::kDefinitionCapacity));
      list.push_back(puzzle::ClueEntry{w, std::move(definition)});
      return true;
    });
  }
  p.across = std::move(lists[0]);
  p.down = std::move(lists[1]);
  return unclued;
}

}  // namespace

MakeResult MakeArrowPuzzle(puzzle::Puzzle& puzzle, const ArrowWords& words,
                           platform::Clock& clock, const MakeOptions& options,
                           fill::ArrowFillProgress& progress) {
  MakeResult result;
  auto finish = [&](MakeOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  if (!SizeInRange(options.rows, options.columns)) return finish(MakeOutcome::kBadSize);
  if (LettersAdmitNoPuzzle(puzzle.working, words.Letters(), options.rows, options.columns))
    return finish(MakeOutcome::kBadLetters);
  if (words.List().Empty()) return finish(MakeOutcome::kNoWords);

  const std::uint64_t start = clock.NowMilliseconds();
  RoundProgress round(progress);
  fill::ArrowFillOptions fillOptions;
  fillOptions.rows = options.rows;
  fillOptions.columns = options.columns;
  for (;;) {
    result.milliseconds = clock.NowMilliseconds() - start;
    if (options.timeLimitMilliseconds != 0 && result.milliseconds >= options.timeLimitMilliseconds)
      return finish(MakeOutcome::kNoneFound);
    // A round after words were left out starts from another pattern: the
    // one before may hold them in cells the user's letters fill.
    fillOptions.seed = options.seed + static_cast<std::uint64_t>(result.rounds);
    fillOptions.timeLimitMilliseconds =
        options.timeLimitMilliseconds == 0 ? 0 : options.timeLimitMilliseconds - result.milliseconds;
    ++result.rounds;
    round.RoundStarts(result.patterns, result.milliseconds);
    puzzle::Grid grid = puzzle.working;
    const fill::ArrowFillResult filled =
        fill::RunArrowFill(grid, words.Letters(), words.List(), clock, fillOptions, round);
    result.patterns += filled.patterns;
    result.milliseconds = clock.NowMilliseconds() - start;
    if (filled.outcome == fill::ArrowFillOutcome::kBadInput) return finish(MakeOutcome::kNoWords);
    if (filled.outcome == fill::ArrowFillOutcome::kNoneFound)
      return finish(round.Stopped() ? MakeOutcome::kStopped : MakeOutcome::kNoneFound);

    puzzle::Puzzle made = puzzle;
    made.working = grid;
    const std::vector<std::string> unclued = GiveClues(made, words, result.words);
    result.clued = result.words - static_cast<int>(unclued.size());
    if (unclued.empty()) {
      puzzle = made;
      puzzle.modified = true;
      puzzle.MarkExtentStale();
      puzzle::UpdateExtent(puzzle);
      return finish(MakeOutcome::kMade);
    }
    fillOptions.excludedWords.insert(fillOptions.excludedWords.end(), unclued.begin(),
                                     unclued.end());
  }
}

}  // namespace make
