#include "lattice/editor/recovery.h"

#include <memory>
#include <utility>

#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"

namespace editor {
namespace {

constexpr int kRecoveryQuestion = 239;

// Reads the recovery pair as the puzzle; false, with the puzzle as it was,
// when its grid file does not open or a file cannot be read. The
// definitions file may be missing (no entries then).
bool ReadRecoveryPair(Editor& e) {
  EditorState& s = e.puzzle;
  puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(e.app.files, kRecoveryGridName);
  if (read.error != 0) return false;
  ClearPuzzle(e);
  s.working = read.grid;
  if (read.definitions) {
    s.across = std::move(read.definitions->across);
    s.down = std::move(read.definitions->down);
  }
  // Saved under a name of the user's choosing, not over the recovery pair.
  s.fileName.clear();
  ShowFileName(e);
  s.MarkExtentStale();
  UpdateExtent(s);
  ShowExtent(e);
  RedrawGrid(e);
  OrderEntriesAndReport(e);
  s.modified = true;
  return true;
}

}  // namespace

int WriteRecoveryPair(const Editor& e) {
  const EditorState& s = e.puzzle;
  if (!s.modified || s.locked) return 0;
  platform::FileSystem& files = e.app.files;
  // What Ctrl-S writes: the grid to its extent, the entries in grid order
  // without those of words no longer in the grid.
  EditorState saved = s;
  saved.MarkExtentStale();
  UpdateExtent(saved);
  puzzle::OrderEntries(saved);
  // Written as one set, which first settles an earlier write cut between
  // its renames, so that it is never finished later over this one.
  return puzzle::WritePuzzleContents(
             files, kRecoveryGridName,
             {{kRecoveryGridName, puzzle::GridFileText(saved, nullptr)},
              {kRecoveryDefinitionsName, puzzle::DefinitionsFileText(saved, "")}})
      .error;
}

bool OfferRecoveryPair(Editor& e) {
  platform::FileSystem& files = e.app.files;
  console::Console& c = e.console();
  puzzle::SettlePuzzleFiles(files, kRecoveryGridName);
  if (!files.Exists(kRecoveryGridName) || files.ExistsAsNonFile(kRecoveryGridName)) return false;
  c.messageText = kRecoveryGridName;
  ShowBoxMessage(e, kRecoveryQuestion);
  const bool load = console::AskYesNo(c);
  CloseMessageBox(e);
  if (load && !ReadRecoveryPair(e)) return false;
  files.Remove(kRecoveryGridName);
  files.Remove(kRecoveryDefinitionsName);
  return load;
}

RecoveryOnSessionEnd::RecoveryOnSessionEnd(Editor& e) : editor_(e) {
  e.console().keyboard.SetSessionEndHook([&e] { WriteRecoveryPair(e); });
}

RecoveryOnSessionEnd::~RecoveryOnSessionEnd() {
  editor_.console().keyboard.SetSessionEndHook(nullptr);
}

}  // namespace editor
