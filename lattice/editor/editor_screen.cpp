/*
 * Paints the editor's grid window and side panel from the state held in Editor. DrawRow builds one
 * screen line as text and RedrawGrid repeats it for the whole window, while PutCell and
 * PlaceCursor reach single places through one shared mapping from cell to screen. The panel
 * functions rewrite their own lines from the current state, so a caller changes the state first
 * and then calls the ones concerned. Apart from ClearPuzzle, nothing here alters the puzzle's
 * cells.
 */
#include "lattice/editor/editor_screen.h"

#include <algorithm>
#include <cstdio>

#include "common/console/messages.h"
#include "lattice/puzzle/split_lines.h"

namespace editor {
namespace {

constexpr int kPanelColumn = 63;
constexpr int kPanelWidth = 18;
constexpr int kSeparatorColumn = 61;
constexpr unsigned char kSeparator = 179;
constexpr int kIntensityBit = 8;

constexpr int kCursorPositionLabel = 49;
constexpr int kExtentLabel = 48;
constexpr int kTopRowLabel = 47;
constexpr int kFreeMemoryLabel = 46;
constexpr int kKeyHelpHeading = 174;
constexpr int kFirstKeyHelpPage = 91;

constexpr int kFileNameLine = 6;
constexpr int kKeyHelpHeadingLine = 8;
constexpr int kKeyHelpFirstLine = 9;
constexpr int kKeyHelpLastLine = 19;
constexpr int kAcrossClueLine = 20;
constexpr int kDownClueLine = 23;
constexpr int kClueWidth = 16;
constexpr int kAcrossKeyLetter = 3;
constexpr int kDownKeyLetter = 4;

// Pads on the left to at least `width`. ShowFigure does not clear the rest of its line, so this
// padding is what covers an older, longer figure: 7 after 12 is written as " 7".
std::string Figure(long value, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%*ld", width, value);
  return text;
}

// A panel line from its label message on, written over what stood there.
void ShowFigure(Editor& e, int line, int label, const std::string& figure) {
  console::Console& c = e.console();
  c.screen.GotoXY(kPanelColumn, line);
  console::ShowMessage(c, label);
  console::Write(c, figure);
}

// Callers write straight after this, relying on the cursor still being at the start of the cleared
// line.
void ClearPanelLine(Editor& e, int line) {
  e.console().screen.GotoXY(kPanelColumn, line);
  e.console().screen.ClearToEndOfLine();
}

int VisibleLine(const EditorState& s, int y) { return y - s.topRow; }

// The wide view puts a blank after each cell, so cell 5 stands in column 9 and cell 30 in column
// 59.
int ScreenColumn(const EditorState& s, int x) { return s.wideView ? 2 * x - 1 : x; }

// The clue of the word through the cursor in one direction, on three panel
// lines from `firstLine`.
void ShowClue(Editor& e, Direction d, int firstLine, int keyLetter) {
  console::Console& c = e.console();
  EditorState& s = e.puzzle;
  // Cleared before any return below, so a cell without a word or an entry leaves no stale clue.
  for (int line = firstLine; line < firstLine + 3; ++line) ClearPanelLine(e, line);

  int x = s.cursorColumn;
  int y = s.cursorRow;
  int position = 1;
  std::string word = WordAt(s, x, y, d);
  // The cursor may be inside a word, so walk back to its first letter, counting the steps. x and y
  // then name the starting cell, which FindEntry needs as well. In HAUS with the cursor on U, two
  // steps left make position 3.
  if (word.empty() && s.IsLetter(s.WordGrid().At(x, y))) {
    const int dx = d == Direction::kAcross ? 1 : 0;
    const int dy = 1 - dx;
    while (Grid::Inside(x - dx, y - dy) && s.IsLetter(s.WordGrid().At(x - dx, y - dy))) {
      x -= dx;
      y -= dy;
      ++position;
    }
    word = WordAt(s, x, y, d);
  }
  if (word.empty()) return;
  const ClueEntry* entry = FindEntry(s, d, x, y);
  if (entry == nullptr) return;

  const std::string length = std::to_string(entry->word.size());
  // At the word's start only the length shows, as [4]; further in the position follows it, as 4_3
  // for the third of four letters.
  const std::string label =
      position == 1 ? "[" + length + "]" : length + "_" + std::to_string(position);
  const std::vector<std::string> lines =
      puzzle::SplitLines(entry->definition + " " + label, kClueWidth, 4, false);
  for (std::size_t i = 0; i < 3 && i < lines.size(); ++i) {
    std::string text = lines[i];
    if (i > 0 && text.empty()) continue;
    const int line = firstLine + static_cast<int>(i);
    // Column 80 of the last screen line would scroll the screen.
    if (line == platform::kScreenRows && text.size() >= kClueWidth) text.resize(kClueWidth - 1);
    c.screen.GotoXY(kPanelColumn, line);
    const std::string prefix =
        i == 0 ? std::string(1, static_cast<char>(console::KeyLetter(c, keyLetter))) + " " : "  ";
    console::Write(c, prefix + text);
  }
}

}  // namespace

void DrawRow(Editor& e, int line) {
  console::Console& c = e.console();
  const EditorState& s = e.puzzle;
  const int y = line + s.topRow;
  std::string text;
  text.reserve(kGridColumns);
  if (Grid::Inside(1, y)) {
    if (s.wideView) {
      for (int x = 1; x <= s.columnLimit; ++x) {
        text.push_back(static_cast<char>(s.working.At(x, y)));
        text.push_back(' ');
      }
    } else {
      for (int x = 1; x <= kGridColumns; ++x) text.push_back(static_cast<char>(s.working.At(x, y)));
    }
  }
  // Exactly 60 characters go out whatever the row gave, so older contents are overwritten and a
  // row beyond the grid comes out blank.
  text.resize(kGridColumns, ' ');

  const int normal = c.colors.normal;
  c.screen.GotoXY(1, line);
  console::SetTextColor(c, normal);
  if (s.busy) {
    // The puzzle size stands out: what lies outside it is drawn with the
    // intensity inverted.
    const int outside = normal ^ kIntensityBit;
    std::size_t inside = 0;
    if (y <= e.app.wordList.rows) {
      // A negative count cast to size_t would become huge and mark the full row as inside.
      const int columns = std::max(e.app.wordList.columns, 0);
      inside = std::min<std::size_t>(text.size(), static_cast<std::size_t>(
                                                      s.wideView ? 2 * columns : columns));
    }
    console::Write(c, std::string_view(text).substr(0, inside));
    console::SetTextColor(c, outside);
    console::Write(c, std::string_view(text).substr(inside));
    console::SetTextColor(c, normal);
  } else {
    console::Write(c, text);
  }
  c.screen.GotoXY(kSeparatorColumn, line);
  c.screen.WriteChar(kSeparator);
}

void RedrawGrid(Editor& e) {
  for (int line = 1; line <= kVisibleRows; ++line) DrawRow(e, line);
  e.puzzle.messageLines = 0;
}

void PutCell(Editor& e, int x, int y, unsigned char ch) {
  const EditorState& s = e.puzzle;
  const int line = VisibleLine(s, y);
  // Without the column check, cell 31 in the wide view would land in column 61, on the separator.
  if (line < 1 || line > kVisibleRows || x < 1 || x > s.columnLimit) return;
  e.console().screen.GotoXY(ScreenColumn(s, x), line);
  e.console().screen.WriteChar(ch);
}

// Does no visibility check: cursorRow must lie within the 25 rows after topRow, and cursorColumn
// within the current view.
void PlaceCursor(Editor& e) {
  const EditorState& s = e.puzzle;
  e.console().screen.GotoXY(ScreenColumn(s, s.cursorColumn), VisibleLine(s, s.cursorRow));
}

void ShowCursorPosition(Editor& e) {
  ShowFigure(e, 1, kCursorPositionLabel,
             Figure(e.puzzle.cursorRow, 2) + "/" + Figure(e.puzzle.cursorColumn, 2));
}

void ShowExtent(Editor& e) {
  ShowFigure(e, 2, kExtentLabel,
             Figure(e.puzzle.usedRows, 2) + "/" + Figure(e.puzzle.usedColumns, 2));
}

void ShowTopRow(Editor& e) { ShowFigure(e, 3, kTopRowLabel, Figure(e.puzzle.topRow + 1, 2)); }

void ShowFreeMemory(Editor& e) {
  ShowFigure(e, 4, kFreeMemoryLabel, Figure(static_cast<long>(e.app.system.freeMemory), 7));
}

void ShowFileName(Editor& e) {
  ClearPanelLine(e, kFileNameLine);
  const std::string& name = e.puzzle.fileName;
  // Without a dot, find returns npos, the largest size_t, and the minimum falls back to the panel
  // width.
  console::Write(e.console(), name.substr(0, std::min<std::size_t>(name.find('.'), kPanelWidth)));
}

void ShowSidePanel(Editor& e) {
  console::Console& c = e.console();
  ShowExtent(e);
  ShowFreeMemory(e);
  ShowFileName(e);
  ClearPanelLine(e, kKeyHelpHeadingLine);
  console::ShowMessage(c, kKeyHelpHeading);
  // Pages differ in length: what a longer page left is cleared first.
  for (int line = kKeyHelpFirstLine; line <= kKeyHelpLastLine; ++line) ClearPanelLine(e, line);
  // messageText carries column, line and width as three raw bytes and is filled before the page
  // message is shown.
  c.messageText = std::string{static_cast<char>(kPanelColumn), static_cast<char>(kKeyHelpFirstLine),
                              static_cast<char>(kPanelWidth)};
  // helpPage is a digit character, so '3' gives message 91 - 1 + 3 = 93.
  console::ShowMessage(c, kFirstKeyHelpPage - 1 + (e.puzzle.helpPage - '0'));
}

void ShowClues(Editor& e) {
  ShowClue(e, Direction::kAcross, kAcrossClueLine, kAcrossKeyLetter);
  ShowClue(e, Direction::kDown, kDownClueLine, kDownKeyLetter);
}

// Clears the state before the figures are written, since ShowTopRow reads it. The grid window,
// extent and file name are not redrawn here; that is left to the caller.
void ClearPuzzle(Editor& e) {
  ClearGrid(e.puzzle);
  ShowFreeMemory(e);
  ShowTopRow(e);
}

}  // namespace editor
