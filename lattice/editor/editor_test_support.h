#pragma once
// A headless lattice for editor tests: the German message file as built,
// the German letter table, scripted keys, a disk in memory and a puzzle
// with its Editor. Tests either call editor operations on `editor` or run
// the whole editor with RunEditor(state).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/console/messages.h"
#include "lattice/config/built_data_test_support.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/settings.h"
#include "lattice/editor/editor_context.h"
#include "lattice/state/headless_state.h"

namespace editor::testing_support {

using config::testing_support::BuiltDataDirectory;
using config::testing_support::BuiltDataFile;

// ä ö ü in code page 437.
inline constexpr unsigned char kAe = 0x84, kOe = 0x94, kUe = 0x81;

struct EditorBench : lattice::testing::HeadlessState {
  EditorBench() {
    files.AddFile("LATTICE.HLP", BuiltDataFile("LATTICE.HLP"));
    files.AddFile("GERMAN.LCT", BuiltDataFile("GERMAN.LCT"));
    std::string configuration = lattice::testing::DefaultConfiguration();
    configuration.replace(configuration.find("AMERICA"), 7, "GERMAN");
    files.AddFile("LATTICE.CFG", configuration);
    std::uint16_t error = 0;
    EXPECT_EQ(config::LoadLetterTable(console, files, "", "GERMAN", state.letters, true, error), 0);
    console.upperCase = [this](unsigned char ch) { return state.letters.UpperCase(ch); };
    config::ApplySettingsToConsole(console, state.settings);
    EXPECT_EQ(console::LoadMessageFile(console, files, "LATTICE.HLP", ""), 0);
    EXPECT_TRUE(console::FetchMessage(console, 175));
    console.keyLetters = console.messageText;
    console::ApplyKeyLetters(console);
    console.messageText.clear();
    state.fillSettings.directionChoice = console::KeyLetter(console, 6);
  }

  // Puts rows of text into the working grid from (x, y) on.
  void Type(int x, int y, std::initializer_list<std::string_view> rows) {
    for (std::string_view row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i)
        puzzle.working.Set(x + static_cast<int>(i), y, static_cast<unsigned char>(row[i]));
      ++y;
    }
  }
  // The first line of message n, as fetched (a final ':' or '?' gets a blank).
  std::string Message(int n) {
    const std::string saved = console.messageText;
    console::FetchMessage(console, n);
    std::string text = console.messageText;
    console.messageText = saved;
    return text;
  }
  // Screen row text from column `from` to `to`, both included.
  std::string Cells(int row, int from, int to) const {
    return screen.RowText(row).substr(static_cast<std::size_t>(from - 1),
                                      static_cast<std::size_t>(to - from + 1));
  }
  // A side panel line (columns 63-80) without trailing blanks.
  std::string Panel(int line) const {
    std::string text = Cells(line, 63, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  int Bells() const { return screen.BellCount(); }

  editor::EditorState puzzle{state.letters};
  editor::Editor editor{state, puzzle};
};

}  // namespace editor::testing_support
