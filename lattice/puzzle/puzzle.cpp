/*
 * Finds words directly in the grid cells and matches them to clue entries by spelling and
 * occurrence, with no stored link between the two. WordAt is the basis: FindEntry and OrderEntries
 * both rely on it, so they agree on where a word starts. Both read the grid that WordGrid() picks,
 * while the extent is measured on the working grid. After cells change, the extent must be marked
 * stale before UpdateExtent has any effect.
 */
#include "lattice/puzzle/puzzle.h"

#include <algorithm>
#include <list>

namespace puzzle {

std::string WordAt(const Grid& g, const config::LetterTable& letters, int x, int y, Direction d) {
  std::string word;
  if (!Grid::Inside(x, y) || !letters.IsLetter(g.At(x, y))) return word;
  const int dx = d == Direction::kAcross ? 1 : 0;
  const int dy = 1 - dx;
  // A letter just before this cell means the word began earlier, so a cell inside a word gives an
  // empty string.
  if (x - dx >= 1 && y - dy >= 1 && letters.IsLetter(g.At(x - dx, y - dy))) return word;
  for (; Grid::Inside(x, y) && letters.IsLetter(g.At(x, y)); x += dx, y += dy)
    if (word.size() < kWordCapacity) word.push_back(static_cast<char>(g.At(x, y)));
  return word;
}

std::string WordAt(const Puzzle& s, int x, int y, Direction d) {
  return WordAt(s.WordGrid(), *s.letters, x, y, d);
}

ClueEntry* FindEntry(Puzzle& s, Direction d, int x, int y) {
  const std::string w = WordAt(s, x, y, d);
  if (w.empty()) return nullptr;
  const Grid& g = s.WordGrid();
  const auto first = static_cast<unsigned char>(w[0]);
  int earlier = 0;
  for (int i = 1; i <= y; ++i) {
    // In the word's own row just the cells left of x come earlier; the rows above count in full.
    const int lastColumn = i < y ? kGridColumns : x - 1;
    for (int j = 1; j <= lastColumn; ++j)
      if (g.At(j, i) == first && WordAt(s, j, i, d) == w) ++earlier;
  }
  // The counter drops only on entries with this spelling: with one earlier occurrence, the first
  // match takes it from 1 to 0 and the second is returned.
  for (ClueEntry& e : s.Entries(d))
    if (e.word == w && earlier-- == 0) return &e;
  return nullptr;
}

namespace {

int OrderList(Puzzle& s, Direction d) {
  EntryList& entries = s.Entries(d);
  if (entries.empty()) return 0;
  std::list<ClueEntry> old(std::make_move_iterator(entries.begin()),
                           std::make_move_iterator(entries.end()));
  EntryList ordered;
  ordered.reserve(old.size());
  ForEachWordStart(s, d, [&](int, int, const std::string& w) {
    // Taking the first remaining entry of this spelling keeps duplicates in their relative order,
    // as the occurrence rule needs.
    auto found = std::find_if(old.begin(), old.end(),
                              [&](const ClueEntry& e) { return e.word == w; });
    if (found != old.end()) {
      ordered.push_back(std::move(*found));
      old.erase(found);
    }
    return !old.empty();
  });
  entries = std::move(ordered);
  return static_cast<int>(old.size());
}

}  // namespace

int OrderEntries(Puzzle& s) {
  int dropped = OrderList(s, Direction::kAcross);
  return dropped + OrderList(s, Direction::kDown);
}

void ClearEntryMarks(Puzzle& s) {
  for (ClueEntry& e : s.across) e.marked = false;
  for (ClueEntry& e : s.down) e.marked = false;
}

int LastUsedColumn(const Puzzle& s, int row) {
  for (int x = kGridColumns; x >= 1; --x)
    if (s.working.At(x, row) != ' ') return x;
  return 0;
}

void UpdateExtent(Puzzle& s) {
  if (s.usedColumns != -1) return;
  s.usedRows = 0;
  s.usedColumns = 0;
  for (int row = kGridRows; row >= 1; --row) {
    const int c = LastUsedColumn(s, row);
    if (c == 0) continue;
    s.usedColumns = std::max(s.usedColumns, c);
    s.usedRows = std::max(s.usedRows, row);
  }
}

void ClearGrid(Puzzle& s) {
  s.across.clear();
  s.down.clear();
  s.working.Clear();
  s.solution.Clear();
  s.lockWord.clear();
  s.locked = false;
  s.modified = false;
  s.usedRows = 0;
  s.usedColumns = 0;
}

void LockPuzzle(Puzzle& s) {
  s.locked = true;
  // The copy must come before the blanking, or the answers would be lost.
  s.solution = s.working;
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridColumns; ++x)
      if (s.IsLetter(s.working.At(x, y))) s.working.Set(x, y, ' ');
}

}  // namespace puzzle
