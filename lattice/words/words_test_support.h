#pragma once
// A word store on a headless console and a disk in memory, with a German
// letter table and a message file in which message n reads "#n".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/console/headless_console_test_support.h"
#include "common/console/messages.h"
#include "lattice/config/exclusion_strings.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/settings.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_store.h"
#include "platform/memory_file_system.h"
#include "platform/system.h"

namespace words::testing_support {

// ä ö ü Ä Ö Ü ß in code page 437.
inline constexpr char kAe = '\x84', kOe = '\x94', kUe = '\x81';
inline constexpr char kAeCap = '\x8E', kOeCap = '\x99', kUeCap = '\x9A', kSz = '\xE1';

inline void UseGermanLetters(config::LetterTable& t) {
  t.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  t.upcaseIn = std::string("abcdefghijklmnopqrstuvwxyz") + kAe + kOe + kUe;
  t.upcaseOut = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + kAeCap + kOeCap + kUeCap;
  t.toAsciiIn = std::string() + kAeCap + kAeCap + kOeCap + kOeCap + kUeCap + kUeCap + kAe + kAe +
                kOe + kOe + kUe + kUe + kSz + kSz;
  t.toAsciiOut = "AEOEUEAEOEUESS";
  t.toAllowedIn = std::string("abcdefghijklmnopqrstuvwxyz") + kAeCap + kOeCap + kUeCap;
  t.toAllowedOut = "ABCDEFGHIJKLMNOPQRSTUVWXYZAOU";
  t.description = "German";
  t.codeTable = "437";
  t.Derive();
}

// The German letter table as shipped: umlauts and sharp s spelled in two
// letters in the word files' alphabet.
inline config::LetterTable ShippedGermanLetters() {
  config::LetterTable t;
  UseGermanLetters(t);
  t.toAllowedIn = std::string("abcdefghijklmnopqrstuvwxyz") + '\x8E' + '\x8E' + '\x99' + '\x99' +
                  '\x9A' + '\x9A' + kAe + kAe + kOe + kOe + kUe + kUe + kSz + kSz;
  t.toAllowedOut = "ABCDEFGHIJKLMNOPQRSTUVWXYZAEOEUEAEOEUESS";
  t.Derive();
  return t;
}

struct WordsBench {
  WordsBench() {
    fs.AddFile("MSG.HLP", console::testing_support::NumberedLatticeMessages());
    console::LoadMessageFile(h.console, fs, "MSG.HLP", "");
    UseGermanLetters(letters);
    h.console.upperCase = [this](unsigned char ch) { return letters.UpperCase(ch); };
    system.freeMemory = 4000000;
  }

  // Word set files: `letters` maps a letter ("A".."Z", "_") to its content.
  void AddWordSet(const std::string& prefix, const std::map<std::string, std::string>& files) {
    for (const auto& [letter, content] : files) fs.AddFile(prefix + letter + ".DAT", content);
  }
  // Empty letter files for the letters a word set lacks.
  void FillLetters(const std::string& prefix) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::string name = prefix + letter + ".DAT";
      if (!fs.Content(name)) fs.AddFile(name, "");
    }
  }
  // Puts a word set into the next slot (without loading abbreviations).
  void UseWordSet(const std::string& spec) {
    ++store.count;
    store.SetWordSetSlot(store.count, spec);
  }

  // The screen, rows ended by '\n', trailing blanks and empty rows removed.
  std::string Screen() const { return h.NonEmptyRows(); }
  int Bells() const { return h.screen.BellCount(); }
  // Every entry line of a letter through all word sets.
  std::vector<std::string> ReadLetter(char letter, bool report = true) {
    std::vector<std::string> lines;
    store.OpenLetterFile(letter, report);
    for (std::string_view line = store.ReadEntryLine(); !line.empty(); line = store.ReadEntryLine()) {
      lines.emplace_back(line);
    }
    return lines;
  }

  console::testing_support::HeadlessConsole h;
  platform::MemoryFileSystem fs;
  config::Settings settings;
  config::LetterTable letters;
  config::ExclusionStrings exclusions;
  std::uint16_t errorFlag = 0;
  bool abbreviationsOff = false;
  std::string baseName = "LATTICE";
  std::string configDirectory;
  platform::SystemInfo system;
  WordStore store{Env{h.console, fs, settings, letters, exclusions, errorFlag, abbreviationsOff,
                      baseName, configDirectory, system}};
};

}  // namespace words::testing_support
