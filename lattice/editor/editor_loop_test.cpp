#include "lattice/editor/editor_loop.h"

#include <gtest/gtest.h>

#include "common/console/keys.h"

#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

using testing_support::EditorBench;
namespace scan = platform::scan;

constexpr unsigned char kEsc = 27;

class EditorLoopTest : public EditorBench, public ::testing::Test {
 protected:
  // Draws the puzzle as the editor does when entered, runs the loop on the
  // keys pushed so far and then leaves with Esc (and yes, when asked).
  void Run(bool confirmLeaving = false) {
    console.screen.ClearScreen();
    ShowSidePanel(editor);
    RedrawGrid(editor);
    keys.PushKey(kEsc);
    if (confirmLeaving) keys.PushText("J");
    EditorLoop(editor);
    EXPECT_TRUE(keys.Exhausted());
    EXPECT_EQ(keys.ReadsPastEnd(), 0);
  }
  void PushExtended(std::initializer_list<unsigned char> codes, int times = 1) {
    for (int i = 0; i < times; ++i)
      for (unsigned char code : codes) keys.PushExtended(code);
  }
};

// Cursor keys move inside the 25 visible rows and wrap at the edges.
TEST(EditorCursorKeys, Table) {
  const platform::Key right{scan::Right, true}, left{scan::Left, true}, up{scan::Up, true},
      down{scan::Down, true}, home{scan::Home, true}, end{scan::End, true},
      pageUp{scan::PgUp, true}, pageDown{scan::PgDn, true}, wideView{25, false};
  // Each key with the number of times it is pressed.
  using Presses = std::vector<std::pair<int, platform::Key>>;
  const struct {
    const char* name;
    Presses keys;
    int row;
    int column;
    int topRow;
  } cases[] = {
      {"right to 60", {{59, right}}, 1, 60, 0},
      {"right wraps", {{60, right}}, 1, 1, 0},
      {"left wraps", {{1, left}}, 1, 60, 0},
      {"up wraps", {{1, up}}, 25, 1, 0},
      {"down wraps", {{25, down}}, 1, 1, 0},
      {"end", {{1, end}}, 25, 60, 0},
      {"home", {{1, end}, {1, home}}, 1, 1, 0},
      {"page down pulls", {{1, pageDown}}, 26, 1, 25},
      {"home below", {{1, pageDown}, {1, end}, {1, home}}, 26, 1, 25},
      {"page up pulls", {{1, pageDown}, {1, down}, {1, pageUp}}, 25, 1, 0},
      {"down wraps below", {{1, pageDown}, {1, up}, {1, down}}, 26, 1, 25},
      {"enter", {{1, right}, {1, {13, false}}}, 2, 1, 0},
      {"ctrl-j", {{1, right}, {1, {10, false}}}, 2, 2, 0},
      {"wide view right wraps", {{1, wideView}, {30, right}}, 1, 1, 0},
      {"wide view end", {{1, wideView}, {1, end}}, 25, 30, 0},
      {"other keys beep", {{1, {scan::F6, true}}, {1, {scan::Del, true}}}, 1, 1, 0},
  };
  for (const auto& c : cases) {
    EditorBench b;
    for (const auto& [times, key] : c.keys)
      for (int i = 0; i < times; ++i) b.keys.PushKey(key);
    b.keys.PushKey(kEsc);
    EditorLoop(b.editor);
    EXPECT_EQ(b.puzzle.cursorRow, c.row) << c.name;
    EXPECT_EQ(b.puzzle.cursorColumn, c.column) << c.name;
    EXPECT_EQ(b.puzzle.topRow, c.topRow) << c.name;
    EXPECT_TRUE(b.keys.Exhausted()) << c.name;
  }
}

TEST_F(EditorLoopTest, TypedCharactersGoIntoTheGridUpperCased) {
  keys.PushText("ab#");
  keys.PushKey(testing_support::kUe);
  PushExtended({scan::End, scan::Left});
  keys.PushText("xyz");
  Run(true);
  EXPECT_EQ(Cells(1, 1, 4), "AB#\x9A");
  EXPECT_EQ(puzzle.working.At(4, 1), 0x9A);
  // The last column is overwritten and keeps the cursor.
  EXPECT_EQ(Cells(25, 59, 60), "XZ");
  EXPECT_EQ(puzzle.cursorColumn, 60);
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(Panel(1), "Position  25/60");
  EXPECT_EQ(Panel(2), "Benutzt   25/60");
}

