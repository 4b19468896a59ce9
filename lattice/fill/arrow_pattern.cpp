#include "lattice/fill/arrow_pattern.h"

#include <algorithm>
#include <vector>

#include "lattice/fill/fill_engine.h"
#include "lattice/puzzle/arrow_clue_cells.h"

namespace fill {
namespace {

// A worse pattern is taken now and then (1 in n), so that the search
// leaves a pattern whose every neighbour is worse.
constexpr int kNoise = 12;
// Blocks in the blank cells of a fresh pattern, per cent.
constexpr int kStartDensity = 20;
// Steps without a better pattern before the search starts afresh.
constexpr long kStale = 3000;

struct Evaluation {
  ArrowPatternFaults faults;
  std::vector<int> spots;  // cells (x, y packed as y * 64 + x) near a fault
};

Evaluation Evaluate(const puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                    int columns, int longestWord) {
  Evaluation e;
  ArrowPatternFaults& f = e.faults;
  auto spot = [&](int x, int y) { e.spots.push_back(y * 64 + x); };
  const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(
      grid, letters, rows, columns, puzzle::WordCells::kLettersAndBlanks);
  for (int w : cells.unclued) {
    const puzzle::ArrowWord& word = cells.words[static_cast<std::size_t>(w)];
    ++f.unclued;
    spot(word.x, word.y);
  }
  for (const auto& [x, y] : cells.idleBlocks) {
    if (x == 1 && y == 1) continue;
    if (x == 1 || y == 1) {
      ++f.idleFrame;
      continue;
    }
    ++f.idleBlocks;
    spot(x, y);
  }
  for (const puzzle::ArrowWord& word : cells.words) {
    if (word.length == 2) {
      ++f.shortWords;
      spot(word.x, word.y);
    }
    if (word.length > longestWord) {
      f.longCells += word.length - longestWord;
      const int at = word.length / 2;
      if (word.direction == puzzle::Direction::kAcross)
        spot(word.x + at, word.y);
      else
        spot(word.x, word.y + at);
    }
  }
  // Cells in no word and in one word only.
  auto white = [&](int x, int y) {
    return x >= 1 && y >= 1 && x <= columns && y <= rows && letters.IsLetterOrBlank(grid.At(x, y));
  };
  for (int y = 2; y <= rows; ++y)
    for (int x = 2; x <= columns; ++x)
      if (white(x, y) && white(x - 1, y) && white(x, y - 1) && white(x - 1, y - 1)) {
        ++f.squares;
        spot(x, y);
      }
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= columns; ++x) {
      if (!white(x, y)) continue;
      const bool across = white(x - 1, y) || white(x + 1, y);
      const bool down = white(x, y - 1) || white(x, y + 1);
      if (!across && !down) {
        ++f.loneCells;
        spot(x, y);
      } else if (!across || !down) {
        ++f.unchecked;
        spot(x, y);
      }
    }
  return e;
}

}  // namespace

long ArrowPatternFaults::Cost() const {
  // What must go weighs most; of the rest, cells in one word only and
  // the few two-letter words weigh more than open 2 x 2 squares, which
  // make a pattern hard to fill only in numbers.
  return 12L * (unclued + idleBlocks + loneCells) + 4L * unchecked + 3L * shortWords +
         3L * idleFrame + 2L * (longCells + squares);
}

ArrowPatternFaults PatternFaults(const puzzle::Grid& grid, const config::LetterTable& letters,
                                 int rows, int columns, int longestWord) {
  return Evaluate(grid, letters, rows, columns, longestWord).faults;
}

bool MakeArrowPattern(puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                      int columns, const ArrowPatternGoals& goals, platform::Random& random) {
  auto done = [&](const ArrowPatternFaults& f) {
    return f.Usable() && f.unchecked <= goals.uncheckedAllowed;
  };
  // The cells the search may change: the blank ones off the first row and
  // column, which become blocks.
  std::vector<bool> free(64 * 64, false);
  std::vector<int> freeCells;
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= columns; ++x) {
      if (grid.At(x, y) != kBlank) continue;
      if (x == 1 || y == 1) {
        grid.Set(x, y, kBlock);
        continue;
      }
      free[static_cast<std::size_t>(y * 64 + x)] = true;
      freeCells.push_back(y * 64 + x);
    }
  auto flip = [&](int cell) {
    const int x = cell % 64, y = cell / 64;
    grid.Set(x, y, grid.At(x, y) == kBlock ? kBlank : kBlock);
  };
  auto fresh = [&] {
    for (int cell : freeCells)
      grid.Set(cell % 64, cell / 64, random.Below(100) < kStartDensity ? kBlock : kBlank);
  };

  fresh();
  Evaluation now = Evaluate(grid, letters, rows, columns, goals.longestWord);
  long best = now.faults.Cost();
  long sinceBest = 0;
  for (long step = 0; step < goals.steps; ++step) {
    if (done(now.faults)) return true;
    if (freeCells.empty()) return false;
    if (++sinceBest > kStale) {
      fresh();
      now = Evaluate(grid, letters, rows, columns, goals.longestWord);
      best = now.faults.Cost();
      sinceBest = 0;
      continue;
    }
    // A free cell at or next to a fault (any free cell when none is near).
    int cell = -1;
    if (!now.spots.empty()) {
      const int s = now.spots[static_cast<std::size_t>(random.Below(static_cast<int>(now.spots.size())))];
      const int x = s % 64 + random.Below(3) - 1;
      const int y = s / 64 + random.Below(3) - 1;
      if (x >= 1 && y >= 1 && free[static_cast<std::size_t>(y * 64 + x)]) cell = y * 64 + x;
    }
    if (cell < 0) {
      if (!now.spots.empty() && random.Below(4) != 0) continue;
      cell = freeCells[static_cast<std::size_t>(random.Below(static_cast<int>(freeCells.size())))];
    }
    flip(cell);
    Evaluation next = Evaluate(grid, letters, rows, columns, goals.longestWord);
    const long cost = next.faults.Cost();
    if (cost <= now.faults.Cost() || random.Below(kNoise) == 0) {
      now = std::move(next);
      if (cost < best) {
        best = cost;
        sinceBest = 0;
      }
    } else {
      flip(cell);
    }
  }
  return done(now.faults);
}

}  // namespace fill
