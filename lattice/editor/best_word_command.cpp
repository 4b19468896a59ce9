/*
 * Checks the grid, searches the word list for a word to add and writes it into the working grid.
 * One FillContext carries grid, list and size from the search to placement and scoring. Either
 * result stays in the message box until a key is read.
 */
#include "lattice/editor/best_word_command.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/settings.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/editor/grid_check_command.h"
#include "lattice/fill/best_word.h"
#include "lattice/fill/fill_run.h"

namespace editor {
namespace {

constexpr int kNewScoreLabel = 161;
constexpr int kSearching = 196;
constexpr int kStatusLine = 24;

}  // namespace

void InsertBestWord(Editor& e) {
  console::Console& c = e.console();
  if (!CheckGrid(e, true)) return;
  EditorFillDisplay display(e);
  fill::FillContext f(e.puzzle.working, e.app.letters, e.app.wordList, e.app.random, display);
  f.TakeSizeFromList();
  f.crossingWeight = config::Option(e.app.settings, 12) == '2';
  display.Status(kStatusLine, display.FetchPanelMessage(kSearching));
  const fill::BestWord best = fill::FindBestWord(f);
  ClearStatus(e, kStatusLine);

  // A score of zero counts as nothing found; best.entry is read only above it.
  if (best.score > 0) {
    fill::PlaceBestWord(f, best);
    display.Flush();
    if (!console::FetchMessage(c, kNewScoreLabel)) c.messageText.clear();
    // Appends for example "13, ERR", the score being that of the grid with the word placed.
    c.messageText += std::to_string(fill::GridScore(f)) + ", " + std::string(best.entry->Word());
    ShowBoxText(e, c.messageText);
    e.puzzle.modified = true;
    e.puzzle.MarkExtentStale();
  } else {
    ShowBoxMessage(e, fill::msg::kNothingBetter);
  }
  console::BeepAndReadKey(c);
  CloseMessageBox(e);
}

}  // namespace editor
