#include "lattice/fill/arrow_pattern.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lattice/fill/fill_engine.h"

namespace fill {
namespace {

// A worse pattern is taken now and then (1 in n), so that the search
// leaves a pattern whose every neighbour is worse.
constexpr int kNoise = 12;
// Blocks in the blank cells of a fresh pattern, per cent.
constexpr int kStartDensity = 20;
// Flips weighed without a better pattern before the search starts afresh,
// per free cell.
constexpr long kStalePerCell = 40;
// The weight of a cell in one word only beyond those allowed.
constexpr long kOverLimit = 8;
// A fault that must go is worked on this many times in four.
constexpr int kHardFirst = 3;

enum class Cell : std::uint8_t { kOutside, kWhite, kBlock };

// The pattern on a board with a border of outside cells, so that the
// neighbours of a cell need no bounds checks; cells are numbered row by
// row. The clue cells follow the arrow assignment (grid order, across
// before down, each word taking the first free block of its candidates),
// which the print uses as well.
class Board {
 public:
  Board(const puzzle::Grid& grid, const config::LetterTable& letters, int rows, int columns)
      : rows_(rows), columns_(columns), stride_(columns + 2),
        cells_(static_cast<std::size_t>((rows + 2) * (columns + 2)), Cell::kOutside),
        clued_(cells_.size(), 0) {
    for (int y = 1; y <= rows; ++y)
      for (int x = 1; x <= columns; ++x)
        cells_[Index(x, y)] = letters.IsLetterOrBlank(grid.At(x, y)) ? Cell::kWhite : Cell::kBlock;
  }

  int Stride() const { return stride_; }
  int At(int x, int y) const { return y * stride_ + x; }
  int X(int i) const { return i % stride_; }
  int Y(int i) const { return i / stride_; }
  bool White(int i) const { return cells_[static_cast<std::size_t>(i)] == Cell::kWhite; }
  void Set(int i, bool block) { cells_[static_cast<std::size_t>(i)] = block ? Cell::kBlock : Cell::kWhite; }
  void Flip(int i) { Set(i, White(i)); }

  // The faults of the pattern; with spot lists, the cells near the faults
  // that must go (hard) and near the others (soft).
  ArrowPatternFaults Evaluate(int longestWord, std::vector<int>* hard = nullptr,
                              std::vector<int>* soft = nullptr);

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(At(x, y)); }
  // Gives the block at i a clue; false when i is no block or has one.
  bool Take(int i) {
    const auto c = static_cast<std::size_t>(i);
    if (cells_[c] != Cell::kBlock || clued_[c] == stamp_) return false;
    clued_[c] = stamp_;
    return true;
  }

  int rows_, columns_, stride_;
  std::vector<Cell> cells_;
  std::vector<std::uint32_t> clued_;  // == stamp_: carries a clue
  std::uint32_t stamp_ = 0;
};

ArrowPatternFaults Board::Evaluate(int longestWord, std::vector<int>* hard,
                                   std::vector<int>* soft) {
  ArrowPatternFaults f;
  if (hard != nullptr) hard->clear();
  if (soft != nullptr) soft->clear();
  auto spot = [](std::vector<int>* list, int i) {
    if (list != nullptr) list->push_back(i);
  };
  ++stamp_;
  // A word of n cells starting at i, stepping by `step`.
  auto word = [&](int i, int n, int step) {
    ++f.words;
    f.letters += n;
    if (n == 2) {
      ++f.shortWords;
      spot(soft, i);
    } else if (n == 3) {
      ++f.threeWords;
      spot(soft, i + step);
    } else if (n > longestWord) {
      f.longCells += n - longestWord;
      spot(soft, i + n / 2 * step);
    }
  };
  const int down = stride_;
  for (int y = 1; y <= rows_; ++y)
    for (int x = 1; x <= columns_; ++x) {
      const int i = At(x, y);
      if (!White(i)) continue;
      if (!White(i - 1) && White(i + 1)) {
        int n = 0;
        while (White(i + n)) ++n;
        word(i, n, 1);
        if (!Take(i - 1) && !Take(i - down) && !Take(i + down)) {
          ++f.unclued;
          spot(hard, i);
        }
      }
      if (!White(i - down) && White(i + down)) {
        int n = 0;
        while (White(i + n * down)) ++n;
        word(i, n, down);
        if (!Take(i - down) && !Take(i - 1) && !Take(i + 1)) {
          ++f.unclued;
          spot(hard, i);
        }
      }
    }
  for (int y = 1; y <= rows_; ++y)
    for (int x = 1; x <= columns_; ++x) {
      const int i = At(x, y);
      if (White(i)) {
        const bool across = White(i - 1) || White(i + 1);
        const bool inDown = White(i - down) || White(i + down);
        if (!across && !inDown) {
          ++f.loneCells;
          spot(hard, i);
        } else if (!across || !inDown) {
          ++f.unchecked;
          spot(soft, i);
        }
        if (x > 1 && y > 1 && White(i - 1) && White(i - down) && White(i - down - 1)) {
          ++f.squares;
          spot(soft, i);
        }
        continue;
      }
      if (clued_[static_cast<std::size_t>(i)] == stamp_ || (x == 1 && y == 1)) continue;
      if (x > 1 && y > 1) {
        ++f.idleBlocks;
        spot(hard, i);
        continue;
      }
      // A frame block can clue only a word starting in the cell beside it,
      // towards the middle.
      const int inner = y == 1 ? i + down : i + 1;
      if (White(inner)) {
        ++f.idleBlocks;
        spot(hard, inner);
      } else {
        ++f.idleFrame;
        spot(soft, inner);
      }
    }
  return f;
}

}  // namespace

