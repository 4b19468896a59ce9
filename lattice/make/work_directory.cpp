/*
 * Brings a LatticeState to a usable state by running the loaders one after another, where later
 * ones depend on what earlier ones stored. The configuration comes first, since it names the
 * letter table and the path list. The first loader that fails ends the sequence, and its failure
 * becomes one line of text, completed with what the console's screen last showed. The word scores
 * are read by a separate call, which needs the settings already loaded.
 */
#include "lattice/make/work_directory.h"

#include "common/console/messages.h"
#include "lattice/config/config_file.h"
#include "lattice/config/start_up_messages.h"
#include "lattice/words/word_set_menu.h"

namespace make {
namespace {

constexpr std::string_view kBaseName = "LATTICE";
constexpr std::string_view kPathListExtension = ".PTH";

// What the loader that failed wrote last on the screen.
std::string LastReport(const platform::Screen& screen) {
  // Rows count from 1. The search goes upwards because the cursor may already stand on an empty
  // row below the report.
  for (int row = screen.CursorRow(); row >= 1; --row) {
    std::string text = screen.RowText(row);
    const std::size_t first = text.find_first_not_of(' ');
    // The row is trimmed at both ends: text from column index 2 to 8 gives 8 - 2 + 1 = 7
    // characters.
    if (first != std::string::npos) return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  return {};
}

std::string Fault(const lattice::LatticeState& state, std::string_view file, std::string_view what) {
  std::string line = std::string(file) + ": " + std::string(what);
  const std::string report = LastReport(state.console.screen);
  if (!report.empty()) line += " (" + report + ")";
  return line;
}

}  // namespace

std::string LoadWorkDirectory(lattice::LatticeState& state, std::string_view printer) {
  console::Console& c = state.console;
  // What the loaders may report before the message file is there.
  c.messages = config::StartUpMessages(c.figures, config::EnglishLanguage(state.system.language));
  config::ResetConfigurationValues(state.settings);
  state.baseName = std::string(kBaseName);
  words::WordStore& store = state.wordStore;
  store.SetWordSetSlot(1, "");
  store.count = 1;
  store.current = 1;

  // Kept from before the read, so that the fault names the file looked for even if the call
  // changes the directory.
  const std::string dir = state.configDirectory;
  if (config::ReadConfiguration(c, state.files, state.settings, state.configDirectory,
                                state.baseName, store.Slot(1).name.directory, state.errorFlag) != 0)
    return Fault(state, config::ConfigurationFileName(dir, state.baseName), "cannot be read");
  if (config::LoadPrinterDefinition(c, state.files, state.configDirectory, printer, state.printer,
                                    true, state.errorFlag) != 0)
    return Fault(state, config::PrinterDefinitionFileName(state.configDirectory, printer),
                 "cannot be read");
  if (config::LoadLetterTable(c, state.files, state.configDirectory, state.settings.letterConvert,
                              state.letters, true, state.errorFlag) != 0)
    return Fault(state,
                 config::LetterTableFileName(state.configDirectory, state.settings.letterConvert),
                 "cannot be read or incomplete");
  config::ApplyOptionString(state.settings);

  const std::string messageFile = state.configDirectory + state.baseName + ".HLP";
  if (console::LoadMessageFile(c, state.files, messageFile, state.system.pathVariable) != 0)
    return Fault(state, messageFile, "cannot be read");
  // The path list, or word set 1 when none is configured.
  const std::string source =
      state.settings.databasePaths.empty()
          ? store.Describe(1)
          : state.configDirectory + state.settings.databasePaths + std::string(kPathListExtension);
  // The word set loading is judged by this flag alone, so a value left by an earlier loader would
  // count as its failure.
  state.errorFlag = 0;
  words::LoadWordSetsAtStartUp(store, {});
  if (state.errorFlag != 0) return Fault(state, source, "a word set cannot be loaded");
  return {};
}

std::vector<words::ScoreFileReading> LoadWordScores(lattice::LatticeState& state) {
  state.wordScores = words::WordScores();
  // Without a path list the scores stay empty, those of an earlier load having just been dropped.
  if (state.settings.databasePaths.empty()) return {};
  return words::LoadPathListScores(state.files,
                                   state.configDirectory + state.settings.databasePaths,
                                   state.wordScores);
}

}  // namespace make
