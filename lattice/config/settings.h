#pragma once
// The settings of lattice: the seven values of the configuration file, the
// option string with the values taken from it, and the changed flags. One
// Settings lives for the whole run, owned by the program's entry point.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/console/console.h"

namespace config {

// The option string: character i holds option i (1..15) and must lie, by
// character code, between character i of the two bound texts.
inline constexpr std::size_t kOptionCount = 15;
inline constexpr std::string_view kDefaultOptions = "41X?09121111122";
inline constexpr std::string_view kOptionsLow = "111000001111111";
inline constexpr std::string_view kOptionsHigh = "4XX?7???4222222";

// Capacities of the configuration values.
inline constexpr std::size_t kNameCapacity = 15;       // SCREEN .. DATABASEPATHS
inline constexpr std::size_t kFileNameCapacity = 130;  // EDITFILE, IP_FILE

struct Settings {
  // Configuration file values, upper case.
  std::string screen = "DIREKT";  // "B..." = output through the video BIOS
  std::string options = std::string(kDefaultOptions);
  std::string printer = "HPDJ500";        // printer definition, + ".PRT"
  std::string letterConvert = "AMERICA";  // letter conversion table, + ".LCT"
  std::string databasePaths;              // path list, + ".PTH"; empty = none
  std::string editFile;                   // grid file loaded by the editor
  std::string ipFile;                     // word list file loaded once

  // Set by every change of the values above; cleared by a successful save.
  bool configChanged = false;
  // Set when exclusion strings are added or loaded; cleared when saved.
  bool exclusionsChanged = false;

  // Taken from the option string by ApplyOptionString.
  int keyMode = 4;                   // 1: key preparation mode of the searches
  int minWordLength = 1;             // 2
  int maxWordLength = 40;            // 3
  console::Colors colors;            // 4 normal, 5 background, 6 initial letter,
                                     // 7 quoted text, 8 highlight
  int printerPort = 1;               // 9: 1 LPT1, 2 LPT2, 3 COM1, 4 COM2
  bool sound = true;                 // 10: "1" on
  bool offerScramble = false;        // 11: offer to scramble a saved grid
  bool crossingWeights = false;      // 12: crossing weights in the fill score
  bool wordSetBySet = false;         // 13: searches read one word set after the other
  bool expandAbbreviations = true;   // 14: in the clue lookup
  bool shortenAbbreviated = true;    // 15: shorten abbreviated words in clue results
};

// The name of printer port 1..4 (option 9): "LPT1", "LPT2", "COM1",
// "COM2"; "???" for any other number.
std::string PortName(int port);

// Option i (1..15) as it stands in the option string; a blank when missing.
char Option(const Settings& s, int i);

// The seven configuration values take their defaults (flags untouched).
void ResetConfigurationValues(Settings& s);

// Validates the option string and makes every option take effect in `s`:
// an over-long string is cut to 15 characters, a short one completed from
// the default, a character outside its bounds replaced by its default; each
// of these marks the configuration changed. The console takes the results
// through ApplySettingsToConsole.
void ApplyOptionString(Settings& s);

// Steps option i (1..15) to the next (up) or previous character within its
// bounds, wrapping around, and marks the configuration changed. The caller
// applies the option string afterwards.
void CycleOption(Settings& s, int i, bool up);

// Sound and colours of the console from the applied options; the text
// colour becomes the normal colour and the background option 5.
void ApplySettingsToConsole(console::Console& c, const Settings& s);

}  // namespace config
