#pragma once
// The grid check: whether the puzzle in a grid is a valid crossword of the
// word list. It returns its findings in the order they are reported and
// never changes the grid; Ctrl-P shows them. The same word rules make the
// final check of the automatic fill and of lattice-fill.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lattice/fill/fill_engine.h"

namespace fill {

// Messages of the grid check.
namespace msg {
constexpr int kNotInList = 44;
constexpr int kNoLetter = 135;
constexpr int kNotConnected = 136;
constexpr int kOutsideSize = 137;
constexpr int kTouchesParallel = 138;
constexpr int kCrossesNothing = 139;
constexpr int kStandsTwice = 140;
constexpr int kOpenEnd = 206;
}  // namespace msg

// A word of the grid followed by message `message`, or the message alone
// when `word` is empty.
struct GridFinding {
  std::string word;
  int message = 0;
  bool operator==(const GridFinding&) const = default;
};

// What the words of two or more letters inside the puzzle size are checked
// for, besides standing in the word list (kNotInList).
struct WordRules {
  // The use counters count the words; with the einmal flag a word counted
  // more than once is reported (kStandsTwice).
  bool countUses = false;
  // Each word crosses another (kCrossesNothing), and no two cells side by
  // side after it (below an across word, right of a down word) hold
  // letters (kTouchesParallel).
  bool crossing = false;
  // No blank cell inside the size directly before or after a word
  // (kOpenEnd).
  bool closed = false;
  // The walk ends at the first word with a finding.
  bool stopAtFirst = false;
};

// The findings of the words across, then down, row by row; those of one
// word in the order of the rules above.
std::vector<GridFinding> CheckWords(FillContext& f, const WordRules& rules);

// The final check of a fill: every word is in the list, with the einmal
// flag none stands twice (the use counters then count the grid's words)
// and, in variant B, each is closed at both ends (by a block or the edge
// of the size).
bool FinalCheck(FillContext& f);

// Whether the word of `length` letters from (x, y) in direction d has a
// blank cell inside the puzzle size directly before or after it.
bool HasOpenEnd(const FillContext& f, int x, int y, Direction d, int length);

// The figures of the used extent.
struct GridStatistics {
  long words = 0;  // of two or more letters
  long cells = 0;
  long letters = 0;
  long blanks = 0;
  long other = 0;
  std::optional<std::int32_t> score;  // GridScore, when no cell is other
};

struct GridCheck {
  bool passed = false;
  std::vector<GridFinding> findings;  // every finding, in the order shown
  // Shown after a pass, and alone (a pass) when the used extent holds
  // other cells than letters and blanks; never for an insertion.
  std::optional<GridStatistics> statistics;
};

// Ctrl-P over the puzzle size of `f`, with the statistics over the used
// extent of usedRows x usedColumns. With `forInsertion` (the check before
// the best-word insertion) a grid with block cells is checked like any
// other and no statistics are taken. The use counters count the words of
// the grid.
GridCheck CheckGrid(FillContext& f, int usedRows, int usedColumns, bool forInsertion);

}  // namespace fill
