#pragma once
// The arrow puzzle fill: a grid whose first row and column and further
// blocks carry the clues, every word of two or more letters starting next
// to the block the arrow assignment gives it, every block off the first
// row and column carrying a clue (a few of the first row and column stay
// plain blocks), no word twice. A block pattern is made first
// whose every word has its clue cell by that assignment, then the complete
// fill puts words of the list into it; a pattern that cannot be filled
// within its share of the search gives way to a new one. So no word can be
// left without a clue cell: the pattern decides the clue cells, and the
// fill only puts letters into white cells.
#include <cstdint>
#include <string>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"
#include "lattice/words/word_list.h"
#include "platform/clock.h"

namespace fill {

inline constexpr int kArrowMinRows = 3, kArrowMaxRows = 50;
inline constexpr int kArrowMinColumns = 3, kArrowMaxColumns = 60;

struct ArrowFillOptions {
  int rows = 12;
  int columns = 16;
  std::uint64_t seed = 1;
  std::uint64_t timeLimitMilliseconds = 60000;  // 0: none
  // Words the fill must not use (vulgar ones, words without a clue that
  // fits), in any order.
  std::vector<std::string> excludedWords;
  // The search one pattern of 12 x 16 cells gets before a new one is made
  // (larger grids get more in proportion): steps of the complete fill (a
  // step is one decision), and the flips the pattern search weighs.
  long fillStepsPerPattern = 4000;
  long patternSteps = 20000;
  // White cells in one word only that a pattern may keep; -1: one in 20 of
  // the cells. Fewer make patterns rarer and harder to fill.
  int uncheckedAllowed = -1;
  std::size_t memoryBudgetBytes = std::size_t{150} << 20;
};

enum class ArrowFillOutcome {
  kFilled,     // an arrow puzzle stands in the grid
  kNoneFound,  // none within the time limit (or the caller stopped it)
  kBadInput,   // size out of range, no words, letters in the first row or column
};

struct ArrowFillResult {
  ArrowFillOutcome outcome = ArrowFillOutcome::kNoneFound;
  int words = 0;      // words of two or more letters
  int clued = 0;      // of them with a clue cell
  int blocks = 0;
  int patterns = 0;   // patterns tried
  long decisions = 0; // of the complete fill, over all patterns
  std::uint64_t milliseconds = 0;
  std::size_t peakBytes = 0;  // of the complete fill's search
};

// Told how the search goes; asked whether to stop.
class ArrowFillProgress {
 public:
  virtual ~ArrowFillProgress() = default;
  virtual void PatternTried(int /*patterns*/, std::uint64_t /*milliseconds*/) {}
  virtual bool AbortRequested() { return false; }
};

// Makes an arrow puzzle of options.rows x options.columns in the grid from
// the words of `list` (its weights order the candidates). Letters and
// blocks already in the grid stay. The same seed gives the same puzzle
// unless the time limit ends the search. Filled: the puzzle stands in the
// grid; otherwise the grid is unchanged.
ArrowFillResult RunArrowFill(puzzle::Grid& grid, const config::LetterTable& letters,
                             const words::WordList& list, platform::Clock& clock,
                             const ArrowFillOptions& options, ArrowFillProgress& progress);

}  // namespace fill
