#include "lattice/editor/complete_fill_command.h"

#include "common/console/keys.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"

namespace editor {
namespace {

constexpr int kKeepLastAttempt = 194;
constexpr int kFirstStatusLine = 20;
constexpr int kLastStatusLine = 22;

void Notice(Editor& e, int message) {
  ShowBoxMessage(e, message);
  console::BeepAndReadKey(e.console());
}

}  // namespace

void RunCompleteFillCommand(Editor& e, const fill::CompleteFillOptions& options) {
  words::WordList& list = e.app.wordList;
  if (const int refusal = list.Ready(); refusal != 0) {
    Notice(e, refusal);
    CloseMessageBox(e);
    return;
  }
  const puzzle::Grid starting = e.puzzle.working;
  fill::CompleteFillResult result;
  {
    EditorFillDisplay display(e);
    fill::FillContext f(e.puzzle.working, e.app.letters, list, e.app.random, display);
    f.TakeSizeFromList();
    result = fill::RunCompleteFill(f, e.console().clock, options);
  }
  for (int line = kFirstStatusLine; line <= kLastStatusLine; ++line) ClearStatus(e, line);
  switch (result.outcome) {
    case fill::CompleteOutcome::kFilled:
      if (result.slots == 0) Notice(e, fill::msg::kNoFillExists);
      if (!(e.puzzle.working == starting)) e.puzzle.modified = true;
      break;
    case fill::CompleteOutcome::kNoFill:
      Notice(e, fill::msg::kNoFillExists);
      break;
    case fill::CompleteOutcome::kStopped:
      ShowBoxMessage(e, kKeepLastAttempt);
      if (console::AskYesNo(e.console())) e.puzzle.modified = true;
      else e.puzzle.working = starting;
      break;
  }
  CloseMessageBox(e);
  RedrawGrid(e);
}

}  // namespace editor