long ArrowPatternFaults::Cost() const {
  // What must go weighs most. Of the rest, open 2 x 2 squares weigh nearly
  // as much as short words: a few of them make a pattern of long words
  // hard to fill. Every word costs a little, so that of two patterns the
  // one with fewer and longer words is taken.
  return 12L * (unclued + idleBlocks + loneCells) + 4L * (unchecked + shortWords) +
         3L * (threeWords + squares) + 2L * (idleFrame + longCells) + words;
}

ArrowPatternFaults PatternFaults(const puzzle::Grid& grid, const config::LetterTable& letters,
                                 int rows, int columns, int longestWord) {
  Board board(grid, letters, rows, columns);
  return board.Evaluate(longestWord);
}

bool MakeArrowPattern(puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                      int columns, const ArrowPatternGoals& goals, platform::Random& random) {
  auto done = [&](const ArrowPatternFaults& f) {
    return f.Usable() && f.unchecked <= goals.uncheckedAllowed &&
           f.ShortSharePercent() <= goals.shortSharePercent &&
           10L * f.letters >= long{goals.meanLengthTenths} * f.words;
  };
  // The blank cells off the first row and column are the search's to
  // change; blank cells of the first row and column become blocks.
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= columns; ++x)
      if (grid.At(x, y) == kBlank && (x == 1 || y == 1)) grid.Set(x, y, kBlock);
  Board board(grid, letters, rows, columns);
  std::vector<bool> free(static_cast<std::size_t>((rows + 2) * board.Stride()), false);
  std::vector<int> freeCells;
  for (int y = 2; y <= rows; ++y)
    for (int x = 2; x <= columns; ++x)
      if (grid.At(x, y) == kBlank) {
        free[static_cast<std::size_t>(board.At(x, y))] = true;
        freeCells.push_back(board.At(x, y));
      }
  auto fresh = [&] {
    for (int i : freeCells) board.Set(i, random.Below(100) < kStartDensity);
  };
  auto writeBack = [&] {
    for (int i : freeCells) grid.Set(board.X(i), board.Y(i), board.White(i) ? kBlank : kBlock);
  };

  // Cells in one word only beyond those allowed weigh as much as what
  // must go.
  auto costOf = [&](const ArrowPatternFaults& f) {
    return f.Cost() + kOverLimit * std::max(0, f.unchecked - goals.uncheckedAllowed);
  };
  std::vector<int> hard, soft;
  fresh();
  ArrowPatternFaults now = board.Evaluate(goals.longestWord, &hard, &soft);
  long cost = costOf(now);
  long best = cost;
  long sinceBest = 0;
  std::vector<int> near;
  for (long step = 0; step < goals.steps;) {
    if (done(now)) break;
    if (freeCells.empty()) break;
    if (sinceBest > kStalePerCell * static_cast<long>(freeCells.size())) {
      fresh();
      now = board.Evaluate(goals.longestWord, &hard, &soft);
      best = cost = costOf(now);
      sinceBest = 0;
      continue;
    }
    // The free cells at and next to a fault, a fault that must go first
    // (any free cell when no fault is near one).
    const std::vector<int>& spots =
        !hard.empty() && (soft.empty() || random.Below(4) < kHardFirst) ? hard : soft;
    near.clear();
    if (!spots.empty()) {
      const int s = spots[static_cast<std::size_t>(random.Below(static_cast<int>(spots.size())))];
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int i = s + dy * board.Stride() + dx;
          if (i >= 0 && free[static_cast<std::size_t>(i)]) near.push_back(i);
        }
    }
    if (near.empty())
      near.push_back(freeCells[static_cast<std::size_t>(random.Below(static_cast<int>(freeCells.size())))]);
    // The flip that leaves the best pattern, ties drawn.
    int chosen = -1;
    long chosenCost = 0;
    int ties = 0;
    for (int i : near) {
      board.Flip(i);
      const long c = costOf(board.Evaluate(goals.longestWord));
      board.Flip(i);
      ++step;
      ++sinceBest;
      if (chosen < 0 || c < chosenCost) {
        chosen = i;
        chosenCost = c;
        ties = 1;
      } else if (c == chosenCost && random.Below(++ties) == 0) {
        chosen = i;
      }
    }
    if (chosenCost > cost && random.Below(kNoise) != 0) continue;
    board.Flip(chosen);
    now = board.Evaluate(goals.longestWord, &hard, &soft);
    cost = chosenCost;
    if (cost < best) {
      best = cost;
      sinceBest = 0;
    }
  }
  writeBack();
  return done(now);
}

}  // namespace fill
