/*
 * Keeps a copy of the puzzle from before a command only if that command changed the puzzle. Before
 * fills a pending snapshot, After compares it with the new state and then queues or discards it,
 * and Undo restores the newest queued one. A command therefore runs between the two calls.
 */
#include "lattice/editor/undo_history.h"

#include <algorithm>

namespace editor {
namespace {

// Entries compare by word and definition; the mark is scratch.
bool SameEntries(const puzzle::EntryList& a, const puzzle::EntryList& b) {
  // Given both end iterators, std::equal reports lists of different lengths as unequal instead of
  // reading past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ClueEntry& x, const ClueEntry& y) {
                      return x.word == y.word && x.definition == y.definition;
                    });
}

}  // namespace

std::shared_ptr<const puzzle::EntryList> UndoHistory::Share(const puzzle::EntryList& list,
                                                            Direction d) const {
  if (!steps_.empty()) {
    const Snapshot& newest = steps_.back();
    const auto& shared = d == Direction::kAcross ? newest.across : newest.down;
    if (SameEntries(*shared, list)) return shared;
  }
  return std::make_shared<const puzzle::EntryList>(list);
}

bool UndoHistory::SamePuzzle(const Snapshot& a, const EditorState& s) {
  // Cursor, top row and the modified flag are not compared, so merely moving about adds no step.
  return a.working == s.working && a.solution == s.solution && a.locked == s.locked &&
         a.lockWord == s.lockWord && SameEntries(*a.across, s.across) &&
         SameEntries(*a.down, s.down);
}

void UndoHistory::Before(const EditorState& s) {
  pending_ = Snapshot{s.working,
                      s.solution,
                      Share(s.across, Direction::kAcross),
                      Share(s.down, Direction::kDown),
                      s.locked,
                      s.lockWord,
                      s.cursorColumn,
                      s.cursorRow,
                      s.topRow};
}

void UndoHistory::After(const EditorState& s, bool freshPuzzle) {
  if (!pending_) return;
  std::optional<Snapshot> before = std::move(pending_);
  pending_.reset();
  // Tested ahead of freshPuzzle, so a load that changed nothing keeps the history.
  if (SamePuzzle(*before, s)) return;
  if (freshPuzzle) {
    steps_.clear();
    return;
  }
  steps_.push_back(std::move(*before));
  while (steps_.size() > capacity_) steps_.pop_front();
}

bool UndoHistory::Undo(EditorState& s) {
  pending_.reset();
  if (steps_.empty()) return false;
  Snapshot& step = steps_.back();
  s.working = step.working;
  s.solution = step.solution;
  s.across = *step.across;
  s.down = *step.down;
  s.locked = step.locked;
  // The step is popped below, so its word can be moved out; the entry lists are copied because
  // other steps may share them.
  s.lockWord = std::move(step.lockWord);
  s.cursorColumn = std::min(step.cursorColumn, s.columnLimit);
  s.cursorRow = step.cursorRow;
  s.topRow = step.topRow;
  s.modified = true;
  s.MarkExtentStale();
  steps_.pop_back();
  return true;
}

}  // namespace editor
