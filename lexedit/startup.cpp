/*
 * Carries one run from the console defaults to the exit status. The order matters: the command
 * line gives the prefix and the abbreviation switch, the key letters come out of the loaded
 * message file, and only then is the abbreviation list read. A failed load returns its status
 * before the menu appears.
 */
#include "lexedit/startup.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lexedit/abbreviations.h"
#include "lexedit/capitals.h"
#include "lexedit/command_line.h"
#include "lexedit/extract_file.h"
#include "lexedit/main_menu.h"

namespace lexedit {
namespace {

constexpr const char* kMessageFileName = "LEXEDIT.HLP";
constexpr int kPressKeyMessage = 139;
constexpr int kKeyLettersMessage = 140;
constexpr std::size_t kPressKeyTextCapacity = 29;
constexpr std::size_t kKeyLetterCount = 15;

void TakeCommandLine(LexeditState& state) {
  const CommandLine line = ParseCommandLine(state.system.arguments);
  state.prefix = line.prefix;
  state.abbreviationsOff = line.abbreviationsOff;
  state.bios = line.bios;
  state.videoText = line.bios ? "   bios" : "   direct";
}

// Press-a-key text and key letters from the message file; the abbreviation
// list only when the key letters are complete. False when the abbreviation
// list could not be loaded.
bool TakeMessagesAndAbbreviations(LexeditState& state) {
  console::Console& c = state.console;
  if (console::FetchMessage(c, kPressKeyMessage))
    c.pressKeyText = c.messageText.substr(0, kPressKeyTextCapacity);
  if (console::FetchMessage(c, kKeyLettersMessage))
    c.keyLetters = c.messageText.substr(0, kKeyLetterCount);
  // Too few letters are no failure: the run goes on with the yes, no and abort letters set in
  // RunLexedit, and no abbreviation list is loaded.
  if (c.keyLetters.size() != kKeyLetterCount) return true;
  console::ApplyKeyLetters(c);
  if (state.abbreviationsOff) return true;
  if (LoadAbbreviationList(state)) return true;
  console::EndLine(c);
  return false;
}

}  // namespace

int RunLexedit(LexeditState& state) {
  console::Console& c = state.console;
  c.upperCase = Capital;
  c.sound = true;
  c.keyLetters = c.figures.keyLetters;
  c.yesLetter = 'J';
  c.noLetter = 'N';
  c.abortLetter = 'A';
  c.screen.SetTextColor(15);
  c.screen.SetBackground(0);

  TakeCommandLine(state);
  state.keyMode = '4';
  if (console::LoadMessageFile(c, state.files, kMessageFileName, state.system.pathVariable) != 0)
    return kExitMessageFile;
  if (!TakeMessagesAndAbbreviations(state)) return kExitAbbreviationFile;
  RunMainMenu(state);
  // Reached only after the menu; the early returns above come before any command could open an
  // extract file.
  CloseExtractFile(state);
  return kExitNormal;
}

}  // namespace lexedit
