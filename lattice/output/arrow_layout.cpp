/*
 * Prints an arrow puzzle, whose clues stand in the blocks of the grid. AssignClueCells records in
 * the job's marks which block carries which clue code, and ArrowRow then prints one grid row in
 * two passes, reading those marks to choose between clue text, arrows and filler, so the
 * assignment has to come first. PlaceSolutionWord spreads the letters of a solution word over the
 * grid, giving the numbers that the first pass prints in their cells, and SolutionWordBoxes prints
 * the numbered boxes to write the word into.
 */
#include "lattice/output/arrow_layout.h"

#include <algorithm>

#include "lattice/output/grid_layout.h"
#include "lattice/puzzle/arrow_clue_cells.h"
#include "lattice/puzzle/split_lines.h"

namespace output {
namespace {

constexpr int kBasePitch = 10;
constexpr int kCluePitch = 20;
constexpr unsigned char kSingleBar = 179;
constexpr unsigned char kDoubleBar = 186;
constexpr std::string_view kPlaceholder = "    ";

using puzzle::Direction;
namespace clue_code = puzzle::clue_code;

// A clue line made ready for its cell: soft hyphens resolved, cut to the
// clue width (said in the box) and centred.
std::string CleanClueLine(PrintJob& job, std::string line, std::size_t width) {
  // Must come before the erase: a bar at the end is where the word was broken and shows as a
  // hyphen, while one inside vanishes. "Kreuz|" becomes "Kreuz-", "Kreuz|wort" becomes
  // "Kreuzwort".
  if (!line.empty() && line.back() == '|') line.back() = '-';
  std::erase(line, '|');
  // An empty line stays unpadded, because ClueText recognises unused lines by their being empty.
  if (line.empty()) return line;
  if (line.size() > width) {
    if (job.report.warning) job.report.warning("\"" + line + "\"" + job.texts.clueLineTooLong);
    line.resize(width);
  }
  // Spaces go alternately to the end and the front, the end first, so an odd one falls on the
  // right: "AB" at width 5 becomes " AB  ".
  for (bool atEnd = true; line.size() < width; atEnd = !atEnd)
    line.insert(atEnd ? line.size() : 0, 1, ' ');
  return line;
}

void ClueText(PrintJob& job, const std::string& definition) {
  PrintEngine& engine = job.engine;
  const int W = job.Constant(config::kClueWidth);
  const int L = job.L();
  const int y = engine.originY;
  // The height table below has room for four lines, so the split must not give more.
  std::vector<std::string> lines = puzzle::SplitLines(definition, std::max(W, 1), 4, true);
  int count = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = CleanClueLine(job, lines[i], static_cast<std::size_t>(std::max(W, 0)));
    // The count reaches to the last line with text. Empty lines at the end thus don't shift the
    // others, while one in the middle keeps its place.
    if (!lines[i].empty()) count = static_cast<int>(i) + 1;
  }
  // Fractions keep the heights in whole units, multiplied before dividing. With L = 36, three
  // lines stand at 18, 54 and 90 below the cell's origin, and a single one at 54.
  static constexpr int kHeights[5][4][2] = {
      // {numerator, denominator} of L per line, by number of lines.
      {},
      {{3, 2}},
      {{1, 1}, {2, 1}},
      {{1, 2}, {3, 2}, {5, 2}},
      {{1, 2}, {5, 4}, {2, 1}, {11, 4}},
  };
  for (int i = 0; i < count; ++i) {
    if (lines[static_cast<std::size_t>(i)].empty()) continue;
    const int* h = kHeights[count][i];
    engine.AddItem(engine.originX + job.U(), y + h[0] * L / h[1], kCluePitch,
                   job.Constant(config::kClueLineWidth), lines[static_cast<std::size_t>(i)]);
  }
}

// The arrows of a word's first cell, for every clue cell that points here.
void Arrows(PrintJob& job, int x, int y) {
  PrintEngine& engine = job.engine;
  const config::PrinterDefinition& p = engine.printer;
  const struct {
    bool exists;
    int nx, ny, code;
    const std::string& figure;
  } tests[] = {
      {x > 1, x - 1, y, clue_code::kAcrossRight, p.right},
      {y > 1, x, y - 1, clue_code::kAcrossBelow, p.downRight},
      {y < job.rows, x, y + 1, clue_code::kAcrossAbove, p.upRight},
      {x > 1, x - 1, y, clue_code::kDownRight, p.rightDown},
      {y > 1, x, y - 1, clue_code::kDownBelow, p.down},
      {x < job.columns, x + 1, y, clue_code::kDownLeft, p.leftDown},
  };
  // A pending figure of four spaces stands for none.
  std::string_view pending = kPlaceholder;
  // A mark holds one code, so each neighbour gives at most one arrow, but a cell that begins both
  // an across and a down word can get two figures, from different neighbours.
  for (const auto& t : tests) {
    // The test for existence comes first, so that no mark is read outside the grid.
    if (!t.exists || job.Mark(t.nx, t.ny) != t.code) continue;
    if (pending != kPlaceholder) engine.PlaceFigure(pending);
    pending = t.figure;
  }
  if (pending != kPlaceholder)
    engine.PlaceFigure(pending);
  else
    engine.AddItem(engine.originX + job.U(), engine.originY + job.L(), kBasePitch,
                   job.Constant(config::kBlankWidth), kPlaceholder);
}

// A cell that neither carries a clue nor takes a letter: a block without a
// clue, or a blank. It is filled as the numbered layout fills a block.
bool IsFilledCell(PrintJob& job, int x, int y) {
  return job.Mark(x, y) == 0 && !job.puzzle.IsLetter(job.Cell(x, y));
}

// The block figure, in the first pass and in line-feed mode in both. In
// line-feed mode every character takes a unit, so the figure is cut at the
// cell's bar rather than printed over it.
void FilledCell(PrintJob& job) {
  PrintEngine& engine = job.engine;
  if (engine.LineFeedMode())
    engine.PlaceFigure(engine.printer.emptyCell, engine.originX + 5 * job.U());
  else
    engine.PlaceFigure(engine.printer.emptyCell);
}

void FirstPassCell(PrintJob& job, int x, int y) {
  PrintEngine& engine = job.engine;
  const int W = job.Constant(config::kClueWidth);
  // Solution positions lie on letters, so the number never meets a clue, and the cell still gets
  // its arrows below.
  if (!job.options.solutionWord.empty() && job.Position(x, y) > 0) {
    engine.PlaceFigure(engine.printer.solutionCell);
    engine.AddItem(engine.originX + job.U(), engine.originY + 11 * job.L() / 4, kCluePitch,
                   job.Constant(config::kClueLineWidth),
                   PaddedNumber(job.Position(x, y), static_cast<std::size_t>(std::max(W, 0))));
  }
  if (const int code = job.Mark(x, y); code != 0) {
    engine.PlaceFigure(engine.printer.clueCell);
    int wx = 0;
    int wy = 0;
    Direction d = Direction::kAcross;
    // Turns the block and its code back into the start and direction of the word it clues.
    puzzle::WordStartOfClue(static_cast<char>(code), x, y, wx, wy, d);
    const std::string w = puzzle::WordAt(job.puzzle, wx, wy, d);
    // Taking an entry uses it up, so a word standing twice gets its next clue at the second cell.
    // When no entry is left, the cell keeps its figure but has no text.
    if (!w.empty())
      if (const puzzle::ClueEntry* entry = job.TakeEntry(d, w)) ClueText(job, entry->definition);
    return;
  }
  Arrows(job, x, y);
}

}  // namespace

