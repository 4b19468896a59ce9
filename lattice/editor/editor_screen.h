#pragma once
// The editor's screen: the grid window (columns 1-60), the separator in
// column 61, the side panel (columns 63-80) and the framed message box over
// the grid window through which every command talks to the user.
#include <string>
#include <string_view>

#include "lattice/editor/editor_context.h"

namespace editor {

// The message box: a double frame from line 12 down over columns 1-58, text
// lines of 54 columns from column 3.
inline constexpr int kBoxTopLine = 12;
inline constexpr int kBoxTextColumn = 3;
inline constexpr int kBoxWidth = 54;
inline constexpr int kBoxMaxLines = 12;  // the bottom frame on screen line 25
inline constexpr std::size_t kBoxTextCapacity = 255;

// Grid window.
void DrawRow(Editor& e, int line);  // one screen line, marked area while busy
void RedrawGrid(Editor& e);         // lines 1..25 and separator; messageLines = 0
// A character at the screen place of cell (x, y) if visible; the grid stays.
void PutCell(Editor& e, int x, int y, unsigned char ch);
// The screen cursor on the cursor cell.
void PlaceCursor(Editor& e);

// Side panel figures.
void ShowCursorPosition(Editor& e);  // line 1
void ShowExtent(Editor& e);          // line 2
void ShowTopRow(Editor& e);          // line 3
void ShowFreeMemory(Editor& e);      // line 4
void ShowFileName(Editor& e);        // line 6
void ShowSidePanel(Editor& e);       // lines 2, 4, 6, 8 and the key help page
void ShowClues(Editor& e);           // lines 20-25: clues of the word at the cursor

// Message box (columns 1-58 from line 12 down).
void ShowBoxText(Editor& e, std::string_view text);  // cursor left after the text
void ShowBoxMessage(Editor& e, int n);
void CloseMessageBox(Editor& e);
// Message n in the box, a beep and a key; then the box is closed.
void ShowNotice(Editor& e, int n);
// Edits `text` in the box from the screen cursor (after a prompt shown with
// ShowBoxText); flags as the line editor's: the maximum length, plus
// console::kEditExisting to start from the text given.
void EditInMessageBox(Editor& e, std::string& text, int flags);

// True at once when nothing changed; otherwise asks message 76.
bool ConfirmDiscard(Editor& e);

// OrderEntries, and message 85 (beep and wait) when entries were dropped.
void OrderEntriesAndReport(Editor& e);
// ClearGrid and the panel figures it changes.
void ClearPuzzle(Editor& e);

}  // namespace editor
