#include "lattice/fill/best_word.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/settings.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/fill/fill_run.h"
#include "lattice/fill/grid_check.h"

namespace fill {
namespace {

constexpr int kNewScoreLabel = 161;
constexpr int kSearching = 196;
constexpr int kStatusLine = 24;

struct Best {
  int score = 0;
  words::WordEntry* entry = nullptr;
  int row = 0, column = 0;
  Direction d = Direction::kAcross;
};

// The candidates crossing the letter at (row, column) of a word lying in
// direction d: every word of the list once, from where the cursor stands.
void TryCrossings(FillContext& f, words::WordEntry*& cursor, int row, int column, Direction d,
                  Best& best) {
  const unsigned char letter = f.grid.At(column, row);
  for (int k = f.list.Count(); k > 0; --k) {
    words::WordEntry* w = cursor != nullptr ? cursor : f.list.First();
    cursor = w->next;
    if (f.list.einmal && w->use != 0) continue;
    for (int j = 1; j <= w->length; ++j) {
      if (static_cast<unsigned char>(w->text[j - 1]) != letter) continue;
      const int s = CheckCrossing(f, row, column, j, *w, d);
      if (s < 0 || s <= best.score) continue;
      best = {s, w, row, column, Other(d)};
      Step(Other(d), -(j - 1), best.row, best.column);
      break;
    }
  }
}

}  // namespace

void InsertBestWord(editor::Editor& e) {
  console::Console& c = e.console();
  if (!CheckGrid(e, true)) return;
  editor::EditorFillDisplay display(e);
  FillContext f(e.puzzle.working, e.app.letters, e.app.wordList, e.app.random, display);
  f.TakeSizeFromList();
  f.variant = Variant::kF;
  f.crossingWeight = config::Option(e.app.settings, 12) == '2';
  display.Status(kStatusLine, display.FetchPanelMessage(kSearching));

  Best best;
  words::WordEntry* cursor = nullptr;
  puzzle::ForEachWord(f.grid, f.letters, f.rows, f.columns,
                      [&](int x, int y, Direction d, const std::string& w) {
                        int r = y, col = x;
                        for (std::size_t i = 0; i < w.size(); ++i, Step(d, 1, r, col))
                          TryCrossings(f, cursor, r, col, d, best);
                        return true;
                      });
  editor::ClearStatus(e, kStatusLine);

  if (best.score > 0) {
    WriteWord(f, best.row, best.column, best.d, false, true, best.entry->Word());
    display.Flush();
    if (best.entry->use < 255) ++best.entry->use;
    if (!console::FetchMessage(c, kNewScoreLabel)) c.messageText.clear();
    c.messageText += std::to_string(GridScore(f)) + ", " + std::string(best.entry->Word());
    editor::ShowBoxText(e, c.messageText);
    e.puzzle.modified = true;
    e.puzzle.MarkExtentStale();
  } else {
    editor::ShowBoxMessage(e, msg::kNothingBetter);
  }
  console::BeepAndReadKey(c);
  editor::CloseMessageBox(e);
}

}  // namespace fill
