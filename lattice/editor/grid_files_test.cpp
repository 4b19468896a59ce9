/*
 * Runs the load and save commands on a bench with queued keys, its own files and printer ports,
 * and a screen that can be read back. Keys and idle waits are queued before the command starts, in
 * the order in which its prompts take them, so each queue reads as the expected dialogue. An
 * exhausted queue afterwards shows that no expected question was left out. The tests then compare
 * the files, the puzzle, the screen and the number of bells.
 */
#include "lattice/editor/grid_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"
#include "lattice/editor/destination.h"
#include "lattice/puzzle/grid_file_format.h"

namespace editor {
namespace {

using puzzle::Direction;

// Across this reads KATZE and NEST, down KIN in column 1 and ER in column 5, where the block in
// row 3 ends the word. The definitions below hold just these four words.
constexpr std::string_view kGridBytes = "KATZE\r\nI   R\r\nNEST#\r\n";
// The line "-" opens the across entries and the line "|" the down entries.
constexpr std::string_view kDefinitionBytes =
    "-\r\nKATZE=Haustier\r\nNEST=Vogelheim\r\n|\r\nKIN=Kinn ohne n\r\nER=Pronomen\r\n";

class GridFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The panel and the grid are drawn beforehand because several tests read them back from the
    // screen.
    editor::ShowSidePanel(b.editor);
    editor::RedrawGrid(b.editor);
  }
  void MakePuzzle() {
    b.Type(1, 1, {"KATZE", "I   R", "NEST#"});
    puzzle.across = {{"KATZE", "Haustier"}, {"NEST", "Vogelheim"}};
    puzzle.down = {{"KIN", "Kinn ohne n"}, {"ER", "Pronomen"}};
    // Marked as changed, so that a test can see whether a save cleared the mark. A test that loads
    // over this puzzle resets it first, or the discard question would take a key.
    puzzle.modified = true;
  }
  void Keys(std::string_view text) { b.keys.PushText(text); }
  // Lets a beep-and-wait run out without taking a key.
  void LetWaitRunOut() { b.keys.PushIdle(5); }
  std::string File(std::string_view name) { return b.files.Content(name).value_or("<none>"); }
  // The message box text lines, trailing blanks removed.
  std::string Box() {
    std::string text;
    // The box may have fewer lines than this range; the first row without its side character, 186,
    // ends it.
    for (int line = 13; line <= 24; ++line) {
      const std::string row = b.Cells(line, 1, 58);
      if (static_cast<unsigned char>(row[0]) != 186) break;
      // Columns 3 to 56: the frame and the blank beside it are left out.
      std::string inside = row.substr(2, 54);
      inside.erase(inside.find_last_not_of(' ') + 1);
      text += inside + "\n";
    }
    return text;
  }
  bool BoxShows(int message) { return Box().find(b.Message(message)) != std::string::npos; }
  // Blocks do not count, so a locked grid that still shows its blocks has no letters.
  bool WorkingHasLetters() {
    for (int y = 1; y <= puzzle::kGridRows; ++y)
      for (int x = 1; x <= puzzle::kGridColumns; ++x)
        if (puzzle.IsLetter(puzzle.working.At(x, y))) return true;
    return false;
  }

  editor::testing_support::EditorBench b;
  editor::EditorState& puzzle = b.puzzle;
};

TEST_F(GridFileCommands, SaveWritesGridAndDefinitions) {
  MakePuzzle();
  // The name is typed in small letters without an extension; the save makes RAETSEL.RTL of it and
  // puts RAETSEL.RTD beside it.
  Keys("raetsel\r");
  SavePuzzle(b.editor);
  EXPECT_EQ(File("RAETSEL.RTL"), kGridBytes);
  EXPECT_EQ(File("RAETSEL.RTD"), kDefinitionBytes);
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "RAETSEL.RTL");
  // The configuration keeps the name of a grid file without its extension.
  EXPECT_EQ(b.state.settings.editFile, "RAETSEL");
  EXPECT_TRUE(b.state.settings.configChanged);
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_EQ(b.Bells(), 0);
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, SaveAsksBeforeReplacingAFile) {
  MakePuzzle();
  b.files.AddFile("ALT.RTL", "old grid");
  b.files.AddFile("ALT.RTD", "old definitions");
  puzzle.fileName = "ALT.RTL";
  // No: another name is asked; that one exists too and Yes replaces it.
  b.files.AddFile("NEU.RTL", "older grid");
  // N keeps ALT.RTL, "neu" is the second name, and J allows NEU.RTL to be replaced.
  Keys("Nneu\rJ");
  SavePuzzle(b.editor);
  EXPECT_EQ(File("ALT.RTL"), "old grid");
  EXPECT_EQ(File("ALT.RTD"), "old definitions");
  EXPECT_EQ(File("NEU.RTL"), kGridBytes);
  EXPECT_EQ(File("NEU.RTD"), kDefinitionBytes);
  EXPECT_EQ(puzzle.fileName, "NEU.RTL");
  EXPECT_TRUE(b.keys.Exhausted());
}

