#pragma once
// The complete fill of a block pattern: every slot gets a word of the word
// list, or the search proves that no fill exists. Search with propagation
// over the crossings (each cell keeps the letters both its slots still
// allow), the slot with the fewest candidates for its failures next, words
// in the order of the candidate index, restarts with a seeded generator,
// and what the restarts learn kept: the failures of each slot, and each
// word refuted on the way as a learned conflict (these decisions exclude
// that word), which rules it out whenever the same decisions come again. Iterative, with memory bounded
// by a budget: a 50 x 60 grid cannot overflow the stack.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lattice/fill/fill_engine.h"

namespace fill {

// Messages of the complete fill.
namespace msg {
constexpr int kCompleteSlotsLabel = 227;
constexpr int kCompleteBacktracksLabel = 228;
constexpr int kCompleteSecondsLabel = 229;
constexpr int kNoFillExists = 230;
}  // namespace msg

enum class CompleteOutcome {
  kFilled,   // every slot holds a word of the list
  kNoFill,   // the search space is exhausted
  kStopped,  // time limit, memory budget or abort
};

struct CompleteFillOptions {
  std::uint64_t timeLimitMilliseconds = 0;  // 0: none
  std::size_t memoryBudgetBytes = std::size_t{1} << 30;
  std::uint64_t progressMilliseconds = 250;  // between status updates
  long restartConflicts = 64;  // before the first restart; later limits grow
};

struct CompleteFillResult {
  CompleteOutcome outcome = CompleteOutcome::kNoFill;
  int slots = 0;
  int filled = 0;  // slots holding a word when the search ended
  long decisions = 0;
  long backtracks = 0;
  long restarts = 0;
  std::uint64_t milliseconds = 0;
  std::size_t peakBytes = 0;  // candidate index and search state
  bool memoryExhausted = false;
  // Words given complete in the grid: kept though not in the list, and
  // with the einmal flag standing twice (then no fill).
  std::vector<std::string> givenNotInList;
  std::vector<std::string> givenTwice;
};

// Fills the slots of the grid of `f` (its puzzle size and letters) from its
// word list. Filled: the words stand in the grid. Stopped: the words the
// search held at that moment stand in it. No fill: the grid is unchanged,
// also when a given word stands twice under the einmal flag.
// The abort comes from the display (AbortRequested), the status lines
// (slots filled, backtracks, seconds) go to it at column 63, rows 20-22.
CompleteFillResult RunCompleteFill(FillContext& f, platform::Clock& clock,
                                   const CompleteFillOptions& options);

}  // namespace fill
