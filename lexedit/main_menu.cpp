/*
 * Runs the menu as a loop: draw, read one command key, hand it to RunMenuCommand, and start over
 * until that returns false. Help, the sound switch and the options are handled here; the other
 * commands go to operations that work on the same LexeditState. Command letters are fixed, while
 * the leave letter is looked up among the console's key letters.
 */
#include "lexedit/main_menu.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_input.h"
#include "lexedit/extract_file.h"
#include "lexedit/find_replace.h"
#include "lexedit/merge.h"
#include "lexedit/word_file_check.h"
#include "lexedit/word_search.h"

namespace lexedit {
namespace {

constexpr int kMenuText = 65;
constexpr int kOptionsMenu = 78;
constexpr int kHelpPages = 79;
constexpr int kCommandPrompt = 123;
constexpr int kLeaveKeyLetter = 5;

unsigned char ReadMenuKey(console::Console& c) {
  return console::ReadCommandKey(c, true, kCommandPrompt);
}

void ShowHelp(console::Console& c) {
  c.screen.ClearScreen();
  // Clears any letter left from earlier input, so that only an abort typed during the help skips
  // the closing pause.
  c.lastLetter = ' ';
  console::ShowMessage(c, kHelpPages);
  if (c.lastLetter != c.abortLetter) console::PressKeyPause(c);
}

void FlipSound(console::Console& c) {
  // Flipped before the beep, so switching on is heard and switching off stays silent.
  c.sound = !c.sound;
  console::Beep(c);
}

void Options(LexeditState& state) {
  console::Console& c = state.console;
  const unsigned char leave = console::KeyLetter(c, kLeaveKeyLetter);
  for (;;) {
    c.screen.ClearScreen();
    // Message 78 shows the current mode through this buffer; filling it on each round makes a new
    // choice visible at once.
    c.messageText = std::string(1, state.keyMode);
    console::ShowMessage(c, kOptionsMenu);
    const unsigned char key = ReadMenuKey(c);
    if (key == leave) return;
    if (key >= '1' && key <= '4')
      state.keyMode = static_cast<char>(key);
    else if (key != 'A')
      console::Beep(c);
  }
}

}  // namespace

bool RunMenuCommand(LexeditState& state, unsigned char command) {
  console::Console& c = state.console;
  // Tested before the switch because the letter is configurable: with key letters starting ONHVQ,
  // Q leaves and V only beeps.
  if (command == console::KeyLetter(c, kLeaveKeyLetter)) return false;
  switch (command) {
    case 'A': ListAbbreviations(state); break;
    case 'B': SearchDefinitions(state); break;
    case 'D': FindToDeleteOrEdit(state); break;
    case 'G': MergeDirectory(state); break;
    case 'H': ShowHelp(c); break;
    case 'I': FlipSound(c); break;
    case 'K': CheckWordFiles(state); break;
    case 'N': AddAbbreviation(state); break;
    case 'O': Options(state); break;
    case 'P': OpenExtractFile(state); break;
    case 'R': ImportEntries(state); break;
    case 'S': TypeInEntries(state); break;
    case 'T': FindAndReplace(state); break;
    case 'U': ReplaceFromCommandFile(state); break;
    case 'W': SearchWords(state); break;
    case 'Z': CountEntries(state); break;
    default: console::Beep(c); break;
  }
  return true;
}

void RunMainMenu(LexeditState& state) {
  console::Console& c = state.console;
  // main reads this after the run, when it finishes the terminal.
  state.menuShown = true;
  for (;;) {
    c.screen.ClearScreen();
    console::WriteLine(c, std::string(kTitle) + state.videoText);
    console::ShowMessage(c, kMenuText);
    if (!RunMenuCommand(state, ReadMenuKey(c))) return;
  }
}

}  // namespace lexedit