// Each letter starts at a random cell and takes the first free cell holding it, row by row.
// Position values are letter numbers from 1, with 0 for a free cell. On false, the letters placed
// before the failure remain in `positions`, so the caller must not use them as a complete word.
// The rows and columns must fit the full grid size.
bool PlaceSolutionWord(const puzzle::Puzzle& s, int rows, int columns,
                       std::string_view word, platform::Random& random,
                       std::vector<int>& positions) {
  positions.assign(static_cast<std::size_t>(puzzle::kGridRows * puzzle::kGridColumns), 0);
  // The row stride is the full grid width, not the puzzle's `columns`: cell (3, 2) has index
  // kGridColumns + 2.
  auto index = [](int x, int y) {
    return static_cast<std::size_t>(y - 1) * puzzle::kGridColumns + static_cast<std::size_t>(x - 1);
  };
  for (std::size_t k = 0; k < word.size(); ++k) {
    const unsigned char ch = static_cast<unsigned char>(word[k]);
    if (!s.IsLetter(ch)) return false;
    int y = 1 + random.Below(rows);
    int x = 1 + random.Below(columns);
    bool placed = false;
    // One round of rows * columns steps, wrapping at the last cell, looks at every cell once and
    // ends the search when the letter has no free cell.
    for (int visited = 0; visited < rows * columns && !placed; ++visited) {
      if (s.WordGrid().At(x, y) == ch && positions[index(x, y)] == 0) {
        positions[index(x, y)] = static_cast<int>(k) + 1;
        placed = true;
      }
      if (++x > columns) {
        x = 1;
        if (++y > rows) y = 1;
      }
    }
    if (!placed) return false;
  }
  return true;
}


