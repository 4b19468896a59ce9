/*
 * Asks for the settings of an automatic fill, runs it in the working grid and lets the user choose
 * which grid stays. RunAutomaticFill has AskSettings turn stored or typed answers into a plan,
 * runs it, and then keeps or puts back a grid according to how the run ended. The fill works
 * directly in e.puzzle.working, so each ending must either accept that grid and mark the puzzle
 * modified or replace it with the starting or best one.
 */
#include "lattice/editor/fill_commands.h"

#include <charconv>
#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/editor/recovery.h"
#include "lattice/fill/fill_run.h"

namespace editor {
namespace {

namespace ask {
constexpr int kPattern = 128;
constexpr int kStartLetter = 129;
constexpr int kMinLength = 130;
constexpr int kDirection = 131;
constexpr int kStartCell = 132;
constexpr int kNewSettings = 133;
constexpr int kNewScore = 161;
constexpr int kKeepGrid = 162;
constexpr int kAttempts = 163;
constexpr int kKeepLastAttempt = 194;
constexpr int kCompletion = 197;
constexpr int kAutomatic = 203;
constexpr int kTakeBest = 205;
}  // namespace ask

constexpr int kStartCellLength = 20;
// Automatic mode runs until this time is up, so that it ends in under a
// minute; a second Ctrl-Q goes on from the grid kept.
constexpr std::uint64_t kAutomaticRunMilliseconds = 50'000;
constexpr int kMinLengthLength = 10;
constexpr int kAttemptsLength = 20;

// Accepts only a whole decimal number: "", " 5" and "5x" fail. On failure value may still have
// changed ("5x" leaves 5), so callers set it again.
bool ParseNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool Ask(Editor& e, int message) {
  ShowBoxMessage(e, message);
  return console::AskYesNo(e.console());
}

// A line typed in the box after message n.
std::string AskLine(Editor& e, int message, int length) {
  ShowBoxMessage(e, message);
  std::string text;
  EditInMessageBox(e, text, length);
  return text;
}

unsigned char AskKey(Editor& e, int message) {
  ShowBoxMessage(e, message);
  return console::ReadLetter(e.console());
}

// The questions of a run; each answer is kept in the fill settings as it
// is accepted. `settingsMode`: the stored settings are taken until one is
// found invalid.
fill::FillPlan AskSettings(Editor& e, const fill::FillContext& f, bool settingsMode) {
  config::FillSettings& s = e.app.fillSettings;
  console::Console& c = e.console();
  const unsigned char across = console::KeyLetter(c, 3);
  const unsigned char down = console::KeyLetter(c, 4);
  const unsigned char random = console::KeyLetter(c, 6);
  // One refused value ends the use of stored settings for this question and those after it: with a
  // stored start row of 12 on 10 rows, the start cell and what follows is put to the user.
  auto refuse = [&] {
    console::Beep(c);
    settingsMode = false;
  };
  fill::FillPlan plan;
  plan.variant = f.variant;
  plan.automatic = s.automatic;
  if (plan.automatic) {
    plan = fill::AutomaticPlan(plan);
  } else {
    for (;;) {
      int row = s.startRow, column = s.startColumn;
      if (!settingsMode) {
        std::string text = AskLine(e, ask::kStartCell, kStartCellLength);
        if (text.empty()) text = "1,1";
        const std::size_t comma = text.find(',');
        // Text without a comma or with a bad number becomes 0,0, which the range check below
        // refuses; "3,x" has already put 3 into row by then.
        if (comma == std::string::npos ||
            !ParseNumber(std::string_view(text).substr(0, comma), row) ||
            !ParseNumber(std::string_view(text).substr(comma + 1), column))
          row = column = 0;
      }
      if (row >= 1 && row <= f.rows && column >= 1 && column <= f.columns) {
        s.startRow = plan.startRow = row;
        s.startColumn = plan.startColumn = column;
        break;
      }
      refuse();
    }
    for (;;) {
      unsigned char key = s.directionChoice;
      if (!settingsMode) {
        key = AskKey(e, ask::kDirection);
        if (key == console::key::kEnter && !c.extended) key = random;
      }
      if (key == across || key == down || key == random) {
        s.directionChoice = key;
        plan.direction = key == across ? fill::DirectionChoice::kAcross
                         : key == down ? fill::DirectionChoice::kDown
                                       : fill::DirectionChoice::kRandom;
        break;
      }
      refuse();
    }
    for (;;) {
      int length = s.minLength;
      if (!settingsMode) {
        const std::string text = AskLine(e, ask::kMinLength, kMinLengthLength);
        if (text.empty()) length = 0;
        else if (!ParseNumber(text, length)) length = -1;
      }
      // Fitting one direction is enough: on 4 rows and 10 columns, 10 passes and 11 is refused.
      // Enter gives 0, unreadable text -1.
      if (length >= 0 && (length <= f.rows || length <= f.columns)) {
        s.minLength = plan.minLength = length;
        break;
      }
      refuse();
    }
    for (;;) {
      unsigned char letter = s.startLetter;
      if (!settingsMode) {
        letter = AskKey(e, ask::kStartLetter);
        if (letter == console::key::kEnter && !c.extended) letter = 'A';
      }
      if (!c.extended && f.letters.IsLetter(letter)) {
        s.startLetter = plan.startLetter = letter;
        break;
      }
      refuse();
    }
  }
  s.pattern = plan.pattern = settingsMode ? s.pattern : Ask(e, ask::kPattern);
  bool blocks = false;
  for (int y = 1; y <= f.rows && plan.pattern; ++y)
    for (int x = 1; x <= f.columns; ++x)
      if (!f.letters.IsLetterOrBlank(f.grid.At(x, y))) blocks = true;
  // Completion is settled only for the variant with blocks, and not when the pattern already holds
  // block cells; otherwise neither the plan nor the stored setting is touched here.
  if (f.variant == fill::Variant::kB && !(plan.pattern && blocks))
    s.completion = plan.completion = settingsMode ? s.completion : Ask(e, ask::kCompletion);
  if (plan.automatic) {
    plan.attemptLimit = fill::kNoAttemptLimit;
  } else if (settingsMode) {
    // A stored 0 means as many attempts as the list has words, while a typed 0 or Enter means no
    // limit: Enter runs unlimited now and stores 0, and a later run on stored settings gets
    // Count().
    plan.attemptLimit = s.attempts >= 1 ? s.attempts : f.list.Count();
  } else {
    int n = 0;
    if (!ParseNumber(AskLine(e, ask::kAttempts, kAttemptsLength), n)) n = 0;
    s.attempts = n;
    plan.attemptLimit = n;
  }
  if (plan.attemptLimit < 1) plan.attemptLimit = fill::kNoAttemptLimit;
  CloseMessageBox(e);
  return plan;
}

}  // namespace

void RunAutomaticFill(Editor& e, bool withBlocks) {
  console::Console& c = e.console();
  words::WordList& list = e.app.wordList;
  // A nonzero result is the number of the message to show.
  if (const int refusal = list.Ready(); refusal != 0) {
    ShowNotice(e, refusal);
    return;
  }
  const RecoveryFromRunStart recoveryPoint(e.puzzle);
  EditorFillDisplay display(e);
  fill::FillContext f(e.puzzle.working, e.app.letters, list, e.app.random, display);
  f.TakeSizeFromList();
  f.variant = withBlocks ? fill::Variant::kB : fill::Variant::kF;
  f.crossingWeight = config::Option(e.app.settings, 12) == '2';
  fill::FillRun run(f);

  const bool settingsMode = !Ask(e, ask::kNewSettings);
  if (!settingsMode) e.app.fillSettings.automatic = Ask(e, ask::kAutomatic);
  const fill::FillPlan plan = AskSettings(e, f, settingsMode);
  // Set after the questions, so that answering them uses up none of the run's time.
  if (plan.automatic) display.StopAfter(kAutomaticRunMilliseconds);
  {
    // The block ends the hint's life with the run, before the questions below.
    const StopKeysHint hint(e);
    run.Run(plan);
  }
  display.Flush();

  for (int line = fill::status::kInitialScore; line <= fill::status::kScore; ++line)
    ClearStatus(e, line);
  auto keepLastOrRestore = [&] {
    if (Ask(e, ask::kKeepLastAttempt)) e.puzzle.modified = true;
    else e.puzzle.working = run.starting();
  };
  // The order matters: an automatic run that found a grid offers the best one even when it was
  // stopped, and only a no leads to the last attempt. Without a best grid it is judged like the
  // other runs.
  if (plan.automatic && run.bestFound()) {
    if (Ask(e, ask::kTakeBest)) {
      e.puzzle.working = run.best();
      e.puzzle.modified = true;
    } else {
      keepLastOrRestore();
    }
  } else if (f.abort) {
    keepLastOrRestore();
  } else if (run.score() > run.initialScore()) {
    if (!console::FetchMessage(c, ask::kNewScore)) c.messageText.clear();
    c.messageText += std::to_string(run.score());
    ShowBoxText(e, c.messageText);
    console::BeepAndReadKey(c);
    if (Ask(e, ask::kKeepGrid)) e.puzzle.modified = true;
    else e.puzzle.working = run.starting();
  } else {
    // An equal score counts as no gain: 40 against an initial 40 ends here, and the starting grid
    // returns without a question.
    ShowNotice(e, fill::msg::kNothingBetter);
    e.puzzle.working = run.starting();
  }
  CloseMessageBox(e);
  RedrawGrid(e);
}

}  // namespace editor