// A save of the name killed between its renames is finished (and said)
// before the new save, which then stays.
TEST_F(GridFileCommands, SaveFinishesAnInterruptedSaveBeforeItReplacesIt) {
  MakePuzzle();
  puzzle.fileName = "RAETSEL.RTL";
  b.files.AddFile("RAETSEL.RTL", "old grid");
  b.files.AddFile("RAETSEL.RTD", "stale definitions");
  b.files.AddFile("RAETSEL.RTL.4194400.$$$", "stale grid");
  // The pair file lists one rename still to be done, from the stale grid to RAETSEL.RTL, and its
  // END line closes the list.
  b.files.AddFile("RAETSEL.RTL.4194400.PR$", "RAETSEL.RTL.4194400.$$$|RAETSEL.RTL|\r\nEND\r\n");
  // J answers the question about replacing the file. Only then are the interrupted saves settled,
  // and their message takes the wait.
  Keys("J");
  LetWaitRunOut();
  SavePuzzle(b.editor);
  EXPECT_EQ(File("RAETSEL.RTL"), kGridBytes);
  EXPECT_EQ(File("RAETSEL.RTD"), kDefinitionBytes);
  // Only the grid and the definitions are left: the temporary file and the pair file are gone.
  EXPECT_EQ(b.files.List("RAETSEL.*").size(), 2u);
  EXPECT_EQ(b.Bells(), 1);  // the interrupted save completed
  EXPECT_FALSE(puzzle.modified);
}

// A pair file beside the grid that names a file outside the folder: said,
// and nothing renamed.
TEST_F(GridFileCommands, LoadLeavesAPairFileNamingOtherFilesAlone) {
  b.files.AddFile("VICTIM", "victim");
  b.files.AddFile("GRIDS/PAYLOAD", "payload");
  b.files.AddFile("GRIDS/G.RTL", kGridBytes);
  b.files.AddFile("GRIDS/G.RTD", kDefinitionBytes);
  b.files.AddFile("GRIDS/G.RTL.1.PR$", "PAYLOAD|../VICTIM\r\nEND\r\n");
  // The five backspaces delete the proposed name T.RTL before the new one is typed.
  Keys("\b\b\b\b\bGRIDS/G\r");
  LetWaitRunOut();
  // Both files load in spite of the pair file, so the lock question still comes.
  Keys("N");
  LoadPuzzle(b.editor);
  EXPECT_EQ(File("VICTIM"), "victim");
  EXPECT_EQ(File("GRIDS/PAYLOAD"), "payload");
  EXPECT_TRUE(b.files.Exists("GRIDS/G.RTL.1.PR$"));
  EXPECT_EQ(puzzle.working.At(1, 1), 'K');
  EXPECT_EQ(b.Bells(), 1);  // the pair file named
}

TEST_F(GridFileCommands, EmptyNameCancelsTheSave) {
  MakePuzzle();
  // The puzzle has no file name yet, so nothing is proposed and Enter alone gives an empty name.
  Keys("\r");
  SavePuzzle(b.editor);
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_FALSE(b.files.Exists(".RTL"));
}

