#pragma once
// The program-wide state of lattice, owned by its entry point and passed by
// reference to every part of the program.
#include <cstdint>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/printer_definition.h"
#include "lattice/config/settings.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/system.h"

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
  config::PrinterDefinition printer;
  config::LetterTable letters;

  std::string baseName = "LATTICE";  // from the program path
  std::string screenLabel;           // "bios", or the word for direct output
  std::string configDirectory;       // prefix of every settings file
  bool biosFlag = false;             // screen output through the video BIOS
  bool abbreviationsOff = false;     // /K
  std::vector<std::string> wordSetSpecs;  // as named on the command line
  int namedWordSets = 0;

  // The program-wide status through which loaders report failure.
  std::uint16_t errorFlag = 0;
};

}  // namespace lattice
