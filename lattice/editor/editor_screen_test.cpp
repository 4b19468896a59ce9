/*
 * Checks the drawing functions by setting puzzle state on a bench, calling one or more of them and
 * reading the screen back. Panel gives the text of a side panel line, Cells a span of columns on a
 * screen line, and screen.At the colour of one place. Changed state reaches the screen only
 * through another drawing call, and several tests use that second call to prove that old output is
 * gone.
 */
#include "lattice/editor/editor_screen.h"

#include <gtest/gtest.h>

#include "lattice/editor/editor_test_support.h"

namespace editor {
namespace {

using testing_support::EditorBench;

class EditorScreen : public EditorBench, public ::testing::Test {};

TEST_F(EditorScreen, SidePanelShowsFiguresFileNameAndKeyHelp) {
  puzzle.cursorRow = 7;
  puzzle.cursorColumn = 12;
  puzzle.usedRows = 9;
  puzzle.usedColumns = 10;
  puzzle.topRow = 25;
  puzzle.fileName = "C:\\RAETSEL\\KREUZ.RTL";
  system.freeMemory = 123456;
  ShowSidePanel(editor);
  ShowCursorPosition(editor);
  ShowTopRow(editor);
  EXPECT_EQ(Panel(1), "Position   7/12");
  EXPECT_EQ(Panel(2), "Benutzt    9/10");
  EXPECT_EQ(Panel(3), "Obere Zeile 26");
  EXPECT_EQ(Panel(4), "Speicher  123456");
  EXPECT_EQ(Panel(6), "C:\\RAETSEL\\KREUZ");
  EXPECT_EQ(Panel(8), "Tasten (R\x81" "cktaste)");
  EXPECT_EQ(Panel(9), "^R Neues Gitter");
  EXPECT_EQ(Panel(10), "^L Gitter laden");
  EXPECT_EQ(Panel(13), "F3 Pfeilr\x84tsel");
  EXPECT_EQ(Panel(19), "^Y Breitansicht");

  // A shorter page leaves nothing of the longer one behind; a long file
  // name without a dot is cut to the panel's width.
  puzzle.helpPage = '3';
  puzzle.fileName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  ShowSidePanel(editor);
  EXPECT_EQ(Panel(6), "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(Panel(9), "^E Erkl\x84rung");
  EXPECT_EQ(Panel(16), "");
  EXPECT_EQ(Panel(19), "");
  // Nothing of the panel's text strays left of column 63.
  EXPECT_EQ(Cells(9, 1, 62), std::string(62, ' '));
}

TEST_F(EditorScreen, GridLinesShowTheRowsFromTheTopRowWithTheSeparator) {
  Type(1, 1, {"ABC"});
  Type(58, 27, {"XYZ"});
  RedrawGrid(editor);
  EXPECT_EQ(Cells(1, 1, 62), "ABC" + std::string(57, ' ') + "\xB3 ");
  EXPECT_EQ(Cells(25, 61, 61), "\xB3");

  puzzle.topRow = 25;
  RedrawGrid(editor);
  EXPECT_EQ(Cells(1, 1, 3), "   ");
  EXPECT_EQ(Cells(2, 58, 61), "XYZ\xB3");

  // Wide view: cell x at column 2x - 1, columns beyond 30 not shown.
  puzzle.topRow = 0;
  puzzle.wideView = true;
  puzzle.columnLimit = kWideColumnLimit;
  // Q goes to column 59 with its blank in 60; R in cell 31 is past the column limit and must not
  // reach the separator.
  Type(30, 1, {"QR"});
  RedrawGrid(editor);
  EXPECT_EQ(Cells(1, 1, 6), "A B C ");
  EXPECT_EQ(Cells(1, 59, 61), "Q \xB3");

  PutCell(editor, 2, 1, '*');
  EXPECT_EQ(Cells(1, 3, 3), "*");
  EXPECT_EQ(puzzle.working.At(2, 1), 'B');
  PutCell(editor, 1, 26, '*');  // not visible: nothing happens
  EXPECT_EQ(screen.Text().find('*'), 2u);
}

TEST_F(EditorScreen, MarkedAreaWhileBusyInvertsTheIntensityOutsideThePuzzleSize) {
  const int normal = console.colors.normal;
  const int outside = normal ^ 8;
  // The low four bits hold the text colour; the mask keeps the background out of the comparison.
  auto color = [&](int column, int line) { return screen.At(column, line).attr & 0x0F; };
  state.wordList.rows = 3;
  state.wordList.columns = 5;
  puzzle.busy = true;
  RedrawGrid(editor);
  EXPECT_EQ(color(5, 3), normal);
  EXPECT_EQ(color(6, 3), outside);
  EXPECT_EQ(color(60, 3), outside);
  EXPECT_EQ(color(1, 4), outside);
  EXPECT_EQ(color(61, 4), normal);  // the separator

  puzzle.wideView = true;
  puzzle.columnLimit = kWideColumnLimit;
  RedrawGrid(editor);
  // Five puzzle columns take ten screen columns here, as the blank after each cell counts as
  // inside.
  EXPECT_EQ(color(10, 1), normal);
  EXPECT_EQ(color(11, 1), outside);

  // Rows 26..50 lie beyond 25 rows in use.
  state.wordList.rows = 25;
  puzzle.topRow = 25;
  RedrawGrid(editor);
  for (int line = 1; line <= 25; ++line) EXPECT_EQ(color(1, line), outside) << line;

  puzzle.busy = false;
  RedrawGrid(editor);
  EXPECT_EQ(color(40, 25), normal);
}

TEST_F(EditorScreen, CluesOfTheWordThroughTheCursor) {
  // HAUS runs across row 1 and HAS down column 1, and both get entries below; SEE in row 3 gets
  // none.
  Type(1, 1, {"HAUS#", "A    ", "SEE  "});
  puzzle.across.push_back({"HAUS", "Gebaeude zum Wohnen"});
  puzzle.down.push_back({"HAS", "Feldtier"});
  puzzle.cursorColumn = 3;  // on the U: third letter across, no word down
  ShowClues(editor);
  EXPECT_EQ(Panel(20), "W Gebaeude zum");
  EXPECT_EQ(Panel(21), "  Wohnen 4_3");
  EXPECT_EQ(Panel(22), "");
  EXPECT_EQ(Panel(23), "");

  puzzle.cursorColumn = 1;  // the start of both words
  ShowClues(editor);
  EXPECT_EQ(Panel(20), "W Gebaeude zum");
  EXPECT_EQ(Panel(21), "  Wohnen [4]");
  EXPECT_EQ(Panel(23), "S Feldtier [3]");

  // A word without an entry shows nothing; old clues are cleared.
  puzzle.cursorRow = 3;
  // On the middle letter of SEE: the word across has no entry, and the blank above leaves no word
  // down.
  puzzle.cursorColumn = 2;
  ShowClues(editor);
  for (int line = 20; line <= 25; ++line) EXPECT_EQ(Panel(line), "") << line;
}

TEST_F(EditorScreen, ClueOnTheLastScreenLineLeavesColumn80Free) {
  Type(1, 1, {"A", "B"});
  // At 16 characters a line the text breaks after "drei" and after "vierfuenfsechs"; the 16-letter
  // word then fills the third line, and what follows finds no room in the three clue lines.
  puzzle.down.push_back({"AB", "eins zwei drei vierfuenfsechs abcdefghijklmnop qrstu"});
  ShowClues(editor);
  EXPECT_EQ(Panel(23), "S eins zwei drei");
  EXPECT_EQ(Panel(24), "  vierfuenfsechs");
  EXPECT_EQ(Panel(25), "  abcdefghijklmno");  // 16 characters cut to 15
  EXPECT_EQ(Cells(25, 80, 80), " ");
  EXPECT_EQ(Cells(1, 1, 1), " ");  // nothing scrolled
}

}  // namespace
}  // namespace editor