TEST_F(EditorLoopTest, LockedPuzzleTakesOnlyLettersIntoLetterCells) {
  Type(1, 1, {"AB#C"});
  LockPuzzle(puzzle);
  keys.PushText("x-y z");
  Run(true);
  // x into an open cell; '-' refused; y not into the block; a blank empties.
  EXPECT_EQ(Cells(1, 1, 5), "X # Z");
  EXPECT_EQ(Bells(), 2);
  EXPECT_EQ(puzzle.working.At(3, 1), '#');
  EXPECT_EQ(puzzle.solution.At(1, 1), 'A');
}

TEST_F(EditorLoopTest, LockedPuzzleRefusesCommandsAndTurnsTheHelpPage) {
  LockPuzzle(puzzle);
  for (unsigned char code : {3, 5, 6, 9, 11, 16, 20, 21, 22, 24, 26}) {
    keys.PushKey(code);
    keys.PushText(" ");  // the key after the refusal
  }
  keys.PushKey(8);  // Backspace: one more page
  Run();
  EXPECT_EQ(Bells(), 11);
  EXPECT_EQ(puzzle.helpPage, '3');  // twelve pages on from 1
  EXPECT_EQ(Panel(9), "^E Erkl\x84rung");
  EXPECT_EQ(Cells(12, 1, 1), " ");  // the box is gone
}

TEST_F(EditorLoopTest, EscAsksOnlyWhenSomethingChangedAndNoStays) {
  keys.PushText("a");
  keys.PushKey(kEsc);
  keys.PushText("N");
  keys.PushText("b");
  Run(true);
  EXPECT_EQ(Cells(1, 1, 2), "AB");
}

TEST_F(EditorLoopTest, NewGridClearsThePuzzleAndForgetsTheEditFile) {
  state.settings.editFile = "KREUZ";
  puzzle.fileName = "KREUZ.RTL";
  keys.PushText("abc");
  keys.PushKey(18);
  keys.PushText("N");  // keeps the puzzle
  keys.PushKey(18);
  keys.PushText("J");
  Run();
  EXPECT_EQ(Cells(1, 1, 3), "   ");
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "");
  EXPECT_EQ(Panel(6), "");
  EXPECT_EQ(state.settings.editFile, "");
  EXPECT_TRUE(state.settings.configChanged);
  EXPECT_EQ(Panel(1), "Position   1/ 1");
}

TEST_F(EditorLoopTest, HelpScreenThenTheEditorAgain) {
  Type(1, 1, {"OHR"});
  PushExtended({scan::F1});
  keys.PushText("  ");  // the page wait and the closing pause
  Run();
  EXPECT_EQ(Cells(1, 1, 4), "OHR ");
  EXPECT_EQ(Panel(8), "Tasten (R\x81" "cktaste)");
  EXPECT_EQ(Panel(3), "Obere Zeile  1");
}

// Without a word list the fill and check commands say so and change nothing.
// Ctrl-K reads the word files, not the word list: it asks about the open
// end of OHR first, and no stops it.
TEST_F(EditorLoopTest, FillAndCheckCommandsWithoutWordListChangeNothing) {
  Type(1, 1, {"OHR"});
  keys.PushKey(11);
  keys.PushKey(console::KeyLetter(console, 2));
  for (unsigned char code : {16, 17, 22, 24}) {
    keys.PushKey(code);
    keys.PushText(" ");
  }
  Run();
  EXPECT_EQ(Bells(), 4);
  EXPECT_FALSE(puzzle.busy);
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(Cells(1, 1, 3), "OHR");
  EXPECT_EQ(Cells(13, 1, 3), "   ");
}

TEST_F(EditorLoopTest, StatisticsWithoutWordListSayWhy) {
  keys.PushKey(15);
  keys.PushText(" ");
  keys.PushKey(29);  // a control code without a command: beep
  Run();
  EXPECT_EQ(Bells(), 2);
  EXPECT_EQ(Cells(13, 3, 2 + static_cast<int>(Message(82).size())), std::string(Message(82).size(), ' '));
}

// The configured edit file is loaded at entry without a question, unless
// keys were typed ahead; a narrow grid then shows in the wide view.
TEST_F(EditorLoopTest, EditFileLoadsAtEntryUnlessKeysAreTypedAhead) {
  files.AddFile("KREUZ.RTL", "AB\r\n");
  files.AddFile("KREUZ.RTD", "");
  state.settings.editFile = "KREUZ";
  console.typeahead = "\x1b";
  RunEditor(state);
  EXPECT_EQ(Cells(1, 1, 3), "   ");
  EXPECT_EQ(Panel(6), "");

  keys.PushKey(kEsc);
  RunEditor(state);
  EXPECT_EQ(Cells(1, 1, 3), "A B");
  EXPECT_EQ(Panel(6), "KREUZ");
  EXPECT_TRUE(keys.Exhausted());
  EXPECT_EQ(keys.ReadsPastEnd(), 0);
}

