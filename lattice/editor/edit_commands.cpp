#include "lattice/editor/edit_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/puzzle/grid_file_format.h"
#include "platform/files.h"

namespace editor {

namespace {

constexpr int kFileNameLength = 58;

// Key letters of the answers.
constexpr int kCopyLetter = 7;
constexpr int kMoveLetter = 8;
constexpr int kInsertLetter = 9;
constexpr int kDeleteLetter = 10;
constexpr int kColumnLetter = 11;
constexpr int kRowLetter = 12;

// The rectangle of a block or import: its size and the cells it starts at.
struct Block {
  int height = 0;
  int width = 0;
  int row = 0;     // destination row, or first file line
  int column = 0;  // destination column, or first file column
};

// Message `prompt` in the box and a number typed after it; true when
// low <= number <= high. Every other answer beeps.
bool AskNumber(Editor& e, int prompt, int low, int high, int& number) {
  ShowBoxMessage(e, prompt);
  number = console::ReadNumber(e.console());
  if (number >= low && number <= high) return true;
  console::Beep(e.console());
  return false;
}

// Height and width of a rectangle whose top left cell is (x, y), each
// keeping the rectangle inside the grid.
bool AskSize(Editor& e, int x, int y, Block& b) {
  return AskNumber(e, 148, 1, kGridRows - y + 1, b.height) &&
         AskNumber(e, 147, 1, kGridColumns - x + 1, b.width);
}

void PullCursorIntoWindow(EditorState& s) {
  s.cursorRow = std::clamp(s.cursorRow, s.topRow + 1, s.topRow + kVisibleRows);
}

template <typename Change>
void ForEveryCell(Change&& change) {
  for (int y = 1; y <= kGridRows; ++y)
    for (int x = 1; x <= kGridColumns; ++x) change(x, y);
}

}  // namespace

void ReplaceCharacter(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  ShowBoxMessage(e, 157);
  const unsigned char from = console::ReadAnswerLetter(c);
  ShowBoxMessage(e, 158);
  const unsigned char to = console::ReadAnswerLetter(c);
  // A control code (Enter, Esc) in a cell would break the lines of the
  // grid file: it is taken as a cancel.
  if (to < ' ') {
    console::Beep(c);
  } else if (from != to) {
    bool changed = false;
    ForEveryCell([&](int x, int y) {
      if (s.working.At(x, y) != from) return;
      s.working.Set(x, y, to);
      changed = true;
    });
    if (changed) {
      RedrawGrid(e);
      s.modified = true;
    }
  }
  CloseMessageBox(e);
}

void InsertOrDelete(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  ShowBoxMessage(e, 153);
  const unsigned char what = console::ReadAnswerLetter(c);
  const bool column = what == console::KeyLetter(c, kColumnLetter);
  const bool row = !column && what == console::KeyLetter(c, kRowLetter);
  unsigned char how = '?';
  if (column || row) {
    ShowBoxMessage(e, 152);
    how = console::ReadAnswerLetter(c);
  }
  const bool insert = how == console::KeyLetter(c, kInsertLetter);
  const bool remove = !insert && how == console::KeyLetter(c, kDeleteLetter);
  if (!insert && !remove) {
    CloseMessageBox(e);
    return;
  }
  Grid& g = s.working;
  if (row) {
    const int y0 = s.cursorRow;
    for (int x = 1; x <= kGridColumns; ++x) {
      if (remove) {
        for (int y = y0; y < kGridRows; ++y) g.Set(x, y, g.At(x, y + 1));
        g.Set(x, kGridRows, ' ');
      } else {
        for (int y = kGridRows; y > y0; --y) g.Set(x, y, g.At(x, y - 1));
        g.Set(x, y0, ' ');
      }
    }
  } else {
    const int x0 = s.cursorColumn;
    for (int y = 1; y <= kGridRows; ++y) {
      if (remove) {
        for (int x = x0; x < kGridColumns; ++x) g.Set(x, y, g.At(x + 1, y));
        g.Set(kGridColumns, y, ' ');
      } else {
        for (int x = kGridColumns; x > x0; --x) g.Set(x, y, g.At(x - 1, y));
        g.Set(x0, y, ' ');
      }
    }
  }
  RedrawGrid(e);
  s.modified = true;
  CloseMessageBox(e);
}

void TransposeGrid(Editor& e) {
  EditorState& s = e.puzzle;
  ShowBoxMessage(e, 151);
  if (console::AskYesNo(e.console())) {
    // The 50 x 50 square is mirrored at its diagonal; columns 51..60 stay.
    for (int y = 2; y <= kGridRows; ++y)
      for (int x = 1; x < y; ++x) {
        const unsigned char ch = s.working.At(x, y);
        s.working.Set(x, y, s.working.At(y, x));
        s.working.Set(y, x, ch);
      }
    std::swap(s.across, s.down);
    OrderEntriesAndReport(e);
    RedrawGrid(e);
    s.modified = true;
  }
  CloseMessageBox(e);
}

void CopyOrMoveBlock(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  ShowBoxMessage(e, 150);
  const unsigned char answer = console::ReadAnswerLetter(c);
  const bool copy = answer == console::KeyLetter(c, kCopyLetter);
  if (!copy && answer != console::KeyLetter(c, kMoveLetter)) {
    CloseMessageBox(e);
    return;
  }
  if (copy) {
    ShowBoxMessage(e, 149);
    console::BeepAndWait(c);
  }
  // The source block starts at the cursor; it must lie inside the grid as
  // the destination must.
  const int x0 = s.cursorColumn;
  const int y0 = s.cursorRow;
  Block b;
  if (!AskSize(e, x0, y0, b) || !AskNumber(e, 146, 1, kGridRows - b.height + 1, b.row) ||
      !AskNumber(e, 145, 1, kGridColumns - b.width + 1, b.column)) {
    CloseMessageBox(e);
    return;
  }
  if (copy) {
    auto inDestination = [&](int x, int y) {
      return x >= b.column && x < b.column + b.width && y >= b.row && y < b.row + b.height;
    };
    const int x1 = x0 + b.width - 1;
    const int y1 = y0 + b.height - 1;
    if (inDestination(x0, y0) || inDestination(x1, y0) || inDestination(x0, y1) ||
        inDestination(x1, y1)) {
      console::Beep(c);
      CloseMessageBox(e);
      return;
    }
  }
  const Grid source = s.working;
  if (!copy)
    for (int i = 0; i < b.height; ++i)
      for (int j = 0; j < b.width; ++j) s.working.Set(x0 + j, y0 + i, ' ');
  for (int i = 0; i < b.height; ++i)
    for (int j = 0; j < b.width; ++j)
      s.working.Set(b.column + j, b.row + i, source.At(x0 + j, y0 + i));
  RedrawGrid(e);
  s.modified = true;
  CloseMessageBox(e);
}

namespace {

// The grid file names on disk over the grid window, then message 87 and a
// name; empty when the user gave none. The name gets the grid extension.
std::string AskGridFileName(Editor& e) {
  console::Console& c = e.console();
  c.screen.GotoXY(1, 1);
  console::ListFiles(c, e.app.files,
                     console::listing::kNoExtensions + console::listing::kListAndFill, kGridColumns,
                     puzzle::SetExtension("", 'L'), {1, 1});
  ShowBoxMessage(e, 87);
  std::string name;
  EditInMessageBox(e, name, kFileNameLength);
  return name.empty() ? name : puzzle::SetExtension(name, 'L');
}

// Whether the definitions file beside a grid file starts with a scramble
// key: its grid letters are scrambled then.
bool IsScrambled(Editor& e, const std::string& gridName) {
  int error = 0;
  std::unique_ptr<platform::InputFile> file =
      e.app.files.OpenRead(puzzle::SetExtension(gridName, 'D'), &error);
  if (!file) return false;
  platform::LineReader reader(*file);
  std::string line;
  const bool scrambled = reader.ReadLine(line) && puzzle::IsScrambleKeyLine(line);
  file->Close();
  return scrambled;
}

}  // namespace

void ImportTextRegion(Editor& e) {
  EditorState& s = e.puzzle;
  console::Console& c = e.console();
  std::string name;
  std::unique_ptr<platform::InputFile> file;
  while (!file) {
    name = AskGridFileName(e);
    if (name.empty()) {
      CloseMessageBox(e);
      RedrawGrid(e);
      return;
    }
    int error = 0;
    file = e.app.files.OpenRead(name, &error);
    if (!file) {
      console::Beep(c);
      CloseMessageBox(e);
    }
  }
  RedrawGrid(e);

  // Destination cell (x, y); the block's row and column are the first file
  // line and column taken.
  int x = 1;
  int y = 1;
  Block b{kGridRows, kGridColumns, 1, 1};
  if (!s.locked) {
    x = s.cursorColumn;
    y = s.cursorRow;
    if (!AskSize(e, x, y, b) || !AskNumber(e, 146, 1, kGridRows, b.row) ||
        !AskNumber(e, 145, 1, kGridColumns, b.column)) {
      file->Close();
      CloseMessageBox(e);
      return;
    }
  } else {
    if (IsScrambled(e, name)) {
      file->Close();
      ShowBoxMessage(e, 173);
      console::BeepAndWait(c);
      CloseMessageBox(e);
      return;
    }
    ForEveryCell([&](int cx, int cy) {
      if (s.IsLetter(s.working.At(cx, cy))) s.working.Set(cx, cy, ' ');
    });
  }

  // A locked puzzle only takes letters and blanks into its open cells: its
  // blocks stay as they are.
  platform::LineReader reader(*file);
  std::string line;
  for (int number = 1; number < b.row + b.height && reader.ReadLine(line, kGridColumns); ++number) {
    if (number < b.row) continue;
    line.resize(kGridColumns, ' ');
    const int cy = y + number - b.row;
    for (int position = b.column; position < b.column + b.width; ++position) {
      const int cx = x + position - b.column;
      const auto ch = static_cast<unsigned char>(line[static_cast<std::size_t>(position - 1)]);
      if (s.locked && (s.working.At(cx, cy) != ' ' || !s.IsLetterOrBlank(ch))) continue;
      s.working.Set(cx, cy, ch);
      s.modified = true;
    }
  }
  RedrawGrid(e);
  file->Close();
  CloseMessageBox(e);
}

void ChooseTopRow(Editor& e) {
  EditorState& s = e.puzzle;
  int n = 0;
  do {
    ShowBoxMessage(e, 47);
    n = console::ReadNumber(e.console());
  } while (n < 1 || n > kGridRows - kVisibleRows + 1);
  s.topRow = n - 1;
  PullCursorIntoWindow(s);
  RedrawGrid(e);
  ShowTopRow(e);
  CloseMessageBox(e);
}

void SwitchWideView(Editor& e) {
  EditorState& s = e.puzzle;
  s.wideView = !s.wideView;
  s.columnLimit = s.wideView ? kWideColumnLimit : kGridColumns;
  s.cursorColumn = std::min(s.cursorColumn, s.columnLimit);
  RedrawGrid(e);
}

}  // namespace editor
