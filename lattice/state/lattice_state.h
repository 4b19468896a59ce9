#pragma once
// The program-wide state of lattice, owned by its entry point and passed by
// reference to every part of the program.
#include <cstdint>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/exclusion_strings.h"
#include "lattice/config/fill_settings.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/printer_definition.h"
#include "lattice/config/settings.h"
#include "platform/files.h"
#include "platform/printer_ports.h"
#include "platform/random.h"
#include "platform/system.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_scores.h"
#include "lattice/words/word_store.h"

namespace lattice {

// The date and version shown in the title line.
inline constexpr const char* kVersionText = "2.14   26-VIII-1997";

struct LatticeState {
  LatticeState(console::Console& c, platform::FileSystem& f, const platform::SystemInfo& s,
               platform::Random& r)
      : console(c), files(f), system(s), random(r) {}

  console::Console& console;
  platform::FileSystem& files;
  const platform::SystemInfo& system;
  platform::Random& random;

  config::Settings settings;
  config::FillSettings fillSettings;  // reset when the editor is entered
  config::PrinterDefinition printer;
  config::LetterTable letters;

  std::string baseName = "LATTICE";  // from the program path
  std::string screenLabel;           // "bios", or the word for direct output
  std::string configDirectory;       // prefix of every settings file
  bool biosFlag = false;             // screen output through the video BIOS
  bool abbreviationsOff = false;     // /K
  std::vector<std::string> wordSetSpecs;  // as named on the command line
  int namedWordSets = 0;

  bool mainMenuShown = false;

  // The program-wide status through which loaders report failure.
  std::uint16_t errorFlag = 0;

  // Texts that hide entry lines from every search.
  config::ExclusionStrings exclusions;
  // The word sets with their reader and abbreviations, and the word list.
  words::WordStore wordStore{words::Env{console, files, settings, letters, exclusions, errorFlag,
                                        abbreviationsOff, baseName, configDirectory, system}};
  words::WordList wordList;
  // How good each word is as a fill entry, from the path list's score file
  // and ban list; every fill takes its minimum from here.
  words::WordScores wordScores;

  // The printer ports the print commands write to, attached by the entry
  // point; without them every port reports a time-out.
  platform::PrinterPorts* printerPorts = nullptr;
  // The question whether to print with the configured printer is asked
  // once per run, and again after another printer definition is chosen.
  bool printerQuestionAsked = false;
};

}  // namespace lattice
