#pragma once
// The two settings menus of the main menu: D, the printer and letter
// conversion settings, and O, the options with the word lengths, colours and
// exclusion strings. Every change takes effect at once; S saves the
// configuration file.
#include <cstdint>
#include <string>

#include "common/console/console.h"
#include "lattice/config/exclusion_strings.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/printer_definition.h"
#include "lattice/config/settings.h"
#include "platform/files.h"

namespace config {

struct SettingsMenuContext {
  console::Console& console;
  platform::FileSystem& files;
  Settings& settings;
  PrinterDefinition& printer;
  LetterTable& letters;
  ExclusionStrings& exclusions;
  const std::string& configDirectory;
  const std::string& baseName;
  std::uint16_t& errorFlag;
  int activeCodePage = 437;
  // Whether the word list holds words (they were made with the old table).
  bool wordListHasWords = false;
  // The once-per-run printer question, asked again after another printer
  // definition was chosen; may be null.
  bool* printerQuestionAsked = nullptr;
};

void PrinterSettingsMenu(SettingsMenuContext& ctx);
void OptionsMenu(SettingsMenuContext& ctx);

// "=" keeps the value; any other answer, without its leading blanks,
// replaces it (cut to 15 characters).
void ChooseSettingsFileName(console::Console& c, std::string& value);

}  // namespace config