// The entries taken here are still marked on return. FirstPassCell takes them again through
// TakeEntry, so the marks must be cleared in between, or the clue cells would find no text.
void AssignClueCells(PrintJob& job) {
  std::fill(job.marks.begin(), job.marks.end(), 0);
  puzzle::ClearEntryMarks(job.puzzle);
  // A word of any length takes part when an unmarked entry holds it; the
  // entry is marked, so that a word standing twice takes two entries.
  const puzzle::ArrowClueCells cells = puzzle::AssignArrowClueCells(
      job.puzzle.WordGrid(), *job.puzzle.letters, job.rows, job.columns,
      puzzle::WordCells::kLetters, 1, [&job](const puzzle::ArrowWord& w) {
        const std::string word = puzzle::WordAt(job.puzzle, w.x, w.y, w.direction);
        // This test has a side effect: accepting a word uses up its entry, and a word refused here
        // gets no clue cell.
        return job.TakeEntry(w.direction, word) != nullptr;
      });
  for (const puzzle::ArrowWord& w : cells.words)
    if (w.Clued()) job.Mark(w.clueX, w.clueY) = w.code;
}

// The two passes lie L apart and together make one row of cells. Items are placed relative to the
// engine's origin, which moves from cell to cell.
void ArrowRow(PrintJob& job, int y) {
  PrintEngine& engine = job.engine;
  const int L = job.L();
  const int U = job.U();
  const bool doubleLines = job.options.doubleLines;
  const std::string bar(1, static_cast<char>(doubleLines ? kDoubleBar : kSingleBar));
  for (int pass = 1; pass <= 2; ++pass) {
    engine.originX = 0;
    engine.originY = (pass - 1) * L;
    const int barLine = engine.LineFeedMode() ? engine.originY : engine.originY + L;
    // The left border. Each cell adds the bar on its right, so every bar is printed once per pass.
    engine.AddItem(engine.originX, barLine, kBasePitch, U, bar);
    for (int x = 1; x <= job.columns; ++x) {
      // Outside line-feed mode a filled cell gets its figure in the first pass and falls through
      // to plain blanks in the second.
      if (IsFilledCell(job, x, y) && (pass == 1 || engine.LineFeedMode()))
        FilledCell(job);
      else if (pass == 1)
        FirstPassCell(job, x, y);
      else
        engine.AddItem(engine.originX + U, engine.originY + L, kBasePitch,
                       job.Constant(config::kBlankWidth), kPlaceholder);
      // A cell is five units wide, one for the bar and four for its content, so three columns have
      // bars at 0, 5U, 10U and 15U.
      engine.originX += 5 * U;
      engine.AddItem(engine.originX, barLine, kBasePitch, U,
                     std::string(1, static_cast<char>(CellBar(job, x == job.columns))));
    }
    ++engine.out.lineCount;
  }
  // The origin is shared by all users of the engine, so later items would be shifted if it stayed
  // at the row's end.
  engine.originX = 0;
  engine.originY = 0;
}

void SolutionWordBoxes(PrintJob& job) {
  PrintEngine& engine = job.engine;
  OutputChannel& out = engine.out;
  const config::PrinterDefinition& p = engine.printer;
  const int n = static_cast<int>(job.options.solutionWord.size());
  const bool doubleLines = job.options.doubleLines;
  // The border lines end with a line feed of their own in line-feed mode.
  auto lineFeed = [&] {
    if (!engine.LineFeedMode()) out.OutChar('\n');
  };
  // The boxes and their numbers need about five lines, and a new page begins when fewer are left,
  // so that they aren't torn apart.
  if (job.Constant(config::kPageLength) < out.lineCount + 5)
    engine.FormFeed();
  else
    out.OutNewLine();
  out.OutText(p.cpi12);
  engine.BorderLine(BorderKind::kTop, doubleLines, n, 5, false);
  lineFeed();
  // The second line is left without a line feed, because the numbers follow half a line below it.
  for (int line = 1; line <= 2; ++line) {
    out.OutChar(doubleLines ? kDoubleBar : kSingleBar);
    for (int k = 1; k <= n; ++k) {
      out.OutText("     ");
      out.OutChar(CellBar(job, k == n));
    }
    if (line == 1) out.OutNewLine();
  }
  out.OutChar('\r');
  engine.AdvancePaper(job.L() / 2);
  out.OutChar(' ');
  // Six characters per number match the five of a box and its bar, and the space before them
  // matches the left bar.
  for (int k = 1; k <= n; ++k) out.OutText(PaddedNumber(k, 6));
  out.OutChar('\r');
  engine.AdvancePaper(job.L() / 2);
  // The two half advances make up one line, which has to be counted by hand.
  ++out.lineCount;
  engine.BorderLine(BorderKind::kBottom, doubleLines, n, 5, false);
  lineFeed();
  out.OutText(p.cpi10);
}

}  // namespace output
