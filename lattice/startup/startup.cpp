#include "lattice/startup/startup.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/text.h"
#include "lattice/config/config_file.h"
#include "lattice/config/start_up_messages.h"
#include "lattice/startup/command_line.h"
#include "lattice/startup/main_menu.h"
#include "lattice/words/word_scores.h"
#include "lattice/words/word_set_menu.h"

namespace lattice {
namespace {

constexpr std::uint32_t kMinimumFreeMemory = 250000;
constexpr int kMinimumMajorVersion = 3;
constexpr std::string_view kDefaultKeyLetters = "JNWSVZKVELKZZSIA";
constexpr int kPressKeyMessage = 172;
constexpr int kKeyLettersMessage = 175;
constexpr std::size_t kPressKeyTextCapacity = 29;

// Restores the screen as the program found it and leaves the cursor on
// row 24; the result is the exit code.
int ExitProcedure(LatticeState& state, std::uint8_t savedAttribute, int code) {
  platform::Screen& screen = state.console.screen;
  screen.SetAttribute(savedAttribute);
  screen.GotoXY(1, 25);
  screen.ClearToEndOfLine();
  screen.GotoXY(1, 24);
  return code;
}

// Low memory and an old system end the program before any file is touched.
int CheckMachine(LatticeState& state) {
  const platform::SystemInfo& system = state.system;
  if (system.freeMemory < kMinimumFreeMemory) {
    console::WriteLine(state.console, "RAM (" + std::to_string(system.freeMemory) + ") < " +
                                          std::to_string(kMinimumFreeMemory) + "!");
    return kExitLowMemory;
  }
  if (system.versionMajor < kMinimumMajorVersion) {
    console::WriteLine(state.console, "MS-DOS Version (" + std::to_string(system.versionMajor) +
                                          "." + std::to_string(system.versionMinor) + " < " +
                                          std::to_string(kMinimumMajorVersion) + ".0!");
    return kExitOldSystem;
  }
  return 0;
}

void TakeCommandLine(LatticeState& state) {
  CommandLine line = ParseCommandLine(state.system.arguments);
  state.console.typeahead = line.typeahead;
  state.abbreviationsOff = line.abbreviationsOff;
  state.biosFlag = line.bios;
  if (line.configurationChanged) state.settings.configChanged = true;
  state.configDirectory = line.configDirectory;
  state.wordSetSpecs = line.wordSetSpecs;
  state.namedWordSets = static_cast<int>(line.wordSetSpecs.size());
  // Slots 2..9 first, then slot 1, which is always set.
  words::WordStore& store = state.wordStore;
  for (int n = 2; n <= state.namedWordSets; ++n) store.SetWordSetSlot(n, state.wordSetSpecs[n - 1]);
  store.SetWordSetSlot(1, state.wordSetSpecs.empty() ? std::string() : state.wordSetSpecs[0]);
  store.count = 1;
  store.current = 1;
}

// From now on what a letter is and how it is upper-cased comes from the
// letter conversion table.
void UseLetterTable(LatticeState& state) {
  const config::LetterTable& letters = state.letters;
  state.console.upperCase = [&letters](unsigned char ch) { return letters.UpperCase(ch); };
  state.console.toAsciiFirst = [&letters](unsigned char ch) {
    std::string ascii = letters.ToAscii(std::string(1, static_cast<char>(ch)), false);
    return ascii.empty() ? ch : static_cast<unsigned char>(ascii[0]);
  };
}

void ChooseScreenMode(LatticeState& state) {
  if ((!state.settings.screen.empty() && state.settings.screen[0] == 'B') || state.biosFlag) {
    state.settings.screen = "BIOS";
    state.screenLabel = "bios";
  } else {
    state.screenLabel = "direct";
  }
}

// Message file, press-a-key text and key letters; false when start-up
// cannot go on (the loader has said why, a wrong key letter count is silent).
bool LoadMessages(LatticeState& state) {
  console::Console& c = state.console;
  std::string name = state.configDirectory + state.baseName + ".HLP";
  if (console::LoadMessageFile(c, state.files, name, state.system.pathVariable) != 0) return false;
  if (console::FetchMessage(c, kPressKeyMessage)) {
    c.pressKeyText = c.messageText.substr(0, kPressKeyTextCapacity);
  }
  if (!console::FetchMessage(c, kKeyLettersMessage) || c.messageText.size() != 16) return false;
  c.keyLetters = c.messageText;
  c.yesLetter = console::KeyLetter(c, 1);
  c.noLetter = console::KeyLetter(c, 2);
  c.abortLetter = console::KeyLetter(c, c.figures.abortKeyLetter);
  return true;
}

}  // namespace

int RunLattice(LatticeState& state) {
  console::Console& c = state.console;
  console::DetectMouse(c);
  const std::uint8_t savedAttribute = c.screen.Attribute();
  c.keyLetters = std::string(kDefaultKeyLetters);
  // What the settings loaders may report before the message file is there.
  c.messages = config::StartUpMessages(c.figures, config::EnglishLanguage(state.system.language));
  c.screen.SetTextColor(15);
  c.screen.SetBackground(0);

  if (int code = CheckMachine(state); code != 0) return ExitProcedure(state, savedAttribute, code);

  config::ResetConfigurationValues(state.settings);
  state.baseName = BaseNameFromProgramPath(state.system.programPath);
  TakeCommandLine(state);

  int code = config::ReadConfiguration(c, state.files, state.settings, state.configDirectory,
                                       state.baseName, state.wordStore.Slot(1).name.directory,
                                       state.errorFlag);
  if (code != 0) return ExitProcedure(state, savedAttribute, code);

  code = config::LoadPrinterDefinition(c, state.files, state.configDirectory,
                                      state.settings.printer, state.printer, true, state.errorFlag);
  if (code != 0) return ExitProcedure(state, savedAttribute, code);
  code = config::LoadLetterTable(c, state.files, state.configDirectory,
                                 state.settings.letterConvert, state.letters, true,
                                 state.errorFlag);
  if (code != 0) return ExitProcedure(state, savedAttribute, code);
  UseLetterTable(state);

  ChooseScreenMode(state);
  config::ApplyOptionString(state.settings);
  config::ApplySettingsToConsole(c, state.settings);

  state.errorFlag = 0;
  if (!LoadMessages(state)) state.errorFlag = 1;
  if (state.errorFlag == 0) words::LoadWordSetsAtStartUp(state.wordStore, state.wordSetSpecs);
  // Bad score lines are skipped; a missing score file leaves every word the
  // default score.
  if (!state.settings.databasePaths.empty())
    words::LoadPathListScores(state.files, state.configDirectory + state.settings.databasePaths,
                              state.wordScores);
  // A message file or word set that could not be loaded ends the program
  // before the menu; a script must be able to tell that from a normal end.
  code = state.errorFlag == 0 ? 0 : kExitNotLoaded;
  if (state.errorFlag == 0) RunMainMenu(state);
  state.wordStore.CloseWordFile();
  return ExitProcedure(state, savedAttribute, code);
}

}  // namespace lattice