TEST_F(GridFileCommands, FailedSaveLeavesTheOldFiles) {
  MakePuzzle();
  b.files.AddFile("ALT.RTL", "old grid");
  b.files.AddFile("ALT.RTD", "old definitions");
  puzzle.fileName = "ALT.RTL";
  std::size_t used = 0;
  for (const auto& entry : b.files.List("*.*"))
    used += b.files.Content(entry.name).value_or("").size();
  // This leaves 31 bytes free. The grid takes 21 of them, and the definitions would need 68 where
  // 10 are left.
  b.files.SetCapacity(used + kGridBytes.size() + 10);  // the grid fits, the definitions not
  Keys("J");
  LetWaitRunOut();
  SavePuzzle(b.editor);
  EXPECT_EQ(File("ALT.RTL"), "old grid");
  EXPECT_EQ(File("ALT.RTD"), "old definitions");
  // The half-finished replacement files must not stay behind either.
  EXPECT_FALSE(b.files.Exists(platform::ReplacementNameFor("ALT.RTL")));
  EXPECT_FALSE(b.files.Exists(platform::ReplacementNameFor("ALT.RTD")));
  EXPECT_TRUE(puzzle.modified);
  EXPECT_GE(b.Bells(), 1);
}

TEST_F(GridFileCommands, DefinitionsFileThatCannotBeCreatedKeepsBothFiles) {
  MakePuzzle();
  b.files.AddFile("ALT.RTL", "old grid");
  // A directory under the name of the replacement file makes opening the definitions fail, after
  // the grid has already been sent to its own channel.
  b.files.AddDirectory(platform::ReplacementNameFor("ALT.RTD"));
  puzzle.fileName = "ALT.RTL";
  Keys("J");
  LetWaitRunOut();
  SavePuzzle(b.editor);
  EXPECT_EQ(File("ALT.RTL"), "old grid");
  // There was no definitions file before, and the failed save must not leave one.
  EXPECT_FALSE(b.files.Exists("ALT.RTD"));
  EXPECT_TRUE(puzzle.modified);
  EXPECT_GE(b.Bells(), 1);
}

TEST_F(GridFileCommands, UnwritableDirectoryReportsAndAsksAgain) {
  MakePuzzle();
  // The directory does not exist, so the name is refused with a message and asked for again; Enter
  // alone then ends the save.
  Keys("nodir/x\r");
  LetWaitRunOut();
  Keys("\r");
  SavePuzzle(b.editor);
  EXPECT_FALSE(b.files.Exists("NODIR/X.RTL"));
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, PrnListsOnThePrinter) {
  MakePuzzle();
  b.state.settings.printerPort = 2;
  // The blank answers the printer prompt. The small letters show that PRN is recognised in either
  // case.
  Keys("prn\r ");
  SavePuzzle(b.editor);
  // The printer gets the same text as the two files, the definitions straight after the grid.
  EXPECT_EQ(b.printerPorts.Received(2), std::string(kGridBytes) + std::string(kDefinitionBytes));
  // A listing is not a save, so the puzzle stays changed and gets no file name.
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "");
  EXPECT_FALSE(b.files.Exists("PRN.RTL"));
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, PrinterTimeOutReportsWriteError) {
  MakePuzzle();
  // Port 1 takes three characters and then times out, which is why just "KAT" arrives.
  b.printerPorts.TimeOutAfter(1, 3);
  Keys("PRN\r ");
  LetWaitRunOut();
  SavePuzzle(b.editor);
  EXPECT_EQ(b.printerPorts.Received(1), "KAT");
  EXPECT_EQ(b.Bells(), 3);  // the printer prompt, the time-out, the write error
}

