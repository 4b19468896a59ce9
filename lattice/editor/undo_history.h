#pragma once
// The editor's undo: copies of the puzzle (both grids, the clue entries, the
// lock) and of the cursor, taken before each command or typed key that
// changed the puzzle, the newest last. Steps that leave the entry lists as
// they were share the lists of the step before, so a long run of typing
// costs a grid copy a key.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "lattice/editor/editor_state.h"

namespace editor {

inline constexpr std::size_t kUndoSteps = 200;

class UndoHistory {
 public:
  explicit UndoHistory(std::size_t capacity = kUndoSteps) : capacity_(capacity) {}

  // Notes the puzzle as it stands before a command.
  void Before(const EditorState& s);
  // After the command: what Before noted becomes the newest step when the
  // puzzle changed (the oldest step goes beyond the capacity). A command
  // that put a fresh puzzle in place (a load, a new grid) ends the history
  // instead: the old puzzle was given up after a question.
  void After(const EditorState& s, bool freshPuzzle);
  // Puts back the puzzle and cursor of the newest step and drops it; the
  // puzzle counts as modified. False when there is no step.
  bool Undo(EditorState& s);

  std::size_t Steps() const { return steps_.size(); }

 private:
  struct Snapshot {
    puzzle::Grid working;
    puzzle::Grid solution;
    std::shared_ptr<const puzzle::EntryList> across;
    std::shared_ptr<const puzzle::EntryList> down;
    bool locked = false;
    std::string lockWord;
    int cursorColumn = 1;
    int cursorRow = 1;
    int topRow = 0;
  };

  // The list as it stands, shared with the newest step when equal.
  std::shared_ptr<const puzzle::EntryList> Share(const puzzle::EntryList& list,
                                                 Direction d) const;
  static bool SamePuzzle(const Snapshot& a, const EditorState& s);

  std::size_t capacity_;
  std::deque<Snapshot> steps_;
  std::optional<Snapshot> pending_;
};

}  // namespace editor
