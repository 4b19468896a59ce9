#include "lattice/editor/arrow_puzzle_command.h"

#include <climits>

#include "common/console/keys.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/make/arrow_puzzle.h"

namespace editor {
namespace {

constexpr int kReadingWordFiles = 53;
constexpr int kPatternsLabel = 225;
constexpr int kSecondsLabel = 229;
constexpr int kLettersAdmitNoPuzzle = 226;
constexpr int kNoFittingClue = 188;
constexpr int kNoneFound = 171;
// Side panel lines: what runs while the word files are read, then the
// patterns tried and the seconds.
constexpr int kReadingLine = 20;
constexpr int kPatternsLine = 20;
constexpr int kSecondsLine = 21;

// The search in the side panel, and the abort letter or Esc, confirmed,
// to stop it. The keyboard is looked at after each pattern tried, several
// times a second.
class PanelProgress : public fill::ArrowFillProgress {
 public:
  explicit PanelProgress(Editor& e) : e_(e), display_(e) {}

  void Reading() { display_.Status(kReadingLine, display_.FetchPanelMessage(kReadingWordFiles)); }
  void PatternTried(int patterns, std::uint64_t milliseconds) override {
    display_.Status(kPatternsLine, display_.FetchPanelMessage(kPatternsLabel) + std::to_string(patterns));
    display_.Status(kSecondsLine, display_.FetchPanelMessage(kSecondsLabel) +
                                      std::to_string(milliseconds / 1000));
    stopped_ = stopped_ || (console::AbortKeyWaiting(e_.console()) && ConfirmAbort(e_));
  }
  bool AbortRequested() override { return stopped_; }

 private:
  Editor& e_;
  EditorFillDisplay display_;
  bool stopped_ = false;
};

}  // namespace

// The editor's default bar is the one lattice-make takes.
static_assert(config::FillSettings{}.minScore == words::kMagazineMinScore);

void MakeArrowPuzzleInGrid(Editor& e) {
  make::ArrowWords words(e.app.letters, make::ArrowClueCell(e.app.printer), false);
  words.SetMinimum(e.app.wordScores, e.app.fillSettings.minScore);
  make::MakeResult result;
  {
    PanelProgress progress(e);
    const StopKeysHint hint(e);
    progress.Reading();
    // A scan stopped by the abort key goes on from the start unless the
    // stop is confirmed.
    bool read = words.Read(e.app.wordStore);
    while (!read && !ConfirmAbort(e)) read = words.Read(e.app.wordStore);
    if (read) {
      make::MakeOptions options;
      options.rows = e.app.wordList.rows;
      options.columns = e.app.wordList.columns;
      options.seed = static_cast<std::uint64_t>(e.app.random.Below(INT_MAX));
      result = make::MakeArrowPuzzle(e.puzzle, words, e.console().clock, options, progress);
    } else {
      result.outcome = make::MakeOutcome::kStopped;
    }
  }
  for (int line = kReadingLine; line <= kSecondsLine; ++line) ClearStatus(e, line);
  switch (result.outcome) {
    case make::MakeOutcome::kMade:
    case make::MakeOutcome::kStopped:
      break;
    case make::MakeOutcome::kBadSize:
    case make::MakeOutcome::kBadLetters:
      ShowNotice(e, kLettersAdmitNoPuzzle);
      break;
    case make::MakeOutcome::kNoWords:
      ShowNotice(e, kNoFittingClue);
      break;
    case make::MakeOutcome::kNoneFound:
      ShowNotice(e, kNoneFound);
      break;
  }
  CloseMessageBox(e);
  RedrawGrid(e);
}

}  // namespace editor