TEST_F(GridFileCommands, ScrambleRoundTrip) {
  MakePuzzle();
  b.state.settings.offerScramble = true;
  // The answers in order: the file name, J to scrambling, and the key.
  Keys("geheim\rJGEHEIM\r");
  SavePuzzle(b.editor);
  const std::string grid = File("GEHEIM.RTL");
  const std::string definitions = File("GEHEIM.RTD");
  EXPECT_NE(grid, kGridBytes);
  EXPECT_EQ(grid.size(), kGridBytes.size());
  EXPECT_EQ(grid.substr(8, 3), "   ");
  // The key line takes 13 characters for the six letters of the key, and the line end makes 15.
  EXPECT_EQ(definitions.substr(0, 15), puzzle::EncodeKeyLine("GEHEIM") + "\r\n");
  EXPECT_EQ(definitions.find("KATZE"), std::string::npos);
  // Only the words are scrambled; the text of the definitions stays readable.
  EXPECT_NE(definitions.find("=Haustier\r\n"), std::string::npos);

  // Kept for comparison, since the load must give back exactly this grid as the solution.
  const puzzle::Grid original = puzzle.working;
  editor::ClearGrid(puzzle);
  // No answer about locking is queued: a scrambled file locks the puzzle without a question.
  Keys("\b\b\b\b\b\bgeheim\r");
  LoadPuzzle(b.editor);
  EXPECT_TRUE(puzzle.locked);
  EXPECT_EQ(puzzle.lockWord, "GEHEIM");
  EXPECT_TRUE(puzzle.solution == original);
  // Locking moves the letters to the solution and leaves the solver a grid with just the blocks.
  EXPECT_FALSE(WorkingHasLetters());
  EXPECT_EQ(puzzle.working.At(5, 3), '#');
  EXPECT_EQ(b.Cells(1, 1, 5), "     ");
  ASSERT_EQ(puzzle.across.size(), 2u);
  EXPECT_EQ(puzzle.across[0].word, "KATZE");
  EXPECT_EQ(puzzle.down[1].word, "ER");
  EXPECT_FALSE(puzzle.modified);
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, LockedPuzzleSavesOnlyTheSolversGrid) {
  MakePuzzle();
  puzzle::LockPuzzle(puzzle);
  // One letter entered by the solver; it is the only letter that may reach the file.
  puzzle.working.Set(1, 1, 'K');
  puzzle.fileName = "RAETSEL.RTL";
  b.state.settings.offerScramble = true;  // not offered while locked
  // A locked puzzle proposes no name, so this one is typed without deleting anything.
  Keys("loesung\r");
  SavePuzzle(b.editor);
  // Blanks at the end of a line are not written: row 2 becomes an empty line, while the block in
  // column 5 keeps the four blanks before it.
  EXPECT_EQ(File("LOESUNG.RTL"), "K\r\n\r\n    #\r\n");
  EXPECT_FALSE(b.files.Exists("LOESUNG.RTD"));
  // The solver's grid does not become the working file, which would otherwise lose its link to the
  // definitions.
  EXPECT_EQ(puzzle.fileName, "RAETSEL.RTL");
  EXPECT_FALSE(puzzle.modified);
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, LoadAsksWhetherToLock) {
  for (bool lock : {false, true}) {
    editor::ClearGrid(puzzle);
    b.files.AddFile("R.RTL", kGridBytes);
    b.files.AddFile("R.RTD", kDefinitionBytes);
    Keys("\b\b\b\b\br\r");
    // The definitions have entries and no scramble key, so the user decides about the lock.
    Keys(lock ? "J" : "N");
    LoadPuzzle(b.editor);
    EXPECT_EQ(puzzle.locked, lock);
    // A lock without a scramble key has no lock word.
    EXPECT_EQ(puzzle.lockWord, "");
    EXPECT_EQ(puzzle.fileName, "R.RTL");
    EXPECT_EQ(puzzle.across.size(), 2u);
    EXPECT_EQ(puzzle.usedRows, 3);
    EXPECT_EQ(puzzle.usedColumns, 5);
    EXPECT_EQ(b.state.settings.editFile, "R");
    EXPECT_TRUE(b.keys.Exhausted());
  }
}

TEST_F(GridFileCommands, LoadWithoutDefinitionsNamesTheMissingFile) {
  b.files.AddFile("NUR.RTL", "AB\r\n\r\n  C\r\n");
  // The last blank ends the pause after the message about NUR.RTD. Without entries there is no
  // lock question.
  Keys("\b\b\b\b\bNUR\r ");
  LoadPuzzle(b.editor);
  // The empty second row counts because the C stands below it, in row 3 and column 3.
  EXPECT_EQ(puzzle.usedRows, 3);
  EXPECT_EQ(puzzle.usedColumns, 3);
  EXPECT_FALSE(puzzle.locked);
  EXPECT_EQ(puzzle.working.At(3, 3), 'C');
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_NE(b.Row(2).find(" 3/ 3"), std::string::npos);  // side panel extent
}

