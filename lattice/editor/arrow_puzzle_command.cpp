#include "lattice/editor/arrow_puzzle_command.h"

#include <algorithm>
#include <climits>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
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
constexpr int kColumnsPrompt = 58;
constexpr int kRowsPrompt = 59;
constexpr int kWordsLabel = 207;
constexpr int kDefinitionLabel = 115;
constexpr int kDimensionDigits = 2;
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

// The first line of message n, without the blanks at its end.
std::string Fetched(Editor& e, int n) {
  console::Console& c = e.console();
  if (!console::FetchMessage(c, n)) return {};
  std::string text = c.messageText;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A number typed in the box after "<message n> (low-high): ", `value`
// proposed, until it lies within; false when the answer is empty.
bool AskDimension(Editor& e, int n, int low, int high, int& value) {
  for (;;) {
    ShowBoxText(e, Fetched(e, n) + " (" + std::to_string(low) + "-" + std::to_string(high) +
                       "): ");
    std::string text = std::to_string(std::clamp(value, low, high));
    EditInMessageBox(e, text, kDimensionDigits | console::kEditExisting);
    if (text.empty()) return false;
    if (const int typed = console::NumberOfText(text); typed >= low && typed <= high) {
      value = typed;
      return true;
    }
    console::Beep(e.console());
  }
}

// The puzzle size, the word list's proposed, kept there for the next time;
// false when an answer is empty.
bool AskPuzzleSize(Editor& e) {
  int rows = e.app.wordList.rows;
  int columns = e.app.wordList.columns;
  const bool given = AskDimension(e, kRowsPrompt, fill::kArrowMinRows, fill::kArrowMaxRows, rows) &&
                     AskDimension(e, kColumnsPrompt, fill::kArrowMinColumns,
                                  fill::kArrowMaxColumns, columns);
  CloseMessageBox(e);
  if (!given) return false;
  e.app.wordList.rows = rows;
  e.app.wordList.columns = columns;
  RedrawGrid(e);  // the busy grid marks the new size
  return true;
}

// "Words 58, Definition: 58, Seconds 41" and a key: the words clued are all
// words when the two numbers agree.
void ShowSummary(Editor& e, const make::MakeResult& result) {
  ShowBoxText(e, Fetched(e, kWordsLabel) + " " + std::to_string(result.words) + ", " +
                     Fetched(e, kDefinitionLabel) +
                     " " + std::to_string(result.clued) + ", " + Fetched(e, kSecondsLabel) + " " +
                     std::to_string((result.milliseconds + 500) / 1000));
  console::ReadKey(e.console());
}

}  // namespace

// The editor's default bar is the one lattice-make takes.
static_assert(config::FillSettings{}.minScore == words::kMagazineMinScore);

void MakeArrowPuzzleInGrid(Editor& e) {
  if (!AskPuzzleSize(e)) return;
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
      RedrawGrid(e);
      ShowSummary(e, result);
      break;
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
