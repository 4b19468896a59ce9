/*
 * Keeps the program's options as one string of characters and translates it into typed settings.
 * ResetConfigurationValues and CycleOption change only the string, so ApplyOptionString has to run
 * afterwards to refresh the decoded fields, and ApplySettingsToConsole after that to pass sound
 * and colors on.
 */
#include "lattice/config/settings.h"

namespace config {

namespace {

// Numeric options count from "0": ":" .. "?" are 10..15 and "X" is 40.
int Numeric(char ch) { return static_cast<unsigned char>(ch) - '0'; }

bool IsOn(char ch) { return ch == '2'; }

}  // namespace

std::string PortName(int port) {
  switch (port) {
    case 1: return "LPT1";
    case 2: return "LPT2";
    case 3: return "COM1";
    case 4: return "COM2";
    default: return "???";
  }
}

char Option(const Settings& s, int i) {
  if (i < 1 || static_cast<std::size_t>(i) > s.options.size()) return ' ';
  return s.options[i - 1];
}

void ResetConfigurationValues(Settings& s) {
  s.screen = "DIREKT";
  s.options = std::string(kDefaultOptions);
  s.printer = "HPDJ500";
  s.letterConvert = "AMERICA";
  s.databasePaths.clear();
  s.editFile.clear();
  s.ipFile.clear();
}

void ApplyOptionString(Settings& s) {
  std::string& o = s.options;
  if (o.size() > kOptionCount) {
    o.resize(kOptionCount);
    s.configChanged = true;
  } else if (o.size() < kOptionCount) {
    // Only the missing tail comes from the defaults; the characters already present are kept.
    o += kDefaultOptions.substr(o.size());
    s.configChanged = true;
  }
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    const unsigned char ch = o[i];
    // Compared as unsigned, so that bytes above 127 count as too high where char is signed.
    if (ch < static_cast<unsigned char>(kOptionsLow[i]) ||
        ch > static_cast<unsigned char>(kOptionsHigh[i])) {
      o[i] = kDefaultOptions[i];
      s.configChanged = true;
    }
  }

  s.keyMode = Numeric(o[0]);
  s.minWordLength = Numeric(o[1]);
  s.maxWordLength = Numeric(o[2]);
  s.colors.normal = Numeric(o[3]);
  s.colors.background = Numeric(o[4]);
  s.colors.initialLetter = Numeric(o[5]);
  s.colors.quoted = Numeric(o[6]);
  s.colors.highlight = Numeric(o[7]);
  s.printerPort = Numeric(o[8]);
  // Sound is on at '1', unlike the switches below, which are on at '2'.
  s.sound = o[9] == '1';
  s.offerScramble = IsOn(o[10]);
  s.crossingWeights = IsOn(o[11]);
  s.wordSetBySet = IsOn(o[12]);
  s.expandAbbreviations = IsOn(o[13]);
  s.shortenAbbreviated = IsOn(o[14]);
}

void CycleOption(Settings& s, int i, bool up) {
  if (i < 1 || static_cast<std::size_t>(i) > kOptionCount) return;
  // A short string is filled up first, so that index k exists.
  if (s.options.size() < kOptionCount) s.options += kDefaultOptions.substr(s.options.size());
  const std::size_t k = static_cast<std::size_t>(i) - 1;
  const unsigned char low = kOptionsLow[k];
  const unsigned char high = kOptionsHigh[k];
  const unsigned char ch = s.options[k];
  unsigned char next;
  if (up) {
    // Wraps from high to low, and a character outside the range also restarts at low. With a range
    // of '0' to '3', '3' is followed by '0'.
    next = (ch >= high || ch < low) ? low : static_cast<unsigned char>(ch + 1);
  } else {
    next = (ch <= low || ch > high) ? high : static_cast<unsigned char>(ch - 1);
  }
  s.options[k] = static_cast<char>(next);
  s.configChanged = true;
}

void ApplySettingsToConsole(console::Console& c, const Settings& s) {
  c.sound = s.sound;
  c.colors = s.colors;
  c.screen.SetTextColor(s.colors.normal);
  c.screen.SetBackground(s.colors.background);
}

}  // namespace config
