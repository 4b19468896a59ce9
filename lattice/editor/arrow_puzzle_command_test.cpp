#include "lattice/editor/arrow_puzzle_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "lattice/editor/editor_loop.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"
#include "lattice/make/arrow_puzzle_check.h"
#include "lattice/make/make_test_support.h"
#include "platform/keyboard.h"

namespace editor {
namespace {

constexpr unsigned char kEsc = 27;

// The editor with the small word set as its only word set, the PDF printer
// definition (clues of 8 characters) and a 6 x 8 puzzle size; the message
// box text and the screen are recorded at every key read.
struct ArrowBench : testing_support::EditorBench {
  explicit ArrowBench(bool printer = true) {
    std::map<char, std::string> byLetter;
    for (const std::string& line : lines) byLetter[line[0]] += line + "\r\n";
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      files.AddFile(std::string("TINY") + letter + ".DAT", byLetter[letter]);
    files.AddFile("TINY_.DAT", "");
    words::WordStore& store = state.wordStore;
    store.SetWordSetSlot(1, "TINY");
    store.count = store.current = 1;
    if (printer) {
      files.AddFile("PDF.PRT", testing_support::BuiltDataFile("PDF.PRT"));
      std::uint16_t error = 0;
      EXPECT_EQ(config::LoadPrinterDefinition(console, files, "", "PDF", state.printer, false, error), 0);
    }
    state.wordList.rows = 6;
    state.wordList.columns = 8;
    keys.SetBeforeRead([this] {
      shown.push_back(console.messageText);
      screens.push_back(ScreenText());
    });
  }

