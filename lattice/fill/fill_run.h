#pragma once
// The automatic fill without its questions: repeated attempts that each lay
// a first word at a start cell and grow the puzzle from it, an optional
// completion pass, the final check and the scores. The editor command asks
// the settings and decides what to keep; the batch command takes them from
// its arguments.
#include <cstdint>

#include "lattice/fill/fill_engine.h"

namespace fill {

// Messages of the automatic fill.
namespace msg {
constexpr int kAttemptLabel = 52;
constexpr int kNothingBetter = 77;
constexpr int kNoFirstWordFits = 160;
constexpr int kInitialScoreLabel = 202;
constexpr int kBestScoreLabel = 204;
}  // namespace msg

// Status lines at column 63.
namespace status {
constexpr int kInitialScore = 20;
constexpr int kBestScore = 21;
constexpr int kAttempt = 22;
constexpr int kScore = 23;
constexpr int kStartCell = 25;
}  // namespace status

enum class DirectionChoice { kAcross, kDown, kRandom };

// The settings of one run.
struct FillPlan {
  Variant variant = Variant::kB;
  bool automatic = false;   // advancing start cell, best grid kept
  bool pattern = false;     // the grid's block cells are a fixed pattern
  bool completion = false;  // fill empty areas after each attempt
  int startRow = 1;
  int startColumn = 1;
  DirectionChoice direction = DirectionChoice::kRandom;
  int minLength = 0;              // of the first word; 0: any
  unsigned char startLetter = 'A';
  int attemptLimit = 32767;  // below 1: no limit
};

inline constexpr int kNoAttemptLimit = 32767;

// The settings of automatic mode over `plan`: from cell (1, 1) across, any
// first word; the variant, pattern and completion flags and the attempt
// limit stay.
FillPlan AutomaticPlan(FillPlan plan);

// The state of a run from its start (the grid as it was, its score) to its
// end (the grid of the last attempt in the context's grid, the best grid).
class FillRun {
 public:
  // Keeps the starting grid and its score, shows that score and starts the
  // crossing search.
  explicit FillRun(FillContext& f);

  // Runs attempts until the limit, an abort or (outside automatic mode) an
  // attempt that beats the starting grid.
  void Run(const FillPlan& plan);

  const Grid& starting() const { return starting_; }
  const Grid& best() const { return best_; }
  std::int32_t initialScore() const { return initialScore_; }
  std::int32_t bestScore() const { return bestScore_; }
  std::int32_t score() const { return score_; }  // of the last attempt
  int attempts() const { return attempts_; }
  bool bestFound() const { return bestFound_; }
  // No first word fitted anywhere: the run ended without a grid.
  bool exhausted() const { return exhausted_; }

 private:
  struct Cursor;
  bool LayFirstWord(Direction& d, int& slotRow, int& slotColumn, words::WordEntry*& first);
  void AdvanceStartCell(bool force);
  void CompletionPass();
  void ShowStartCell(Direction d);

  FillContext& f_;
  Grid starting_;
  Grid best_;
  Grid mask_;
  std::int32_t initialScore_ = 0;
  std::int32_t bestScore_ = 0;
  std::int32_t score_ = 0;
  int attempts_ = 0;
  bool bestFound_ = false;
  bool exhausted_ = false;

  // Settings as the run changes them.
  FillPlan plan_;
  words::WordEntry* firstCursor_ = nullptr;
  int wordsTried_ = 0;
  int triedAtCell_ = 0;
  int advancesWithoutFit_ = 0;
  bool noticeShown_ = false;
};

// Every use counter of the list back to 0.
void ClearUseCounters(words::WordList& list);

}  // namespace fill
