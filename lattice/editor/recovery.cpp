#include "lattice/editor/recovery.h"

#include <memory>
#include <utility>

#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/puzzle/grid_file_format.h"
#include "platform/pair_replacement.h"

namespace editor {
namespace {

constexpr int kRecoveryQuestion = 239;

// Reads the recovery pair as the puzzle; false when its grid file does not
// open. The definitions file may be missing (no entries then).
bool ReadRecoveryPair(Editor& e) {
  EditorState& s = e.puzzle;
  platform::FileSystem& files = e.app.files;
  int error = 0;
  std::unique_ptr<platform::InputFile> grid = files.OpenRead(kRecoveryGridName, &error);
  if (!grid) return false;
  ClearPuzzle(e);
  puzzle::ReadGridFile(*grid, s.working);
  grid->Close();
  if (std::unique_ptr<platform::InputFile> definitions =
          files.OpenRead(kRecoveryDefinitionsName, &error)) {
    puzzle::DefinitionsFile d = puzzle::ReadDefinitionsFile(*definitions);
    definitions->Close();
    s.across = std::move(d.across);
    s.down = std::move(d.down);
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
  // An earlier write cut between its renames must not be finished later
  // over this one.
  platform::FinishInterruptedPair(files, kRecoveryGridName);
  int error = 0;
  std::unique_ptr<platform::FileReplacement> grid =
      platform::FileReplacement::Begin(files, kRecoveryGridName, &error);
  if (!grid) return error;
  std::unique_ptr<platform::FileReplacement> definitions =
      platform::FileReplacement::Begin(files, kRecoveryDefinitionsName, &error);
  if (!definitions) return error;
  grid->Write(puzzle::GridFileText(saved, nullptr));
  definitions->Write(puzzle::DefinitionsFileText(saved, ""));
  return platform::CommitPair(*grid, *definitions);
}

bool OfferRecoveryPair(Editor& e) {
  platform::FileSystem& files = e.app.files;
  console::Console& c = e.console();
  platform::FinishInterruptedPair(files, kRecoveryGridName);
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