  std::string ScreenText() const {
    std::string text;
    for (int row = 1; row <= 25; ++row) text += screen.RowText(row) + "\n";
    return text;
  }
  // Runs the editor loop on the keys pushed, then leaves it with Esc (and
  // yes when the puzzle changed).
  void Run() {
    keys.PushKey(kEsc);
    keys.PushText("J");
    EditorLoop(editor);
  }
  bool Shown(int message) {
    return std::find(shown.begin(), shown.end(), Message(message)) != shown.end();
  }
  bool AnyScreenHolds(std::string_view text) const {
    return std::any_of(screens.begin(), screens.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
  }

  const std::vector<std::string> lines = make::testing_support::SmallWordSetLines();
  std::vector<std::string> shown, screens;
};

// The scan of the word files looks for a key every 100 lines: keys pushed
// after this many idle polls reach the search of the puzzle.
int ReadingPolls(const ArrowBench& b) { return static_cast<int>(b.lines.size()) / 100; }

// F3 and Enter to the two size questions: the size proposed.
void PushF3(ArrowBench& b) {
  b.keys.PushExtended(platform::scan::F3);
  b.keys.PushText("\r\r");
}

TEST(ArrowPuzzleCommand, F3MakesTheArrowPuzzleWithAClueForEveryWord) {
  ArrowBench b;
  PushF3(b);
  b.keys.PushIdle(1000000);  // the search runs to its end
  b.keys.PushText(" ");      // after the summary
  b.Run();
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_TRUE(b.puzzle.modified);
  UpdateExtent(b.puzzle);
  EXPECT_EQ(b.puzzle.usedRows, 6);
  EXPECT_EQ(b.puzzle.usedColumns, 8);
  const make::ArrowPuzzleCheck check = make::CheckArrowPuzzle(b.puzzle);
  EXPECT_TRUE(check.Complete());
  ASSERT_FALSE(b.puzzle.across.empty());
  for (const ClueEntry& e : b.puzzle.across) {
    const std::string line = e.word + "=" + e.definition;
    EXPECT_NE(std::find(b.lines.begin(), b.lines.end(), line), b.lines.end()) << line;
  }
  EXPECT_EQ(b.puzzle.across.size() + b.puzzle.down.size(), static_cast<std::size_t>(check.words));
  EXPECT_EQ(b.Panel(20), "");
  EXPECT_EQ(b.Panel(21), "");
}

// The abort letter while the word files are read, and while the puzzle is
// searched: confirmed, the grid stays as it was; denied, the search goes on.
TEST(ArrowPuzzleCommand, TheAbortLetterStopsItWhenConfirmed) {
  for (const bool whileSearching : {false, true})
    for (const bool confirm : {true, false}) {
      ArrowBench b;
      b.puzzle.working.Set(4, 3, 'C');
      const Grid before = b.puzzle.working;
      PushF3(b);
      if (whileSearching) b.keys.PushIdle(ReadingPolls(b));
      b.keys.PushText(confirm ? "AJ" : "AN");
      b.keys.PushIdle(1000000);
      if (!confirm) b.keys.PushText(" ");  // after the summary
      b.Run();
      const std::string what = std::string(whileSearching ? "searching" : "reading") +
                               (confirm ? ", confirmed" : ", denied");
      EXPECT_TRUE(b.Shown(195)) << what;
      EXPECT_EQ(b.puzzle.working == before, confirm) << what;
      EXPECT_EQ(b.puzzle.modified, !confirm) << what;
      EXPECT_EQ(b.puzzle.working.At(4, 3), 'C') << what;
      EXPECT_EQ(make::CheckArrowPuzzle(b.puzzle).Complete(), !confirm) << what;
      EXPECT_EQ(b.keys.ReadsPastEnd(), 0) << what;
    }
}

TEST(ArrowPuzzleCommand, SaysWhyNoPuzzleCanBeMadeAndKeepsTheGrid) {
  struct Case {
    const char* what;
    bool printer;
    int x, y;  // a letter there
    int message;
  };
  const Case cases[] = {
      {"letter in row 1", true, 3, 1, 226},
      {"letter outside the size", true, 9, 2, 226},
      {"no clue fits a printer without clue width", false, 0, 0, 188},
  };
  for (const Case& c : cases) {
    ArrowBench b(c.printer);
    if (c.x != 0) b.puzzle.working.Set(c.x, c.y, 'A');
    const Grid before = b.puzzle.working;
    const int bells = b.Bells();
    PushF3(b);
    b.keys.PushIdle(1000000);
    b.keys.PushText(" ");
    b.Run();
    EXPECT_TRUE(b.Shown(c.message)) << c.what;
    EXPECT_GT(b.Bells(), bells) << c.what;
    EXPECT_EQ(b.puzzle.working, before) << c.what;
    EXPECT_FALSE(b.puzzle.modified) << c.what;
  }
}

TEST(ArrowPuzzleCommand, ALockedPuzzleRefusesIt) {
  ArrowBench b;
  b.puzzle.locked = true;
  b.keys.PushExtended(platform::scan::F3);
  b.keys.PushText(" ");
  b.Run();
  EXPECT_TRUE(b.Shown(165));
  EXPECT_EQ(b.puzzle.working, Grid());
}

// F3 asks the rows and the columns in the box, the current size proposed;
// a number outside the limits beeps and is asked again, an empty answer
// ends the command with the grid as it was. The size given stays the
// puzzle size, and a summary in the box ends the run.
TEST(ArrowPuzzleCommand, F3AsksTheSizeFirstAndSumsUp) {
  struct Case {
    const char* what;
    const char* keys;  // answers to the size questions
    int rows, columns; // the size made; 0: none
    int beeps;
  };
  const Case cases[] = {
      {"the proposal kept", "\r\r", 6, 8, 0},
      {"other numbers", "\b5\r\b7\r", 5, 7, 0},
      {"too large, then within", "\b99\r\b5\r\r", 5, 8, 1},
      {"too small, then within", "\r\b2\r\b7\r", 6, 7, 1},
      {"empty rows", "\b\r", 0, 0, 0},
      {"empty columns", "\r\b\r", 0, 0, 0},
  };
  for (const Case& c : cases) {
    ArrowBench b;
    const int bells = b.Bells();
    b.keys.PushExtended(platform::scan::F3);
    b.keys.PushText(c.keys);
    if (c.rows != 0) {
      b.keys.PushIdle(1000000);
      b.keys.PushText(" ");
    }
    b.Run();
    EXPECT_TRUE(b.AnyScreenHolds("Zeilen (3-50): 6")) << c.what;
    EXPECT_EQ(b.Bells() - bells, c.beeps) << c.what;
    if (c.rows == 0) {  // nothing changed: Esc leaves at once
      EXPECT_FALSE(b.puzzle.modified) << c.what;
      EXPECT_EQ(b.puzzle.working, Grid()) << c.what;
      EXPECT_EQ(b.state.wordList.rows, 6) << c.what;
      continue;
    }
    EXPECT_TRUE(b.keys.Exhausted()) << c.what;
    EXPECT_TRUE(b.AnyScreenHolds("Spalten (3-60): 8")) << c.what;
    UpdateExtent(b.puzzle);
    EXPECT_EQ(b.puzzle.usedRows, c.rows) << c.what;
    EXPECT_EQ(b.puzzle.usedColumns, c.columns) << c.what;
    EXPECT_EQ(b.state.wordList.rows, c.rows) << c.what;
    EXPECT_EQ(b.state.wordList.columns, c.columns) << c.what;
    const make::ArrowPuzzleCheck check = make::CheckArrowPuzzle(b.puzzle);
    const std::string summary = "W\x94rter " + std::to_string(check.words) + ", Erkl\x84rung: " +
                                std::to_string(check.words) + ", Sekunden ";
    EXPECT_TRUE(b.AnyScreenHolds(summary)) << c.what << ": " << summary;
  }
}

// The first key help page and the help pages of F1 name F3, in German and
// English.
TEST(ArrowPuzzleCommand, TheKeyHelpAndF1NameIt) {
  const std::pair<const char*, std::vector<const char*>> languages[] = {
      {"LATTICE.HLP", {"F3 Pfeilr\x84tsel", "F3 fragt die Gr\x94\xe1" "e und macht ein Pfeilr\x84tsel"}},
      {"en/LATTICE.HLP", {"F3 Arrow puzzle", "F3 asks the size and makes an"}},
  };
  for (const auto& [file, texts] : languages) {
    ArrowBench b;
    b.files.AddFile("LATTICE.HLP", testing_support::BuiltDataFile(file));
    ASSERT_EQ(console::LoadMessageFile(b.console, b.files, "LATTICE.HLP", ""), 0);
    b.keys.PushExtended(platform::scan::F1);
    b.keys.PushText("   ");
    b.Run();
    for (const char* text : texts) EXPECT_TRUE(b.AnyScreenHolds(text)) << file << ": " << text;
  }
}

}  // namespace
}  // namespace editor
