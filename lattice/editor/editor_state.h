#pragma once
// The puzzle as the editor holds it: the puzzle's data and the editor's
// view of it (cursor, scroll position, wide view, message box, help page,
// busy marks).
#include <optional>
#include <string>

#include "lattice/puzzle/puzzle.h"

namespace editor {

using puzzle::ClueEntry;
using puzzle::Direction;
using puzzle::EntryList;
using puzzle::Grid;
using puzzle::kDefinitionCapacity;
using puzzle::kFileNameCapacity;
using puzzle::kGridColumns;
using puzzle::kGridRows;
using puzzle::kLockWordCapacity;
using puzzle::kWordCapacity;

inline constexpr int kVisibleRows = 25;
inline constexpr int kWideColumnLimit = 30;

struct EditorState : puzzle::Puzzle {
  explicit EditorState(const config::LetterTable& l) : Puzzle(l) {}

  int cursorColumn = 1;
  int cursorRow = 1;
  int topRow = 0;  // grid row topRow + 1 is on screen line 1; 0..25
  int columnLimit = kGridColumns;
  bool wideView = false;
  std::string messageText;
  int messageLines = 0;
  bool busy = false;
  char helpPage = '1';
  // The direction of the clue the next-clue key opened last: a cell that
  // starts an across and a down word is visited twice.
  Direction clueDirection = Direction::kAcross;
  bool autoLoad = false;
  // While a fill runs in the working grid, the grid it started from: what
  // the user has, where the working grid holds a search state.
  std::optional<Grid> runStart;
};

// Recomputes usedRows and usedColumns when stale or when the cursor lies
// outside them.
void UpdateExtent(EditorState& s);

// An empty unlocked puzzle (fileName stays) with the cursor at (1, 1) in
// the normal view.
void ClearGrid(EditorState& s);

}  // namespace editor
