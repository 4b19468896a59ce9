/*
 * Draws the title and the menu, reads one command key, runs the part of the program it stands for
 * and starts over until the user confirms leaving. The commands work on the same LatticeState, so
 * a setting changed by one is seen by the next and by the leaving question. The first pass may run
 * the word list command by itself instead of reading a key.
 */
#include "lattice/startup/main_menu.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/config/config_file.h"
#include "lattice/config/settings_menus.h"
#include "lattice/editor/editor_loop.h"
#include "lattice/startup/text_printing.h"
#include "lattice/words/pattern_search.h"
#include "lattice/words/word_list_menu.h"
#include "lattice/words/word_set_menu.h"

namespace lattice {
namespace {

constexpr int kMenuText = 73;
constexpr int kInformationPage = 65;
constexpr int kAboutPage = 66;
constexpr int kHelpPage = 67;
constexpr int kLeaveQuestion = 183;
constexpr int kLeaveUnsavedQuestion = 184;
constexpr int kDirectOutputWord = 215;
// Not a message number but a place, counted from 1, in the key letters: in "JNWSVZKVELKZZSIA"
// place 5 is V.
constexpr int kLeaveKeyLetter = 5;

void ShowInformationPage(console::Console& c) {
  c.screen.ClearScreen();
  c.screen.GotoXY(1, 4);
  console::ShowMessage(c, kInformationPage);
  // Keys typed ahead are dropped here so that they cannot end the pause before the page has been
  // read.
  console::FlushKeys(c);
  console::PressKeyPause(c);
}

// A page the user may leave early with the abort letter at a page wait.
void ShowHelpPage(console::Console& c, int message) {
  c.screen.ClearScreen();
  // Clears the letter of an earlier prompt; a left-over abort letter would otherwise suppress the
  // pause below.
  c.lastLetter = ' ';
  console::ShowMessage(c, message);
  if (c.lastLetter != c.abortLetter) console::PressKeyPause(c);
}

void SaveSettings(LatticeState& state) {
  config::SaveConfiguration(state.console, state.files, state.settings, state.configDirectory,
                            state.baseName, state.errorFlag);
  // The menu loop clears the screen next, so a failure has to wait for a key to stay readable.
  if (state.errorFlag != 0) console::PressKeyPause(state.console);
}

// The settings menus D and O on the program's settings.
config::SettingsMenuContext SettingsMenus(LatticeState& state) {
  // Built anew for each menu call, so wordListHasWords tells the state of the list at that moment.
  // The context points into state and must not outlive it.
  return config::SettingsMenuContext{.console = state.console,
                                     .files = state.files,
                                     .settings = state.settings,
                                     .printer = state.printer,
                                     .letters = state.letters,
                                     .exclusions = state.exclusions,
                                     .configDirectory = state.configDirectory,
                                     .baseName = state.baseName,
                                     .errorFlag = state.errorFlag,
                                     .activeCodePage = state.system.codePage,
                                     .wordListHasWords = !state.wordList.Empty(),
                                     .printerQuestionAsked = &state.printerQuestionAsked};
}

// F runs the word list menu; automaticWordList makes it load the configured
// word list file and return.
void RunCommand(LatticeState& state, unsigned char command, bool automaticWordList) {
  console::Console& c = state.console;
  // These letters are fixed, while the leaving letter comes from the message file and is compared
  // first in RunMainMenu. A leaving letter equal to one of them would make that command
  // unreachable.
  switch (command) {
    case 'A': words::ShowAbbreviations(state.wordStore); break;
    case 'B': words::PatternSearch(state.wordStore, words::SearchMode::kDefinition); break;
    case 'C': ShowInformationPage(c); break;
    case 'D': {
      // The braces around this case are needed: without them later labels would jump past the
      // initialisation of menus, which C++ does not allow.
      config::SettingsMenuContext menus = SettingsMenus(state);
      config::PrinterSettingsMenu(menus);
      break;
    }
    case 'E': editor::RunEditor(state); break;
    case 'F':
      words::WordListMenu(state.wordStore, state.wordList, automaticWordList);
      break;
    case 'H': ShowHelpPage(c, kHelpPage); break;
    case 'N': words::WordSetMenu(state.wordStore, true); break;
    case 'O': {
      config::SettingsMenuContext menus = SettingsMenus(state);
      config::OptionsMenu(menus);
      break;
    }
    case 'U': ShowHelpPage(c, kAboutPage); break;
    case 'W': words::PatternSearch(state.wordStore, words::SearchMode::kWord); break;
    case 'S': SaveSettings(state); break;
    case 'T': PrintTextFile(state); break;
    default: console::Beep(c); break;
  }
}

bool ConfirmLeaving(LatticeState& state) {
  console::Console& c = state.console;
  console::EndLine(c);
  // Either kind of change is enough for the stronger question. Nothing is saved here, whatever the
  // answer.
  bool unsaved = state.settings.configChanged || state.settings.exclusionsChanged;
  console::ShowMessage(c, unsaved ? kLeaveUnsavedQuestion : kLeaveQuestion);
  return console::AskYesNo(c);
}

}  // namespace

std::string TitleLine(const LatticeState& state) {
  return state.baseName + "   " + kVersionText + "   " + "PC/MS-DOS" + "   " + state.screenLabel;
}

void RunMainMenu(LatticeState& state) {
  console::Console& c = state.console;
  // Start-up sets "direct" before the message file is loaded; here the word from that file
  // replaces it, cut to 7 characters. If the message is not found "direct" stays, and "bios" is
  // not replaced.
  if (state.screenLabel == "direct" && console::FetchMessage(c, kDirectOutputWord)) {
    state.screenLabel = c.messageText.substr(0, 7);
  }
  // Keys given with /T: take precedence over the automatic load, since they are meant to drive the
  // menu.
  bool automaticWordList = c.typeahead.empty() && !state.settings.ipFile.empty();
  const unsigned char leave = console::KeyLetter(c, kLeaveKeyLetter);
  // Start-up can fail before this point; main passes the negated flag to the terminal's Finish.
  state.mainMenuShown = true;

  for (;;) {
    c.screen.ClearScreen();
    console::WriteLine(c, TitleLine(state));
    console::ShowMessage(c, kMenuText);

    // The copy lets the flag be cleared before the command runs, so the automatic F happens once
    // and a later F is an ordinary one.
    const bool automatic = automaticWordList;
    unsigned char command = automatic ? 'F' : console::ReadCommandKey(c, true);
    automaticWordList = false;
    if (command == leave) {
      if (ConfirmLeaving(state)) return;
      continue;
    }
    RunCommand(state, command, automatic);
  }
}

}  // namespace lattice