TEST_F(GridFileCommands, LoadAsksAgainForAMissingGridFile) {
  b.files.AddFile("DA.RTL", "X\r\n");
  Keys("\b\b\b\b\b" "fehlt\r");
  LetWaitRunOut();  // FEHLT.RTL nicht gefunden.
  // The name typed last stays for editing.
  Keys("\b\b\b\b\b\b\b\b\b");
  // The N is not an answer about locking: it ends the pause after the message that DA.RTD is
  // missing.
  Keys("da\rN");
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.fileName, "DA.RTL");
  EXPECT_EQ(puzzle.working.At(1, 1), 'X');
  EXPECT_EQ(b.Bells(), 2);  // the missing grid file, the missing definitions file
}

TEST_F(GridFileCommands, EmptyNameCancelsTheLoad) {
  MakePuzzle();
  // Otherwise the load would first ask whether the changes may be discarded.
  puzzle.modified = false;
  Keys("\b\b\b\b\b\r");
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.working.At(1, 1), 'K');
  EXPECT_EQ(puzzle.messageLines, 0);
  // The file listing was drawn over the grid, so a cancelled load has to draw the grid again.
  EXPECT_EQ(b.Cells(1, 1, 5), "KATZE");
}

TEST_F(GridFileCommands, AutoLoadTakesTheConfiguredFileWithoutAsking) {
  b.files.AddFile("AUTO.RTL", kGridBytes);
  b.files.AddFile("AUTO.RTD", kDefinitionBytes);
  b.state.settings.editFile = "AUTO";
  puzzle.autoLoad = true;
  // No key is queued: an automatic load asks neither for the name nor about the lock.
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.fileName, "AUTO.RTL");
  EXPECT_FALSE(puzzle.locked);
  EXPECT_EQ(puzzle.down.size(), 2u);
  // The loaded name is the configured one already, so the configuration has not changed.
  EXPECT_FALSE(b.state.settings.configChanged);
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, BadFilesLoadWithoutHarm) {
  std::string binary;
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
  std::string tall;
  // 52 rows of 70 letters, two rows and ten columns more than the grid has.
  for (int y = 1; y <= 52; ++y) tall += std::string(70, 'Q') + "\r\n";
  // The expected counts are the entries left after the load. In "words gone" the grid holds only
  // AB, so of KATZE, AB, AB and XY a single entry remains. The puzzle is locked where entries
  // remain, because J is the queued answer.
  struct Case {
    std::string name, grid, definitions;
    int across, down;  // -1: any
    bool locked;
  } cases[] = {
      {"tall", tall, "-\r\n", 0, 0, false},
      {"binary", binary, binary, -1, -1, false},
      {"nul bytes", std::string("AB\0CD\r\n", 7), std::string("AB=\0x\r\n", 7), 1, 0, true},
      {"cr only", "KATZE\rI   R\rNEST#\r", "-\rKATZE=a\r|\rKIN=b\r", 1, 1, true},
      {"lf only", "KATZE\nI   R\nNEST#\n", "Senkrecht\nKIN=b\nER=c\n", 0, 2, true},
      {"even key line", "KATZE\r\n", "@BvB\r\nKATZE=a\r\n", 1, 0, true},
      {"entries without words", "KATZE\r\n", "=leer\r\n=\r\nKATZE=a\r\n", 1, 0, true},
      {"long lines", std::string(10000, 'L') + "\r\n",
       std::string(10000, 'L') + "=" + std::string(10000, 'd') + "\r\n" + std::string(10000, 'x'),
       0, 0, false},
      {"words gone", "AB\r\n", "-\r\nKATZE=a\r\nAB=b\r\nAB=c\r\n|\r\nXY=d\r\n", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor::ClearGrid(puzzle);
    b.files.AddFile("BAD.RTL", c.grid);
    b.files.AddFile("BAD.RTD", c.definitions);
    // More backspaces than the proposed name has characters; the surplus ones do nothing.
    Keys("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b" "BAD\r");
    LetWaitRunOut();  // message 85
    Keys("J");        // lock, when asked
    LoadPuzzle(b.editor);
    EXPECT_EQ(puzzle.fileName, "BAD.RTL");
    // For the random-looking bytes no counts are foretold; only the limits below must hold.
    if (c.across >= 0) {
      EXPECT_EQ(static_cast<int>(puzzle.across.size()), c.across);
      EXPECT_EQ(static_cast<int>(puzzle.down.size()), c.down);
      EXPECT_EQ(puzzle.locked, c.locked);
    }
    EXPECT_LE(puzzle.usedRows, puzzle::kGridRows);
    EXPECT_LE(puzzle.usedColumns, puzzle::kGridColumns);
    EXPECT_EQ(puzzle.messageLines, 0);
    // A case without a wait or a lock question leaves keys over, which the next case would take as
    // its own answers.
    while (!b.keys.Exhausted())
      if (b.keys.KeyPressed()) b.keys.ReadKey();
  }
}

// Typed behind the proposed name, "US15" makes T.RTLUS15, whose extension
// rule gives T.RTL again: the load says that this name was not found (a
// directory: that it cannot be opened, and the error), the prompt says
// that Esc clears the name, and Esc and a new name load.
TEST_F(GridFileCommands, LoadSaysWhichNameDidNotOpenAndWhy) {
  b.files.AddFile("KREUZ.RTL", "AB\r\n");
  b.files.AddFile("KREUZ.RTD", "");
  b.files.AddDirectory("ORDNER.RTL");
  std::vector<std::string> boxes;  // the box at each key read
  // The boxes are recorded while the load runs, because each is closed before the command returns.
  b.keys.SetBeforeRead([&] { boxes.push_back(Box()); });
  Keys("US15\r");
  b.keys.PushIdle(1);  // the wait starts, then a key ends it
  // The blank ends the wait, Esc clears the name that stayed in the prompt, and the next name
  // follows.
  Keys(" \x1bordner\r");
  b.keys.PushIdle(1);
  Keys(" \x1bkreuz\r");
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.fileName, "KREUZ.RTL");
  EXPECT_EQ(puzzle.working.At(1, 1), 'A');
  EXPECT_TRUE(b.keys.Exhausted());
  const auto shown = [&](const std::string& box) {
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
  };
  // The first box is the prompt with the proposed name; its second text line is empty.
  EXPECT_EQ(boxes.front(), "Dateiname (Esc leert, leer = Abbruch): T.RTL\n\n");
  EXPECT_TRUE(shown("T.RTL nicht gefunden.\n"));
  // The literal is split because the f is a hexadecimal digit and would be read as part of the
  // \x94 escape.
  EXPECT_TRUE(shown("ORDNER.RTL kann nicht ge\x94" "ffnet werden (Fehler 5).\n"));
  EXPECT_EQ(b.Bells(), 2);
}

