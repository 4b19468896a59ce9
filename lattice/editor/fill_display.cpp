/*
 * Shows a running word search in the grid editor. The engine's cell reports only set a mark; the
 * drawing comes later, by comparing the working grid with a copy of what the screen holds. The
 * engine's repeated question whether to stop also drives the rest: at most every 50 ms it draws,
 * then looks at the time limit, then at the keyboard.
 */
#include "lattice/editor/fill_display.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"

namespace editor {
namespace {

constexpr int kStatusColumn = 63;
constexpr std::size_t kStatusWidth = 17;
// How often the search is drawn and the keyboard looked at: as often as
// a person can follow, so that drawing never limits the search.
constexpr std::uint64_t kRefreshMilliseconds = 50;
constexpr int kAbortQuestion = 195;
constexpr int kStopKeys = 238;
// The second line of the down clue: no run writes its status there.
constexpr int kStopKeysLine = 24;

// The first line of message n, leaving the message text buffer as it was.
std::string PanelMessage(Editor& e, int n) {
  console::Console& c = e.console();
  const std::string saved = c.messageText;
  std::string text = console::FetchMessage(c, n) ? c.messageText : std::string();
  c.messageText = saved;
  return text;
}

}  // namespace

bool ConfirmAbort(Editor& e) {
  ShowBoxMessage(e, kAbortQuestion);
  const bool yes = console::AskYesNo(e.console());
  CloseMessageBox(e);
  return yes;
}

void ClearStatus(Editor& e, int line) {
  platform::Screen& screen = e.console().screen;
  screen.GotoXY(kStatusColumn, line);
  screen.ClearToEndOfLine();
}

EditorFillDisplay::EditorFillDisplay(Editor& e)
    : e_(e), shown_(e.puzzle.working), last_(e.console().clock.NowMilliseconds()) {}

void EditorFillDisplay::StopAfter(std::uint64_t milliseconds) {
  deadline_ = e_.console().clock.NowMilliseconds() + milliseconds;
}

bool EditorFillDisplay::Due() {
  // A true answer also starts the next period: with last_ at 1000, a call at 1049 gives false and
  // one at 1050 gives true.
  const std::uint64_t now = e_.console().clock.NowMilliseconds();
  if (now - last_ < kRefreshMilliseconds) return false;
  last_ = now;
  return true;
}

void EditorFillDisplay::Flush() {
  if (!dirty_) return;
  dirty_ = false;
  // A cell that changed and changed back between two draws equals its copy and costs no output.
  const puzzle::Grid& g = e_.puzzle.working;
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      if (g.At(x, y) != shown_.At(x, y)) {
        PutCell(e_, x, y, g.At(x, y));
        shown_.Set(x, y, g.At(x, y));
      }
}

void EditorFillDisplay::CellChanged(int, int, unsigned char) {
  dirty_ = true;
}

void EditorFillDisplay::Status(int line, std::string_view text) {
  // Exactly 17 characters, columns 63 to 79, so that a short text wipes out the end of a longer
  // one before it.
  std::string padded(text.substr(0, kStatusWidth));
  padded.resize(kStatusWidth, ' ');
  platform::Screen& screen = e_.console().screen;
  screen.GotoXY(kStatusColumn, line);
  screen.Write(padded);
}

std::string EditorFillDisplay::FetchPanelMessage(int n) { return PanelMessage(e_, n); }

void EditorFillDisplay::Notice(int n) {
  // The pending cells go first, so that the grid on the screen is current while the notice stands.
  Flush();
  ShowNotice(e_, n);
}

void EditorFillDisplay::GridReplaced() {
  dirty_ = false;
  // The copy must match what RedrawGrid paints, or the next Flush compares with cells of the old
  // grid.
  shown_ = e_.puzzle.working;
  RedrawGrid(e_);
}

bool EditorFillDisplay::AbortRequested() {
  if (!Due()) return false;
  Flush();
  // last_ is the time Due has just read. The limit comes before the keyboard, so a run out of time
  // ends without taking a key.
  if (deadline_ != 0 && last_ >= deadline_) return true;
  console::Console& c = e_.console();
  if (!c.keyboard.KeyPressed()) return false;
  const unsigned char key = console::ReadLetter(c);
  if (c.extended || (key != c.abortLetter && key != console::key::kEsc)) return false;
  return ConfirmAbort(e_);
}

StopKeysHint::StopKeysHint(Editor& e) : e_(e) {
  platform::Screen& screen = e.console().screen;
  screen.GotoXY(kStatusColumn, kStopKeysLine);
  screen.Write(PanelMessage(e, kStopKeys).substr(0, kStatusWidth));
}

StopKeysHint::~StopKeysHint() { ClearStatus(e_, kStopKeysLine); }

}  // namespace editor
