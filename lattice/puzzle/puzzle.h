#pragma once
// The puzzle as data: the working and solution grids, the clue entries
// attached to the grid's words, its extent, lock state and file name, and
// the small grid operations that the editor, the fill, the checks, the
// output and the converters share. No screen code: what the editor shows
// about these operations (the side panel, the lost-entries message) it
// shows itself.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"

namespace puzzle {

inline constexpr int kGridColumns = 60;
inline constexpr int kGridRows = 50;
inline constexpr std::size_t kWordCapacity = 40;
inline constexpr std::size_t kDefinitionCapacity = 120;
inline constexpr std::size_t kFileNameCapacity = 130;
inline constexpr std::size_t kLockWordCapacity = 130;

// 50 rows of 60 one-byte cells; (x, y) from (1, 1) at the top left. A cell
// holds a blank (space), a letter (LetterTable::IsLetter) or a block (any
// other byte).
class Grid {
 public:
  Grid() { Clear(); }
  void Clear() { cells_.fill(' '); }
  unsigned char At(int x, int y) const { return cells_[Index(x, y)]; }
  void Set(int x, int y, unsigned char ch) { cells_[Index(x, y)] = ch; }
  static bool Inside(int x, int y) {
    return x >= 1 && x <= kGridColumns && y >= 1 && y <= kGridRows;
  }
  bool operator==(const Grid&) const = default;

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y - 1) * kGridColumns + static_cast<std::size_t>(x - 1);
  }
  std::array<unsigned char, kGridColumns * kGridRows> cells_;
};

enum class Direction { kAcross, kDown };

struct ClueEntry {
  std::string word;        // exactly as the grid holds it, at most 40
  std::string definition;  // at most 120
  bool marked = false;     // scratch mark while entries are matched to words
};

// One list per direction, in grid order of the words' first cells. The k-th
// entry with a given word belongs to the k-th occurrence of that word.
using EntryList = std::vector<ClueEntry>;

struct Puzzle {
  explicit Puzzle(const config::LetterTable& l) : letters(&l) {}

  const config::LetterTable* letters;  // the letter test of every operation

  Grid working;   // what the screen shows and the user types into
  Grid solution;  // the answers while the puzzle is locked
  EntryList across;
  EntryList down;

  int usedRows = 0;
  int usedColumns = 0;  // -1: stale
  bool locked = false;
  std::string lockWord;
  bool modified = false;
  std::string fileName;

  EntryList& Entries(Direction d) { return d == Direction::kAcross ? across : down; }
  const EntryList& Entries(Direction d) const {
    return d == Direction::kAcross ? across : down;
  }
  // The grid that word lookups read: the solution grid while locked.
  const Grid& WordGrid() const { return locked ? solution : working; }
  bool IsLetter(unsigned char ch) const { return letters->IsLetter(ch); }
  bool IsLetterOrBlank(unsigned char ch) const { return letters->IsLetterOrBlank(ch); }
  void MarkExtentStale() { usedColumns = -1; }
};

// The word that starts at (x, y) in the given direction in WordGrid(), cut to
// 40 letters; empty when none starts there. Any length, a single letter too.
std::string WordAt(const Puzzle& s, int x, int y, Direction d);
// The same on any grid.
std::string WordAt(const Grid& g, const config::LetterTable& letters, int x, int y, Direction d);

// The entry of the word starting at (x, y) by the occurrence rule; nullptr
// when none. The pointer stays valid until the list changes.
ClueEntry* FindEntry(Puzzle& s, Direction d, int x, int y);

// Brings both lists into grid order and drops entries whose word no longer
// stands in the grid; returns the number dropped (the editor reports it).
int OrderEntries(Puzzle& s);

void ClearEntryMarks(Puzzle& s);

// Highest non-blank column of a working-grid row, 0 for a blank row.
int LastUsedColumn(const Puzzle& s, int row);

// Recomputes usedRows and usedColumns when stale.
void UpdateExtent(Puzzle& s);

// An empty unlocked puzzle: no entries, blank grids, modified off, extent
// 0 x 0. fileName stays.
void ClearGrid(Puzzle& s);

// Locks the puzzle: the working grid becomes the solution and every letter
// of the working grid a blank.
void LockPuzzle(Puzzle& s);

// Visits the start cell of every word in grid order (across: the scan of a
// row goes on after the word's end). Used by every walk that matches list
// entries to grid words.
template <typename Visit>
void ForEachWordStart(const Puzzle& s, Direction d, Visit&& visit) {
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridColumns; ++x) {
      std::string w = WordAt(s, x, y, d);
      if (!w.empty() && !visit(x, y, w)) return;
    }
}

// The order in which ForEachWord takes the down words.
enum class DownOrder { kByRows, kByColumns };

// Visits every word of two or more letters (WordAt, cut to 40 letters)
// whose first cell lies in the first `rows` rows and `columns` columns; the
// word may run on past them. First the across words row by row, then the
// down words row by row, or column by column with kByColumns.
// visit(x, y, d, word) returns false to end the walk.
template <typename Visit>
void ForEachWord(const Grid& g, const config::LetterTable& letters, int rows, int columns,
                 Visit&& visit, DownOrder order = DownOrder::kByRows) {
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= columns; ++x) {
      const std::string w = WordAt(g, letters, x, y, Direction::kAcross);
      if (w.size() < 2) continue;
      if (!visit(x, y, Direction::kAcross, w)) return;
      x += static_cast<int>(w.size()) - 1;  // no word starts inside it
    }
  const bool byColumns = order == DownOrder::kByColumns;
  for (int line = 1; line <= (byColumns ? columns : rows); ++line)
    for (int i = 1; i <= (byColumns ? rows : columns); ++i) {
      const int x = byColumns ? line : i;
      const int y = byColumns ? i : line;
      const std::string w = WordAt(g, letters, x, y, Direction::kDown);
      if (w.size() < 2) continue;
      if (!visit(x, y, Direction::kDown, w)) return;
      if (byColumns) i += static_cast<int>(w.size()) - 1;
    }
}

}  // namespace puzzle