TEST_F(GridFileCommands, LongScrambleKeyIsTakenWhole) {
  // Longer than a lock word can be, so the key that unscrambles and the lock word that is kept
  // differ.
  const std::string key(200, 'K');
  const puzzle::LetterScrambler scrambler(key);
  std::string grid;
  // In row 1 the letter of column x is scrambled for position x + 1: the K for 2, the E for 6.
  for (int x = 1; x <= 5; ++x) grid += static_cast<char>(scrambler.Scramble("KATZE"[x - 1], x + 1));
  b.files.AddFile("LANG.RTL", grid + "\r\n");
  b.files.AddFile("LANG.RTD", puzzle::EncodeKeyLine(key) + "\r\n" + puzzle::ScrambleWord("KATZE", scrambler) + "=a\r\n");
  Keys("\b\b\b\b\bLANG\r");
  LoadPuzzle(b.editor);
  EXPECT_TRUE(puzzle.locked);
  // The lock word is cut to 130 characters, but only after the grid was unscrambled with all 200.
  EXPECT_EQ(puzzle.lockWord, std::string(130, 'K'));
  EXPECT_EQ(WordAt(puzzle, 1, 1, Direction::kAcross), "KATZE");
  EXPECT_EQ(puzzle.across.size(), 1u);
}

