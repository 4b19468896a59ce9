/*
 * Runs the complete fill on the working grid and settles what becomes of the result. A word list
 * that is not ready ends the command before the search; otherwise the outcome decides whether the
 * new letters stay and the puzzle counts as modified.
 */
#include "lattice/fill/complete_fill_command.h"

#include "common/console/keys.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"

namespace fill {
namespace {

constexpr int kKeepLastAttempt = 194;
constexpr int kFirstStatusLine = 20;
constexpr int kLastStatusLine = 22;

void Notice(editor::Editor& e, int message) {
  editor::ShowBoxMessage(e, message);
  console::BeepAndReadKey(e.console());
}

}  // namespace

void RunCompleteFillCommand(editor::Editor& e, const CompleteFillOptions& options) {
  words::WordList& list = e.app.wordList;
  if (const int refusal = list.Ready(); refusal != 0) {
    Notice(e, refusal);
    editor::CloseMessageBox(e);
    return;
  }
  // Must be copied before the search writes letters: a declined partial fill is restored from it.
  const puzzle::Grid starting = e.puzzle.working;
  CompleteFillResult result;
  {
    editor::EditorFillDisplay display(e);
    FillContext f(e.puzzle.working, e.app.letters, list, e.app.random, display);
    f.TakeSizeFromList();
    result = RunCompleteFill(f, e.console().clock, options);
  }
  for (int line = kFirstStatusLine; line <= kLastStatusLine; ++line)
    editor::ClearStatus(e, line);
  switch (result.outcome) {
    case CompleteOutcome::kFilled:
      // A grid of blocks alone comes back as filled with 0 slots, so it gets its notice here.
      if (result.slots == 0) Notice(e, msg::kNoFillExists);
      // If the search added no letter, the flag keeps its earlier value.
      if (!(e.puzzle.working == starting)) e.puzzle.modified = true;
      break;
    case CompleteOutcome::kNoFill:
      Notice(e, msg::kNoFillExists);
      break;
    case CompleteOutcome::kStopped:
      editor::ShowBoxMessage(e, kKeepLastAttempt);
      if (console::AskYesNo(e.console())) e.puzzle.modified = true;
      else e.puzzle.working = starting;
      break;
  }
  editor::CloseMessageBox(e);
  editor::RedrawGrid(e);
}

}  // namespace fill
