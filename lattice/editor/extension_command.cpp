/*
 * Runs the word-file extension on the working grid and answers its callbacks through the message
 * box. ExtendFromWordFiles builds the fill context over that grid and hands the run an
 * ExtensionQuestions object, which the run calls for settings, for abort checks, after a written
 * word and at its end. The callbacks work on the same Editor, so they change the puzzle's flags
 * and recovery grid while the run is still going.
 */
#include "lattice/editor/extension_command.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/fill_display.h"
#include "lattice/editor/recovery.h"
#include "lattice/fill/extension.h"

namespace editor {
namespace {

namespace msg {
constexpr int kNothingFound = 77;
constexpr int kPasses = 163;
constexpr int kWritten = 164;
constexpr int kReuse = 192;
constexpr int kStartAtLetter = 193;
constexpr int kOpenEnd = 206;
}  // namespace msg

constexpr int kPassesLength = 20;
constexpr int kPauseSeconds = 2;

class ExtensionQuestions : public fill::ExtensionDialogue {
 public:
  ExtensionQuestions(Editor& e, EditorFillDisplay& display)
      : e_(e), c_(e.console()), display_(display) {}

  bool GoOnAtOpenEnd(const std::string& word) override {
    // Set before Ask, because the message shown is built with the text found here.
    c_.messageText = word;
    return Ask(msg::kOpenEnd);
  }

  fill::ExtensionSettings AskSettings(std::size_t gridWords) override {
    fill::ExtensionSettings settings;
    c_.messageText = std::to_string(gridWords);
    settings.reuse = Ask(msg::kReuse);
    settings.startAtLetter = Ask(msg::kStartAtLetter);
    ShowBoxMessage(e_, msg::kPasses);
    std::string text;
    EditInMessageBox(e_, text, kPassesLength);
    // A limit of 0 means that passes go on until one finds nothing.
    settings.passLimit = console::NumberOfText(text);
    CloseMessageBox(e_);
    return settings;
  }

  bool AbortKeyPressed() override { return console::AbortKeyWaiting(c_); }

  // Returning true ends the run. An extended key never does, even if its code equals the abort
  // letter.
  bool Written(const std::string& word) override {
    display_.Flush();
    // Without the message the word is shown alone, not after left-over text.
    if (!console::FetchMessage(c_, msg::kWritten)) c_.messageText.clear();
    c_.messageText += word;
    ShowBoxText(e_, c_.messageText);
    e_.puzzle.modified = true;
    e_.puzzle.MarkExtentStale();
    // The word stays: a recovery from here on keeps it, but none of the
    // words the run only tries.
    e_.puzzle.runStart = e_.puzzle.working;
    console::Wait(c_, kPauseSeconds);
    // The abort letter ends the pause and the run.
    return !c_.extended &&
           (c_.lastLetter == c_.abortLetter || c_.lastLetter == console::key::kEsc);
  }

  void Finished(bool nothingFound) override {
    if (nothingFound) ShowBoxMessage(e_, msg::kNothingFound);
    console::BeepAndReadKey(c_);
    CloseMessageBox(e_);
  }

 private:
  bool Ask(int message) {
    ShowBoxMessage(e_, message);
    return console::AskYesNo(c_);
  }

  Editor& e_;
  console::Console& c_;
  EditorFillDisplay& display_;
};

}  // namespace

void ExtendFromWordFiles(Editor& e) {
  const RecoveryFromRunStart recoveryPoint(e.puzzle);
  EditorFillDisplay display(e);
  fill::FillContext f(e.puzzle.working, e.app.letters, e.app.wordList, e.app.random, display);
  f.TakeSizeFromList();
  ExtensionQuestions questions(e, display);
  // A question leaves its box open, so a stopped run needs it closed here; Finished closes the box
  // itself.
  switch (fill::ExtendFromWordFiles(f, e.app.wordStore, questions)) {
    case fill::ExtensionEnd::kTooSmall: console::Beep(e.console()); break;
    case fill::ExtensionEnd::kStopped: CloseMessageBox(e); break;
    case fill::ExtensionEnd::kRan: break;
  }
}

}  // namespace editor