// The word search runs on the whole screen; the editor comes back whole.
TEST_F(EditorLoopTest, WordSearchThenTheEditorAgain) {
  Type(1, 1, {"OHR"});
  keys.PushKey(23);
  keys.PushKey(13);  // no pattern: back at once
  Run();
  EXPECT_EQ(Cells(1, 1, 3), "OHR");
  EXPECT_EQ(Panel(8), "Tasten (R\x81" "cktaste)");
  EXPECT_EQ(Panel(1), "Position   1/ 1");
}

TEST_F(EditorLoopTest, LeftClickOnAGridCellMovesTheCursorThere) {
  keys.SetMousePresent(true);
  console::DetectMouse(console);
  keys.PushMouseClick(1, 7, 3);
  keys.PushMouseButtons(0);
  keys.PushText("x");
  PushExtended({scan::PgDn});
  keys.PushMouseClick(1, 2, 1);
  keys.PushMouseButtons(0);
  keys.PushText("y");
  // A click beside the grid is Enter.
  keys.PushMouseClick(1, 70, 10);
  keys.PushMouseButtons(0);
  Run(true);
  EXPECT_EQ(puzzle.working.At(7, 3), 'X');
  EXPECT_EQ(puzzle.working.At(2, 26), 'Y');
  EXPECT_EQ(puzzle.cursorRow, 27);
  EXPECT_EQ(puzzle.cursorColumn, 1);
}

TEST_F(EditorLoopTest, LeftClickInTheWideViewFindsTheCell) {
  keys.SetMousePresent(true);
  console::DetectMouse(console);
  keys.PushKey(25);
  keys.PushMouseClick(1, 10, 4);  // the space after cell 5
  keys.PushMouseButtons(0);
  keys.PushText("q");
  Run(true);
  EXPECT_EQ(puzzle.working.At(5, 4), 'Q');
  EXPECT_EQ(Cells(4, 9, 10), "Q ");
}

// F5 takes back one typed key or command at a time, with the cursor, and
// beeps when nothing is left to take back.
TEST_F(EditorLoopTest, UndoTakesBackKeysAndCommandsOneAtATime) {
  std::vector<std::string> seen;  // the top left corner at each key read
  keys.SetBeforeRead([&] { seen.push_back(Cells(1, 1, 2) + Cells(2, 1, 1)); });
  keys.PushText("ab");
  keys.PushKey('\t');
  keys.PushText("J");  // mirror the grid
  PushExtended({scan::F5}, 4);
  Run(true);
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[4], "A B");  // mirrored
  EXPECT_EQ(seen[5], "AB ");
  EXPECT_EQ(seen[6], "A  ");
  EXPECT_EQ(seen[7], "   ");
  EXPECT_EQ(puzzle.working, Grid());
  EXPECT_EQ(puzzle.cursorColumn, 1);
  EXPECT_EQ(Bells(), 1);
  EXPECT_EQ(Panel(2), "Benutzt    0/ 0");
}

// A stray blank in a defined word, then Ctrl-S: the save says how many
// definitions it would drop, no keeps them, and F5 brings the letter back.
TEST_F(EditorLoopTest, SaveAsksBeforeDroppingDefinitionsAndUndoMendsTheGrid) {
  Type(1, 1, {"KATZE", "I   R", "NEST#"});
  puzzle.across = {{"KATZE", "Haustier"}, {"NEST", "Vogelheim"}};
  puzzle.down = {{"KIN", "Kinn ohne n"}, {"ER", "Pronomen"}};
  puzzle.fileName = "KREUZ.RTL";
  std::string question;
  keys.SetBeforeRead([&] {
    if (question.empty() && Cells(13, 1, 1) == "\xBA") question = Cells(13, 3, 56) + Cells(14, 3, 56);
  });
  keys.PushText(" ");
  keys.PushKey(19);
  keys.PushText("N");
  PushExtended({scan::F5});
  keys.PushKey(19);
  Run();
  EXPECT_EQ(question.rfind("2 Erkl\x84rungen zu verschwundenen W\x94rtern", 0), 0u) << question;
  EXPECT_NE(question.find("speichern (J/N)?"), std::string::npos) << question;
  EXPECT_EQ(Cells(1, 1, 5), "KATZE");
  EXPECT_EQ(puzzle.across.size(), 2u);
  EXPECT_EQ(files.Content("KREUZ.RTD").value_or(""),
            "-\r\nKATZE=Haustier\r\nNEST=Vogelheim\r\n|\r\nKIN=Kinn ohne n\r\nER=Pronomen\r\n");
}

}  // namespace
}  // namespace editor