TEST_F(GridFileCommands, TallGridFillsFiftyRowsOfSixty) {
  std::string tall;
  for (int y = 1; y <= 52; ++y) tall += std::string(70, 'Q') + "\r\n";
  b.files.AddFile("HOCH.RTL", tall);
  // The blank ends the pause after the message about the missing HOCH.RTD.
  Keys("\b\b\b\b\bHOCH\r ");
  LoadPuzzle(b.editor);
  // Rows 51 and 52 and columns 61 to 70 are dropped without a message.
  EXPECT_EQ(puzzle.usedRows, 50);
  EXPECT_EQ(puzzle.usedColumns, 60);
}

TEST_F(GridFileCommands, ExchangeFormatsAreSavedAndLoadedByTheirExtension) {
  struct Case {
    std::string typed, name, loadedRows;
    int bells;  // both write the blank cells as blocks: message 223
  } cases[] = {
      {"raetsel.ipuz", "RAETSEL.IPUZ", "KATZE/I###R/NEST#/", 1},
      {"raetsel.puz", "RAETSEL.PUZ", "KATZE/I###R/NEST#/", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor::ClearGrid(puzzle);
    MakePuzzle();
    puzzle.fileName.clear();
    b.state.settings.offerScramble = true;  // not offered for these formats
    // The bench is shared by both cases, so the bells are counted from here.
    const int bells = b.Bells();
    const std::string editFile = b.state.settings.editFile;
    Keys(c.typed + "\r");
    if (c.bells > 0) LetWaitRunOut();
    SavePuzzle(b.editor);
    EXPECT_EQ(b.Bells() - bells, c.bells);
    EXPECT_TRUE(b.files.Exists(c.name));
    // The clues travel inside the exchange file, so no definitions file is written.
    EXPECT_FALSE(b.files.Exists("RAETSEL.RTD"));
    // An export: the puzzle keeps its (lack of a) working file.
    EXPECT_EQ(puzzle.fileName, "");
    EXPECT_EQ(b.state.settings.editFile, editFile);
    // An export leaves out part of the puzzle, so it does not count as saving it.
    EXPECT_TRUE(puzzle.modified);

    editor::ClearGrid(puzzle);
    // The load has nothing to report, so N goes straight to the lock question.
    Keys(std::string(20, '\b') + c.typed + "\rN");
    LoadPuzzle(b.editor);
    std::string rows;
    for (int y = 1; y <= 3; ++y) rows += b.Cells(y, 1, 5) + "/";
    EXPECT_EQ(rows, c.loadedRows);
    // Unlike the export, the load makes the exchange file the working file.
    EXPECT_EQ(puzzle.fileName, c.name);
    EXPECT_FALSE(puzzle.locked);
    EXPECT_FALSE(puzzle.modified);
    ASSERT_EQ(puzzle.across.size(), 2u);
    EXPECT_EQ(puzzle.across[1].definition, "Vogelheim");
    ASSERT_EQ(puzzle.down.size(), 2u);
    EXPECT_EQ(puzzle.down[0].word, "KIN");
    EXPECT_EQ(puzzle.usedRows, 3);
    EXPECT_TRUE(b.keys.Exhausted());
  }
  // The configured edit file keeps its extension and loads at entry.
  editor::ClearGrid(puzzle);
  // The last case was the .PUZ file, and its load stored that name with the extension.
  puzzle.autoLoad = true;
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.fileName, "RAETSEL.PUZ");
  EXPECT_EQ(puzzle.across.size(), 2u);
}

