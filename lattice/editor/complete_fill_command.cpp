/*
 * Fills the working grid in place and then settles whether the result stays. A copy of the grid
 * taken before the run serves both to detect a change and to undo a stopped run. The outcome picks
 * the notice and decides about the modified flag, and the grid is redrawn at the end in each case.
 */
#include "lattice/editor/complete_fill_command.h"

#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/editor/recovery.h"
#include "lattice/fill/given_words.h"

namespace editor {
namespace {

constexpr int kKeepLastAttempt = 194;
constexpr int kGivenNotInList = 236;
constexpr int kGivenTwice = 237;
// Room for the words in the message text buffer behind the message.
constexpr std::size_t kWordsRoom = 200;
constexpr int kFirstStatusLine = 20;
constexpr int kLastStatusLine = 22;

// Message n naming the words, cut with "..." when they do not fit.
void NoticeWords(Editor& e, int message, const std::vector<std::string>& words) {
  std::string text = fill::JoinWords(words);
  // Of 250 characters the first 197 stay, which with the dots makes 200.
  if (text.size() > kWordsRoom) text = text.substr(0, kWordsRoom - 3) + "...";
  e.console().messageText = text;
  ShowNotice(e, message);
}

}  // namespace

void RunCompleteFillCommand(Editor& e, const fill::CompleteFillOptions& options) {
  words::WordList& list = e.app.wordList;
  // Zero means the list can be used; another value is the number of the message that tells why
  // not.
  if (const int refusal = list.Ready(); refusal != 0) {
    ShowNotice(e, refusal);
    return;
  }
  const puzzle::Grid starting = e.puzzle.working;
  RecoveryFromRunStart recoveryPoint(e.puzzle);
  fill::CompleteFillResult result;
  {
    // The block ends the display and the key hint before the status lines are cleared.
    EditorFillDisplay display(e);
    const StopKeysHint hint(e);
    fill::FillContext f(e.puzzle.working, e.app.letters, list, e.app.random, display);
    f.TakeSizeFromList();
    f.scores = &e.app.wordScores;  // better words first, banned ones never
    result = fill::RunCompleteFill(f, e.console().clock, options);
  }
  for (int line = kFirstStatusLine; line <= kLastStatusLine; ++line) ClearStatus(e, line);
  switch (result.outcome) {
    case fill::CompleteOutcome::kFilled:
      // Taken without a question, before any notice.
      recoveryPoint.Accept();
      // A grid that was already full comes back equal and sets no flag; an earlier change stays
      // marked, since the flag is not cleared here.
      if (!(e.puzzle.working == starting)) e.puzzle.modified = true;
      if (result.slots == 0) ShowNotice(e, fill::msg::kNoFillExists);
      else if (!result.givenNotInList.empty())
        NoticeWords(e, kGivenNotInList, result.givenNotInList);
      break;
    case fill::CompleteOutcome::kNoFill:
      if (!result.givenTwice.empty()) NoticeWords(e, kGivenTwice, result.givenTwice);
      else ShowNotice(e, fill::msg::kNoFillExists);
      break;
    case fill::CompleteOutcome::kStopped:
      ShowBoxMessage(e, kKeepLastAttempt);
      // Yes keeps the partly filled grid as a change; no puts the copy back and leaves the flag as
      // it was.
      if (console::AskYesNo(e.console())) e.puzzle.modified = true;
      else e.puzzle.working = starting;
      break;
  }
  CloseMessageBox(e);
  RedrawGrid(e);
}

}  // namespace editor
