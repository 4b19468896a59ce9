/*
 * Draws a framed text box over the grid and runs the questions, notices and input that use it.
 * Text is wrapped, written padded to full width, and framed again only when the line count
 * changes. The shared state is puzzle.messageLines: zero means no box, and another value tells
 * which grid rows closing or shrinking must redraw. ShowBoxText leaves the cursor behind the text
 * and EditInMessageBox starts its input there, so a prompt has to be shown first.
 */
#include "lattice/editor/editor_screen.h"

#include <algorithm>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"

namespace editor {
namespace {

constexpr int kDiscardQuestion = 76;
constexpr int kEntriesDropped = 85;

constexpr unsigned char kHorizontal = 205;

// Box lines of at most 54 columns: broken after the last ' ', '-' or ':'
// within the width, else hyphenated at the width.
std::vector<std::string> BoxLines(std::string_view text) {
  // Empty text becomes one space, so at least one line results and ShowBoxText can use
  // lines.back().
  std::string rest(text.empty() ? std::string_view(" ") : text.substr(0, kBoxTextCapacity));
  std::vector<std::string> lines;
  const std::size_t width = kBoxWidth;
  while (rest.size() > width) {
    std::size_t cut = rest.find_last_of(" -:", width - 1);
    if (cut == std::string::npos) {
      // The hyphen takes the last column, so 120 unbroken characters give pieces of 53, 53 and 14.
      lines.push_back(rest.substr(0, width - 1) + "-");
      rest.erase(0, width - 1);
    } else {
      lines.push_back(rest.substr(0, cut + 1));
      rest.erase(0, cut + 1);
    }
  }
  lines.push_back(rest);
  if (lines.size() > static_cast<std::size_t>(kBoxMaxLines)) lines.resize(kBoxMaxLines);
  return lines;
}

// The frame of a box of n text lines; the grid lines below it that a larger
// box covered come back.
void ResizeBox(Editor& e, int lines) {
  console::Console& c = e.console();
  const int oldLines = e.puzzle.messageLines;
  const std::string bar(kBoxWidth + 2, static_cast<char>(kHorizontal));
  c.screen.GotoXY(1, kBoxTopLine);
  console::Write(c, "\xC9" + bar + "\xBB");
  for (int i = 1; i <= lines; ++i) {
    c.screen.GotoXY(1, kBoxTopLine + i);
    console::Write(c, "\xBA ");
    c.screen.GotoXY(kBoxTextColumn + kBoxWidth, kBoxTopLine + i);
    console::Write(c, " \xBA");
  }
  c.screen.GotoXY(1, kBoxTopLine + lines + 1);
  console::Write(c, "\xC8" + bar + "\xBC");
  // Going from 3 lines to 1 with the top at 12 moves the bottom frame from 16 to 14, so rows 15
  // and 16 are redrawn.
  if (oldLines > lines)
    for (int line = kBoxTopLine + lines + 2; line <= kBoxTopLine + oldLines + 1; ++line)
      DrawRow(e, line);
  e.puzzle.messageLines = lines;
}

}  // namespace

void ShowBoxText(Editor& e, std::string_view text) {
  console::Console& c = e.console();
  const std::vector<std::string> lines = BoxLines(text);
  console::SetTextColor(c, c.colors.normal);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    c.screen.GotoXY(kBoxTextColumn, kBoxTopLine + 1 + static_cast<int>(i));
    std::string line = lines[i];
    // Padding wipes what a longer earlier text left in this row.
    line.resize(kBoxWidth, ' ');
    console::Write(c, line);
  }
  const int count = static_cast<int>(lines.size());
  if (count != e.puzzle.messageLines) ResizeBox(e, count);
  // This comes last because ResizeBox moves the cursor; the column uses the unpadded length.
  c.screen.GotoXY(kBoxTextColumn + static_cast<int>(lines.back().size()), kBoxTopLine + count);
}

// When the fetch fails, the box stays as it was.
void ShowBoxMessage(Editor& e, int n) {
  if (console::FetchMessage(e.console(), n)) ShowBoxText(e, e.console().messageText);
}

void ShowNotice(Editor& e, int n) {
  ShowBoxMessage(e, n);
  console::BeepAndReadKey(e.console());
  CloseMessageBox(e);
}

void CloseMessageBox(Editor& e) {
  if (e.puzzle.messageLines == 0) return;
  for (int line = kBoxTopLine; line <= kBoxTopLine + e.puzzle.messageLines + 1; ++line)
    DrawRow(e, line);
  e.puzzle.messageLines = 0;
}

void EditInMessageBox(Editor& e, std::string& text, int flags) {
  console::Console& c = e.console();
  platform::Screen& screen = c.screen;
  const int limit = std::max(flags & 0xFF, 1);
  const int startColumn = std::clamp(screen.CursorColumn(), kBoxTextColumn,
                                     kBoxTextColumn + kBoxWidth - 1);
  const int startLine = std::max(screen.CursorRow(), kBoxTopLine + 1);
  // Room for every character and for the cursor behind the last one, so
  // that the input never wraps onto the frame.
  const int before = (startLine - kBoxTopLine - 1) * kBoxWidth + (startColumn - kBoxTextColumn);
  // With an 11-column prompt and a limit of 120, 131 / 54 + 1 gives 3 lines.
  const int lines = std::min((before + limit) / kBoxWidth + 1, kBoxMaxLines);
  if (lines > e.puzzle.messageLines) {
    // ResizeBox draws just the frame, so the grid letters under the added lines are blanked here.
    for (int line = e.puzzle.messageLines + 1; line <= lines; ++line) {
      screen.GotoXY(kBoxTextColumn, kBoxTopLine + line);
      console::Write(c, std::string(kBoxWidth, ' '));
    }
    ResizeBox(e, lines);
  }
  // The window makes input wrap at the text columns; it must be reset afterwards, or later drawing
  // would stay confined to it.
  screen.SetWindow(kBoxTextColumn, kBoxTopLine + 1, kBoxTextColumn + kBoxWidth - 1,
                   platform::kScreenRows);
  screen.GotoXY(startColumn, startLine);
  const bool keep = (flags & console::kEditExisting) != 0;
  text = console::ReadLine(c, limit, keep ? std::string_view(text) : std::string_view());
  screen.ResetWindow();
}

bool ConfirmDiscard(Editor& e) {
  // The flag is only read here, so a caller that goes on after a yes still has it set.
  if (!e.puzzle.modified) return true;
  ShowBoxMessage(e, kDiscardQuestion);
  const bool yes = console::AskYesNo(e.console());
  CloseMessageBox(e);
  return yes;
}

void OrderEntriesAndReport(Editor& e) {
  // The entries are put in order even when nothing is dropped and no box appears.
  if (OrderEntries(e.puzzle) == 0) return;
  ShowBoxMessage(e, kEntriesDropped);
  console::BeepAndWait(e.console());
  CloseMessageBox(e);
}

}  // namespace editor
