#pragma once
// The configuration file: seven KEY: VALUE lines holding the settings of
// lattice, named configuration directory + base name + ".CFG".
//
// Error flag convention (all loaders of this folder): the program-wide
// 16-bit error flag is passed by reference and left as each operation
// describes; the int result is the exit code start-up has to end the
// program with (0 = go on). Nothing here ends the program itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/reports.h"
#include "lattice/config/settings.h"
#include "platform/files.h"

namespace config {

// Start-up ends with this code when the configuration file is missing.
inline constexpr int kExitNoConfiguration = 8;

// The seven keys in the order the file is written.
inline constexpr std::string_view kConfigKeys[] = {
    "SCREEN", "OPTIONS", "PRINTER", "LETTERCONVERT", "DATABASEPATHS", "EDITFILE", "IP_FILE"};

// Sets the seven values to their defaults and then to what the lines say.
// A line ending in "\" goes on with the next line, the "\" standing for ","
// (an over-long joined line is reported and cut to 255 characters); lines
// are upper-cased; empty lines and lines starting with ";" are comments; a
// line without ":" beeps. The option string is stored as read (the
// validation cuts it); the other values are cut to their capacity.
void ParseConfiguration(const std::vector<std::string>& lines, Settings& s, Reports& reports);

// The lines the save command writes: "KEY: value" for each key, a line
// longer than 80 characters broken after a "," at position 79 down to 40,
// which becomes "\".
std::vector<std::string> ConfigurationFileLines(const Settings& s);

// Name of the configuration file.
std::string ConfigurationFileName(std::string_view configDirectory, std::string_view baseName);

// Reads the configuration file at start-up. When it does not open and no
// configuration directory was given, word set 1's directory (if any)
// becomes the configuration directory and the file is looked for there.
// A file that still does not open is reported (name and " ???") and the
// result is kExitNoConfiguration. Otherwise errorFlag takes the result of
// closing the file and the result is 0.
int ReadConfiguration(console::Console& c, platform::FileSystem& fs, Settings& s,
                      std::string& configDirectory, std::string_view baseName,
                      std::string_view wordSet1Directory, std::uint16_t& errorFlag);

// Writes the configuration file. errorFlag becomes 0 when all went well and
// the configuration changed flag is then cleared; otherwise errorFlag holds
// the error and the failure has been shown (name and message 100 when the
// file cannot be created, message 98 per line not written, message 99 when
// closing fails).
void SaveConfiguration(console::Console& c, platform::FileSystem& fs, Settings& s,
                       std::string_view configDirectory, std::string_view baseName,
                       std::uint16_t& errorFlag);

}  // namespace config
