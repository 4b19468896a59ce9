#pragma once
// What the word store needs of the rest of lattice: the console, the disk,
// the settings, the letter conversion table, the exclusion strings and the
// program-wide error flag. Every member refers to a value owned by the
// program's state, so the store always sees the current settings.
#include <cstdint>
#include <string>

#include "common/console/console.h"
#include "lattice/config/exclusion_strings.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/settings.h"
#include "platform/files.h"
#include "platform/system.h"

namespace words {

struct Env {
  console::Console& console;
  platform::FileSystem& files;
  config::Settings& settings;
  const config::LetterTable& letters;
  config::ExclusionStrings& exclusions;
  std::uint16_t& errorFlag;
  const bool& abbreviationsOff;       // /K: no abbreviation files, no expansion
  const std::string& baseName;        // the program's base name
  const std::string& configDirectory; // where path lists are kept
  const platform::SystemInfo& system; // free memory at start
};

}  // namespace words