// Saving as .puz or .ipuz exports: the working file, what the next Ctrl-S
// and the next start use, stays the grid file. A puzzle loaded from an
// exchange file is saved to it again.
TEST_F(GridFileCommands, ExportKeepsTheWorkingFile) {
  MakePuzzle();
  b.files.AddFile("KREUZ.RTL", "old grid");
  b.files.AddFile("KREUZ.RTD", "old definitions");
  puzzle.fileName = "KREUZ.RTL";
  b.state.settings.editFile = "KREUZ";
  editor::ShowFileName(b.editor);
  Keys("Nkreuz.puz\r");  // not over KREUZ.RTL: another name
  LetWaitRunOut();        // message 223
  SavePuzzle(b.editor);
  EXPECT_TRUE(b.files.Exists("KREUZ.PUZ"));
  EXPECT_EQ(puzzle.fileName, "KREUZ.RTL");
  EXPECT_EQ(b.Panel(6), "KREUZ");
  EXPECT_EQ(b.state.settings.editFile, "KREUZ");
  EXPECT_FALSE(b.state.settings.configChanged);
  EXPECT_TRUE(puzzle.modified);  // the grid file is not saved yet

  // The proposed name is still KREUZ.RTL, so J alone replaces the grid file.
  Keys("J");
  SavePuzzle(b.editor);
  EXPECT_EQ(File("KREUZ.RTL"), kGridBytes);
  EXPECT_EQ(File("KREUZ.RTD"), kDefinitionBytes);
  EXPECT_FALSE(puzzle.modified);

  editor::ClearGrid(puzzle);
  // Esc clears the proposed name with one key, where the other tests use backspaces.
  Keys("\x1bkreuz.puz\rN");
  LoadPuzzle(b.editor);
  EXPECT_EQ(puzzle.fileName, "KREUZ.PUZ");
  EXPECT_EQ(b.state.settings.editFile, "KREUZ.PUZ");
  // Set by hand to show that a save to the working file clears the mark even in an exchange
  // format.
  puzzle.modified = true;
  Keys("J");  // replace it
  SavePuzzle(b.editor);
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "KREUZ.PUZ");
  EXPECT_TRUE(b.keys.Exhausted());
}

TEST_F(GridFileCommands, RefusedExchangeFileLeavesThePuzzle) {
  MakePuzzle();
  puzzle.modified = false;
  puzzle.fileName = "ALT.RTL";
  // The length is given so that the closing NUL is kept; built from the literal alone, the string
  // would end before it.
  b.files.AddFile("KAPUTT.PUZ", std::string("ACROSS&DOWN\0", 12));
  Keys(std::string(20, '\b') + "kaputt.puz\r");
  LetWaitRunOut();
  LoadPuzzle(b.editor);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_EQ(puzzle.fileName, "ALT.RTL");
  // The file is read in full before the puzzle is cleared, so a refusal finds the old grid still
  // in place.
  EXPECT_EQ(puzzle.working.At(1, 1), 'K');
  EXPECT_EQ(puzzle.across.size(), 2u);
  EXPECT_EQ(b.Cells(1, 1, 5), "KATZE");
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_TRUE(b.keys.Exhausted());
}

// A grid or definitions file that opens but fails on reading is named and
// loads nothing: a puzzle loaded in part would be saved over the whole one.
TEST_F(GridFileCommands, FileThatFailsOnReadingLeavesThePuzzle) {
  for (const char* failing : {"TEIL.RTL", "TEIL.RTD"}) {
    // Built anew in each round, so that both the grid and the definitions failure meet a full
    // puzzle.
    MakePuzzle();
    puzzle.modified = false;
    puzzle.fileName = "ALT.RTL";
    b.files.AddFile("TEIL.RTL", "XYZ\r\n");
    b.files.AddFile("TEIL.RTD", "-\r\nXYZ=Buchstaben\r\n");
    // The file still opens, so the name prompt accepts it; only reading its content fails.
    b.files.SetReadFault(failing);
    std::vector<std::string> boxes;
    b.keys.SetBeforeRead([&] { boxes.push_back(Box()); });
    // The last blank ends the wait at the error message, so the last recorded box is that message.
    Keys(std::string(20, '\b') + "teil\r ");
    LoadPuzzle(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_EQ(boxes.back(), std::string(failing) + " kann nicht ge\x94" "ffnet werden (Fehler 30).\n");
    EXPECT_EQ(puzzle.fileName, "ALT.RTL") << failing;
    EXPECT_EQ(puzzle.working.At(1, 1), 'K') << failing;
    // When only the definitions fail, the grid that was read without trouble is not taken either.
    EXPECT_EQ(puzzle.across.size(), 2u) << failing;
  }
}

TEST_F(GridFileCommands, EmptyGridIsNotSavedAsExchangeFile) {
  // The name is accepted before the grid is found to be empty; the opened output is then discarded
  // and no file appears.
  Keys("leer.ipuz\r");
  LetWaitRunOut();
  SavePuzzle(b.editor);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_FALSE(b.files.Exists("LEER.IPUZ"));
  EXPECT_EQ(puzzle.fileName, "");
}

}  // namespace
}  // namespace editor
