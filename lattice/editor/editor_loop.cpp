/*
 * Runs an editing session. RunEditor sets up an empty puzzle, draws the screen and settles whether
 * a recovered puzzle or the configured file is to be loaded; EditorLoop then handles one key per
 * pass until the user leaves. Cursor keys go to CursorKey, the rest to RunCommand or
 * UndoLastChange between the two calls of the undo history. These functions return a code that may
 * differ from the one typed, and that returned code decides whether the extent is counted again
 * and the whole screen redrawn.
 */
#include "lattice/editor/editor_loop.h"

#include <algorithm>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/arrow_puzzle_command.h"
#include "lattice/editor/definitions.h"
#include "lattice/editor/edit_commands.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/best_word_command.h"
#include "lattice/editor/complete_fill_command.h"
#include "lattice/editor/extension_command.h"
#include "lattice/editor/fill_commands.h"
#include "lattice/editor/grid_check_command.h"
#include "lattice/editor/grid_files.h"
#include "lattice/editor/print_command.h"
#include "lattice/editor/recovery.h"
#include "lattice/editor/undo_history.h"
#include "lattice/words/pattern_search.h"
#include "lattice/words/word_list_menu.h"
#include "lattice/words/word_set_menu.h"

namespace editor {
namespace {

constexpr int kHelpScreen = 68;
constexpr int kLockedRefusal = 165;
constexpr int kDirectionChoiceKeyLetter = 6;

// Command codes: the control keys Ctrl-A (1) to Ctrl-Z (26), Esc 27.
namespace cmd {
constexpr int kRedraw = 0;
constexpr int kAbbreviations = 1;
constexpr int kDefinitionSearch = 2;
constexpr int kReplaceCharacter = 3;
constexpr int kImportText = 4;
constexpr int kDefinitions = 5;
constexpr int kPrint = 6;
constexpr int kSolution = 7;
constexpr int kNextHelpPage = 8;
constexpr int kTranspose = 9;
constexpr int kLineDown = 10;
constexpr int kExtend = 11;
constexpr int kLoad = 12;
constexpr int kNewLine = 13;
constexpr int kTopRow = 14;
constexpr int kStatistics = 15;
constexpr int kCheck = 16;
constexpr int kFillWithBlocks = 17;
constexpr int kNewGrid = 18;
constexpr int kSave = 19;
constexpr int kCopyBlock = 20;
constexpr int kDefinedWords = 21;
constexpr int kBestWord = 22;
constexpr int kWordSearch = 23;
constexpr int kFillWithoutBlocks = 24;
constexpr int kWideView = 25;
constexpr int kInsertOrDelete = 26;
constexpr int kLeave = 27;
constexpr int kFirstCharacter = 32;
// F2 and F3, outside the range of typed characters.
constexpr int kCompleteFill = 0x100 + platform::scan::F2;
constexpr int kArrowPuzzle = 0x100 + platform::scan::F3;
// F4 and F5, likewise.
constexpr int kNextClue = 0x100 + platform::scan::F4;
constexpr int kUndo = 0x100 + platform::scan::F5;
// Tells the loop that nothing is left to do. A typed question mark has the same code, which does
// not matter: the loop looks for this value only after the command has run, and none of its
// follow-up steps match it.
constexpr int kNothing = '?';
}  // namespace cmd

bool IsOneOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Commands a locked puzzle refuses.
bool RefusedWhileLocked(int code) {
  // Import is missing here because ImportTextRegion has its own rules for a locked puzzle.
  return IsOneOf(code, {cmd::kReplaceCharacter, cmd::kDefinitions, cmd::kPrint, cmd::kTranspose,
                        cmd::kExtend, cmd::kCheck, cmd::kCopyBlock, cmd::kDefinedWords,
                        cmd::kBestWord, cmd::kFillWithoutBlocks, cmd::kInsertOrDelete,
                        cmd::kCompleteFill, cmd::kArrowPuzzle, cmd::kNextClue});
}

// The fill and check commands, which show the puzzle size while they run.
bool MarksPuzzleSize(int code) {
  return IsOneOf(code, {cmd::kExtend, cmd::kCheck, cmd::kFillWithBlocks, cmd::kBestWord,
                        cmd::kFillWithoutBlocks, cmd::kCompleteFill, cmd::kArrowPuzzle});
}

bool MayChangeGrid(int code) {
  // Typed characters and loads are not listed: TypeCharacter marks the extent stale itself, and
  // ViewLoadedGrid has it counted at once.
  return IsOneOf(code, {cmd::kReplaceCharacter, cmd::kImportText, cmd::kSolution, cmd::kTranspose,
                        cmd::kExtend, cmd::kFillWithBlocks, cmd::kNewGrid, cmd::kCopyBlock,
                        cmd::kBestWord, cmd::kFillWithoutBlocks, cmd::kInsertOrDelete,
                        cmd::kCompleteFill, cmd::kArrowPuzzle});
}

// Commands after which the whole screen is drawn again.
bool RedrawsAll(int code) {
  // Asked with the code RunCommand returned. Statistics without a word list and a new grid the
  // user declined come back as kNothing, so the screen is left as it is.
  return IsOneOf(code, {cmd::kAbbreviations, cmd::kDefinitionSearch, cmd::kStatistics,
                        cmd::kNewGrid, cmd::kWordSearch});
}

void ShowHelpScreen(Editor& e) {
  console::Console& c = e.console();
  c.screen.ClearScreen();
  // Blanked first, so that a letter left from an earlier question cannot pass for an abort of this
  // message and skip the pause.
  c.lastLetter = ' ';
  console::ShowMessage(c, kHelpScreen);
  if (c.lastLetter != c.abortLetter) console::PressKeyPause(c);
}

void PullCursorIntoWindow(EditorState& s) {
  // topRow is the number of rows hidden above the window, so the visible rows are topRow + 1 to
  // topRow + 25. With topRow 25, a cursor in row 3 goes to row 26.
  s.cursorRow = std::clamp(s.cursorRow, s.topRow + 1, s.topRow + kVisibleRows);
}

void ShowRows(Editor& e, int topRow) {
  if (e.puzzle.topRow == topRow) return;
  e.puzzle.topRow = topRow;
  PullCursorIntoWindow(e.puzzle);
  RedrawGrid(e);
  ShowTopRow(e);
}

void CursorDown(EditorState& s) {
  // Wraps inside the window and does not scroll: with topRow 25, row 50 is followed by row 26.
  s.cursorRow = s.cursorRow < s.topRow + kVisibleRows ? s.cursorRow + 1 : s.topRow + 1;
}

// An extended key; F1 gives a full redraw (0), every other key nothing more.
int CursorKey(Editor& e, unsigned char scanCode) {
  EditorState& s = e.puzzle;
  const int top = s.topRow;
  switch (scanCode) {
    case platform::scan::F1:
      ShowHelpScreen(e);
      return cmd::kRedraw;
    case platform::scan::Home:
      s.cursorColumn = 1;
      s.cursorRow = top + 1;
      break;
    case platform::scan::Up:
      s.cursorRow = s.cursorRow > top + 1 ? s.cursorRow - 1 : top + kVisibleRows;
      break;
    case platform::scan::PgUp:
      ShowRows(e, 0);
      break;
    case platform::scan::Left:
      s.cursorColumn = s.cursorColumn < 2 ? s.columnLimit : s.cursorColumn - 1;
      break;
    case platform::scan::Right:
      s.cursorColumn = s.cursorColumn < s.columnLimit ? s.cursorColumn + 1 : 1;
      break;
    case platform::scan::End:
      s.cursorColumn = s.columnLimit;
      s.cursorRow = top + kVisibleRows;
      break;
    case platform::scan::Down:
      CursorDown(s);
      break;
    case platform::scan::PgDn:
      // 50 - 25 = 25 hidden rows, which shows the lower half, rows 26 to 50.
      ShowRows(e, kGridRows - kVisibleRows);
      break;
    default:
      console::Beep(e.console());
      break;
  }
  return cmd::kNothing;
}

// The grid cell under a left click, if the click was on the grid window.
bool ClickedCell(const Editor& e, int* x, int* y) {
  const console::Console& c = e.app.console;
  const EditorState& s = e.puzzle;
  if (c.clickColumn < 1 || c.clickRow < 1 || c.clickRow > kVisibleRows) return false;
  // A cell is two screen columns wide in the wide view: columns 5 and 6 both give (5 + 1) / 2 = (6
  // + 1) / 2 = 3.
  const int column = s.wideView ? (c.clickColumn + 1) / 2 : c.clickColumn;
  if (column > s.columnLimit || c.clickColumn > kGridColumns) return false;
  *x = column;
  *y = c.clickRow + s.topRow;
  return true;
}

// A typed character goes into the cursor cell; a locked puzzle takes only
// letters and blanks, and only into cells that hold one.
void TypeCharacter(Editor& e, unsigned char ch) {
  EditorState& s = e.puzzle;
  PlaceCursor(e);
  const unsigned char present = s.working.At(s.cursorColumn, s.cursorRow);
  if (s.locked && !(s.IsLetterOrBlank(ch) && s.IsLetterOrBlank(present))) {
    // A refused character is replaced by the cell's own content, so the shared lines below write
    // back what was there and the cursor still steps on.
    ch = present;
    console::Beep(e.console());
  } else {
    s.MarkExtentStale();
  }
  PutCell(e, s.cursorColumn, s.cursorRow, ch);
  s.working.Set(s.cursorColumn, s.cursorRow, ch);
  s.modified = true;
  // At the column limit the cursor stays, and the next character typed overwrites this cell.
  if (s.cursorColumn < s.columnLimit) ++s.cursorColumn;
}

// False when there is no usable word list (said in the box).
bool ShowWordListStatistics(Editor& e) {
  if (const int message = e.app.wordList.Ready(); message != 0) {
    ShowNotice(e, message);
    return false;
  }
  e.console().screen.ClearScreen();
  words::ShowStatistics(e.app.wordStore, e.app.wordList);
  return true;
}

// A narrow grid just loaded shows in the wide view.
void ViewLoadedGrid(Editor& e) {
  EditorState& s = e.puzzle;
  UpdateExtent(s);
  // SwitchWideView toggles, so it may be called only while the wide view is off; otherwise a
  // narrow grid would be switched back to the normal one.
  if (!s.wideView && s.usedColumns <= kWideColumnLimit) SwitchWideView(e);
}

void Load(Editor& e) {
  e.app.wordStore.noMatchCache.Clear();
  LoadPuzzle(e);
  // Cleared whether or not a puzzle was loaded: while it is set, the loop reads no key and would
  // start the load again on each pass.
  e.puzzle.autoLoad = false;
  ViewLoadedGrid(e);
}

// Ctrl-R: an empty grid without a file name; the configured edit file is
// forgotten too. False when the user keeps the puzzle.
bool NewGrid(Editor& e) {
  // Asked before anything is cleared, so that a No leaves puzzle, file name and settings as they
  // were.
  if (!ConfirmDiscard(e)) return false;
  ClearPuzzle(e);
  e.puzzle.fileName.clear();
  ShowFileName(e);
  e.app.settings.editFile.clear();
  e.app.settings.configChanged = true;
  return true;
}

// Carries out a plain key; returns the code the loop goes on with, and
// sets `leave` when the user leaves the editor.
int RunCommand(Editor& e, int code, bool* leave) {
  EditorState& s = e.puzzle;
  words::WordStore& store = e.app.wordStore;
  switch (code) {
    case cmd::kAbbreviations: words::ShowAbbreviations(store); break;
    case cmd::kDefinitionSearch: words::PatternSearch(store, words::SearchMode::kDefinition); break;
    case cmd::kReplaceCharacter: ReplaceCharacter(e); break;
    case cmd::kImportText: ImportTextRegion(e); break;
    case cmd::kDefinitions: EditDefinitions(e); break;
    case cmd::kSolution: RevealSolution(e); break;
    case cmd::kNextHelpPage:
      // The page is a digit character that runs from 1 to 5 and then starts again at 1.
      s.helpPage = s.helpPage >= '5' ? '1' : static_cast<char>(s.helpPage + 1);
      ShowSidePanel(e);
      break;
    case cmd::kTranspose: TransposeGrid(e); break;
    case cmd::kLineDown: CursorDown(s); break;
    case cmd::kLoad: Load(e); break;
    case cmd::kNewLine: {
      int x = 0;
      int y = 0;
      // Enter and a mouse click share this code. A click on a grid cell puts the cursor there;
      // without one the cursor goes to the start of the next row.
      if (ClickedCell(e, &x, &y)) {
        s.cursorColumn = x;
        s.cursorRow = y;
      } else {
        CursorDown(s);
        s.cursorColumn = 1;
      }
      break;
    }
    case cmd::kTopRow: ChooseTopRow(e); break;
    case cmd::kStatistics:
      if (!ShowWordListStatistics(e)) return cmd::kNothing;
      break;
    case cmd::kNewGrid:
      if (!NewGrid(e)) return cmd::kNothing;
      break;
    case cmd::kSave: SavePuzzle(e); break;
    case cmd::kCopyBlock: CopyOrMoveBlock(e); break;
    case cmd::kDefinedWords: ShowDefinedWords(e); break;
    case cmd::kWordSearch: words::PatternSearch(store, words::SearchMode::kWord); break;
    case cmd::kWideView: SwitchWideView(e); break;
    case cmd::kInsertOrDelete: InsertOrDelete(e); break;
    case cmd::kPrint: PrintPuzzle(e); break;
    case cmd::kFillWithBlocks: RunAutomaticFill(e, true); break;
    case cmd::kFillWithoutBlocks: RunAutomaticFill(e, false); break;
    case cmd::kCheck: CheckGrid(e, false); break;
    case cmd::kCompleteFill: RunCompleteFillCommand(e); break;
    case cmd::kArrowPuzzle: MakeArrowPuzzleInGrid(e); break;
    case cmd::kNextClue: EditNextDefinition(e); break;
    case cmd::kBestWord: InsertBestWord(e); break;
    case cmd::kExtend: ExtendFromWordFiles(e); break;
    case cmd::kLeave:
      // A No returns kNothing with `leave` still false, and the loop goes on.
      if (!ConfirmDiscard(e)) return cmd::kNothing;
      *leave = true;
      break;
    default:
      // Codes from 32 up are typed into the grid and 28 to 31 beep. Code 0 passes both tests and
      // is returned unchanged, which makes the loop redraw the screen.
      if (code >= cmd::kFirstCharacter) {
        TypeCharacter(e, static_cast<unsigned char>(code));
      } else if (code > cmd::kLeave) {
        console::Beep(e.console());
        return cmd::kNothing;
      }
      break;
  }
  return code;
}

// F5: the puzzle as it was before the last change.
int UndoLastChange(Editor& e, UndoHistory& history) {
  if (history.Undo(e.puzzle)) return cmd::kRedraw;
  console::Beep(e.console());
  return cmd::kNothing;
}

void RedrawScreen(Editor& e) {
  e.console().screen.ClearScreen();
  ShowSidePanel(e);
  RedrawGrid(e);
  ShowTopRow(e);
}

}  // namespace

void RunEditor(lattice::LatticeState& app) {
  console::Console& c = app.console;
  // The puzzle lives in this function, and Editor holds only a reference to it, so `e` must not be
  // kept beyond the session.
  EditorState puzzle(app.letters);
  app.fillSettings = {};
  // Has to follow the reset in the line above, which would wipe the choice.
  app.fillSettings.directionChoice = console::KeyLetter(c, kDirectionChoiceKeyLetter);
  Editor e{app, puzzle};
  ClearGrid(puzzle);
  app.wordStore.noMatchCache.Clear();
  c.screen.ClearScreen();
  ShowSidePanel(e);
  RedrawGrid(e);
  const bool recovered = OfferRecoveryPairs(e);
  if (recovered) ViewLoadedGrid(e);
  // A recovered puzzle must not be replaced by the configured file, and keys already waiting take
  // precedence over loading it.
  puzzle.autoLoad = !recovered && c.typeahead.empty() && !app.settings.editFile.empty();
  EditorLoop(e);
}

void EditorLoop(Editor& e) {
  console::Console& c = e.console();
  EditorState& puzzle = e.puzzle;
  UndoHistory history;
  // Not used by name: what counts is its lifetime, which spans the whole loop and ends with this
  // function.
  const RecoveryOnSessionEnd recovery(e);
  bool leave = false;
  while (!leave) {
    ShowClues(e);
    ShowCursorPosition(e);
    PlaceCursor(e);
    // Stands when autoLoad is set: no key is read then, and this pass runs the load as if Ctrl-L
    // had been typed.
    int code = cmd::kLoad;
    bool extended = false;
    if (!puzzle.autoLoad) {
      code = console::ReadCommandKey(c, false);
      extended = c.extended;
    }
    // These function keys are commands, not cursor movements. Moving them above 0x100 and clearing
    // `extended` takes them past CursorKey, so that the locked check and the undo history apply to
    // them too.
    if (extended && (code == platform::scan::F2 || code == platform::scan::F3)) {
      code = code == platform::scan::F2 ? cmd::kCompleteFill : cmd::kArrowPuzzle;
      extended = false;
    }
    if (extended && (code == platform::scan::F4 || code == platform::scan::F5)) {
      code = code == platform::scan::F4 ? cmd::kNextClue : cmd::kUndo;
      extended = false;
    }
    if (extended) {
      code = CursorKey(e, static_cast<unsigned char>(code));
    } else {
      if (puzzle.locked && RefusedWhileLocked(code)) {
        ShowNotice(e, kLockedRefusal);
        // The refused command is exchanged before the size marking and RunCommand see it; what
        // runs instead turns the side panel to its next page.
        code = cmd::kNextHelpPage;
      }
      // Kept in a variable because `code` may change while the command runs, and the busy state
      // must be taken back in any case.
      const bool marking = MarksPuzzleSize(code);
      if (marking) {
        puzzle.busy = true;
        RedrawGrid(e);
      }
      history.Before(puzzle);
      // Undo must be caught here: RunCommand has no case for it and, its code being above 32,
      // would type it as a character.
      code = code == cmd::kUndo ? UndoLastChange(e, history) : RunCommand(e, code, &leave);
      // A new grid counts here only if it was really made, since a declined one has become
      // kNothing.
      history.After(puzzle, IsOneOf(code, {cmd::kLoad, cmd::kNewGrid}));
      if (marking) {
        puzzle.busy = false;
        RedrawGrid(e);
      }
      if (MayChangeGrid(code)) puzzle.MarkExtentStale();
      // A negative column count means that the extent is stale, whether marked just above or by a
      // typed character; it is counted and shown once per command.
      if (puzzle.usedColumns < 0) {
        UpdateExtent(puzzle);
        ShowExtent(e);
      }
      if (RedrawsAll(code)) code = cmd::kRedraw;
    }
    if (code == cmd::kRedraw && !leave) RedrawScreen(e);
  }
}

}  // namespace editor
