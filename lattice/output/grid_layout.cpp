/*
 * Draws the puzzle grid and its solution. A puzzle row is built as positioned items on the print
 * engine in two passes, while the solution goes to the output channel as plain characters.
 * NumberCells fills the marks that GridRow prints in the numbered layout, so it has to run first.
 * ColumnHeaderLine and GridRow share one set of cell proportions, which must change together.
 */
#include "lattice/output/grid_layout.h"

#include "lattice/output/page_renderer.h"
#include "lattice/puzzle/cell_numbers.h"

namespace output {
namespace {

constexpr int kPitch = 12;
constexpr unsigned char kSingleBar = 179;
constexpr unsigned char kDoubleBar = 186;
constexpr unsigned char kFull = 219;
// A cell of the solution page: a letter with a space either side.
constexpr int kSolutionCellWidth = 3;

// The row label of the coordinate layout: blank in the first pass.
std::string RowLabel(const PrintJob& job, int y, int pass) {
  if (pass == 1) return "   ";
  return (job.options.rowLetters ? ColumnLabel(y) : NumberText(y, 2)) + " ";
}

}  // namespace

unsigned char CellBar(const PrintJob& job, bool afterLastColumn) {
  return afterLastColumn && job.options.doubleLines ? kDoubleBar : kSingleBar;
}

void NumberCells(PrintJob& job) {
  job.marks = puzzle::NumberCells(job.puzzle, job.rows, job.columns).numbers;
}

// Three blanks stand over the row label, then six characters over each column, matching the steps
// of 3 * U and 6 * U in GridRow.
void ColumnHeaderLine(PrintJob& job) {
  OutputChannel& out = job.engine.out;
  out.OutText("   ");
  for (int x = 1; x <= job.columns; ++x) {
    out.OutText("  ");
    out.OutText(job.options.columnLetters ? ColumnLabel(x) : NumberText(x, 2));
    out.OutText("  ");
  }
  out.OutNewLine();
}

// Each pass rebuilds the row from the left: number or label, bars and cell contents. Both passes
// add to lineCount, so a grid row counts as two lines.
void GridRow(PrintJob& job, int y) {
  PrintEngine& engine = job.engine;
  const PrintOptions& o = job.options;
  const bool coordinate = o.layout == Layout::kCoordinate;
  const bool lineFeedMode = engine.LineFeedMode();
  const int L = job.L();
  const int U = job.U();
  const int barWidth = job.Constant(config::kBarWidth);
  const int cellWidth = job.Constant(config::kCellTextWidth);
  const int labelWidth = job.Constant(config::kLabelWidth);
  const std::string bar(1, static_cast<char>(o.doubleLines ? kDoubleBar : kSingleBar));
  for (int pass = 1; pass <= 2; ++pass) {
    engine.originX = 0;
    engine.originY = (pass - 1) * L;
    // With L = 12 the passes start at 0 and 12. In line feed mode all items sit on those values;
    // otherwise text goes to 12 and 24 and the upper line to 6 and 18.
    const int textLine = lineFeedMode ? engine.originY : engine.originY + L;
    const int upperLine = lineFeedMode ? engine.originY : engine.originY + L / 2;
    if (coordinate) {
      engine.AddItem(engine.originX, upperLine, kPitch, labelWidth, RowLabel(job, y, pass));
      engine.originX += 3 * U;
    }
    engine.AddItem(engine.originX, textLine, kPitch, barWidth, bar);
    for (int x = 1; x <= job.columns; ++x) {
      if (o.layout == Layout::kNumbered && pass == 1 && job.Mark(x, y) > 0)
        engine.AddItem(engine.originX + U, upperLine, kPitch, cellWidth,
                       PaddedNumber(job.Mark(x, y), 5));
      // In the coordinate layout a block looks like a white cell unless drawBlocks is set; other
      // layouts always show it.
      const bool drawnAsBlock = !job.IsWhite(x, y) && (!coordinate || o.drawBlocks);
      // Outside line feed mode the figure is placed in the first pass only, and the second pass
      // adds blank cell text there.
      if (drawnAsBlock && (pass == 1 || lineFeedMode))
        engine.PlaceFigure(engine.printer.emptyCell);
      else
        engine.AddItem(engine.originX + U, textLine, kPitch, cellWidth, "     ");
      engine.originX += 6 * U;
      engine.AddItem(engine.originX, textLine, kPitch, barWidth,
                     std::string(1, static_cast<char>(CellBar(job, x == job.columns))));
    }
    // After the loop originX is at the last bar, so this repeats the row label to the right of the
    // grid.
    if (coordinate)
      engine.AddItem(engine.originX + U, upperLine, kPitch, labelWidth, RowLabel(job, y, pass));
    ++engine.out.lineCount;
  }
  // The origin is shared engine state and would otherwise keep the offsets of this row.
  engine.originX = 0;
  engine.originY = 0;
}

namespace {

// The grid ruled, with its letters and filled blocks, on a page of its own,
// so that the puzzle's page gives nothing away.
void SolutionPage(PrintJob& job) {
  const PrintOptions& o = job.options;
  PrintEngine& engine = job.engine;
  OutputChannel& out = engine.out;
  engine.FormFeed();
  out.OutText(engine.printer.cpi10);
  if (o.withTitle) {
    out.OutText(PrintedTitle(o));
    out.OutNewLine();
    out.OutNewLine();
  }
  const auto border = [&](BorderKind kind) {
    engine.BorderLine(kind, o.doubleLines, job.columns, kSolutionCellWidth, false);
    // A bare line feed, unlike OutNewLine, leaves lineCount as it is.
    out.OutChar('\n');
  };
  border(BorderKind::kTop);
  for (int y = 1; y <= job.rows; ++y) {
    out.OutChar(o.doubleLines ? kDoubleBar : kSingleBar);
    for (int x = 1; x <= job.columns; ++x) {
      const unsigned char cell = job.Cell(x, y);
      if (job.IsWhite(x, y))
        out.OutText(std::string{' ', static_cast<char>(cell), ' '});
      else
        out.OutText(std::string(kSolutionCellWidth, static_cast<char>(kFull)));
      out.OutChar(CellBar(job, x == job.columns));
    }
    out.OutNewLine();
    border(y < job.rows ? BorderKind::kSeparator : BorderKind::kBottom);
  }
  if (!o.solutionWord.empty()) {
    out.OutNewLine();
    out.OutText(o.solutionWord);
    out.OutNewLine();
  }
}

}  // namespace

// Page formats get the ruled page from SolutionPage. A character printer gets plain letters that
// may follow on the current page.
void SolutionGrid(PrintJob& job) {
  if (PageFormatOf(job.engine.printer) != PageFormat::kCharacters) {
    SolutionPage(job);
    return;
  }
  const PrintOptions& o = job.options;
  PrintEngine& engine = job.engine;
  OutputChannel& out = engine.out;
  // The last line needed: a title takes two lines and a solution word three, so 40 printed lines,
  // 15 rows and both extras give 60. Keep these numbers in step with the line ends below.
  engine.NewSection(out.lineCount + job.rows + (o.withTitle ? 2 : 0) +
                    (o.solutionWord.empty() ? 0 : 3));
  out.OutText(engine.printer.cpi10);
  if (o.withTitle) {
    out.OutText(PrintedTitle(o));
    out.OutNewLine();
    out.OutNewLine();
  }
  for (int y = 1; y <= job.rows; ++y) {
    for (int x = 1; x <= job.columns; ++x) {
      out.OutChar(job.Cell(x, y));
      out.OutChar(' ');
    }
    out.OutNewLine();
  }
  if (!o.solutionWord.empty()) {
    out.OutNewLine();
    out.OutNewLine();
    out.OutText(o.solutionWord);
    out.OutNewLine();
  }
}

}  // namespace output
