// The arrow print gives each word the clue cell that the puzzle's
// assignment of clue cells gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lattice/output/arrow_layout.h"
#include "lattice/output/print_test_support.h"
#include "lattice/puzzle/arrow_clue_cells.h"
#include "lattice/puzzle/arrow_clue_cells_test_support.h"
#include "platform/random.h"

namespace puzzle {
namespace {

using testing_support::CodeRows;
using testing_support::GridOf;

// The print's own assignment, for a puzzle whose entries are `entries`.
std::vector<std::string> PrintedCodes(output::testing_support::PrintBench& b, const Grid& g,
                                      const puzzle::EntryList& across,
                                      const puzzle::EntryList& down) {
  b.puzzle.working = g;
  b.puzzle.across = across;
  b.puzzle.down = down;
  b.puzzle.MarkExtentStale();
  puzzle::UpdateExtent(b.puzzle);
  output::PrintOptions o;
  o.layout = output::Layout::kArrow;
  output::OutputChannel out(b.console, nullptr, 1);
  const output::PrintTexts texts;
  const output::PrintReport report;
  output::PrintJob job(b.puzzle, b.printer, o, texts, report, out);
  output::AssignClueCells(job);
  std::vector<std::string> rows;
  for (int y = 1; y <= job.rows; ++y) {
    std::string row;
    for (int x = 1; x <= job.columns; ++x) {
      if (b.letters.IsLetterOrBlank(g.At(x, y)))
        row += '.';
      else
        row += job.Mark(x, y) == 0 ? '#' : static_cast<char>(job.Mark(x, y));
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ArrowClueCells, AssignsTheSameCellsAsTheArrowPrint) {
  output::testing_support::PrintBench b;
  const config::LetterTable& letters = b.letters;
  std::vector<Grid> grids = {
      GridOf({"+++++", "+AB+C", "++EFG", "+HI+J"}),
      GridOf({"++++", "+AB+", "++CD", "+E++"}),
      GridOf({"TAL#", "O#ES", "ROTE"}),
  };
  // Random block patterns of several densities, letters everywhere else.
  platform::Random random(22);
  for (int n = 0; n < 60; ++n) {
    const int rows = 3 + random.Below(12);
    const int columns = 3 + random.Below(14);
    const int percent = 15 + random.Below(40);
    Grid g;
    for (int y = 1; y <= rows; ++y)
      for (int x = 1; x <= columns; ++x)
        g.Set(x, y, random.Below(100) < percent || x == 1 || y == 1
                        ? '#'
                        : static_cast<unsigned char>('A' + random.Below(4)));
    // The last row ends in a letter so that the print covers every column.
    g.Set(columns, rows, 'E');
    grids.push_back(g);
  }
  for (const Grid& g : grids) {
    // An entry for every word of two or more letters.
    b.puzzle.working = g;
    puzzle::EntryList entries[2];
    for (Direction d : {Direction::kAcross, Direction::kDown})
      puzzle::ForEachWordStart(b.puzzle, d, [&](int, int, const std::string& w) {
        if (w.size() >= 2) entries[static_cast<int>(d)].push_back({w, "clue", false});
        return true;
      });
    const std::vector<std::string> printed = PrintedCodes(b, g, entries[0], entries[1]);
    const int rows = static_cast<int>(printed.size());
    const int columns = static_cast<int>(printed[0].size());
    const ArrowClueCells r = AssignArrowClueCells(g, letters, rows, columns);
    EXPECT_EQ(CodeRows(r, g, letters), printed);
  }
}

TEST(ArrowClueCells, ThePrintLeavesOutTheWordsWithoutAnEntry) {
  output::testing_support::PrintBench b;
  const config::LetterTable& letters = b.letters;
  platform::Random random(23);
  for (int n = 0; n < 60; ++n) {
    const int rows = 3 + random.Below(10);
    const int columns = 3 + random.Below(12);
    Grid g;
    for (int y = 1; y <= rows; ++y)
      for (int x = 1; x <= columns; ++x)
        g.Set(x, y, random.Below(100) < 30 ? '#' : static_cast<unsigned char>('A' + random.Below(3)));
    g.Set(columns, rows, 'A');
    // Entries for some of the words, one-letter words among them, so that
    // words without an entry leave their blocks to later words.
    b.puzzle.working = g;
    puzzle::EntryList entries[2];
    for (Direction d : {Direction::kAcross, Direction::kDown})
      puzzle::ForEachWordStart(b.puzzle, d, [&](int, int, const std::string& w) {
        if (random.Below(3) != 0) entries[static_cast<int>(d)].push_back({w, "clue", false});
        return true;
      });
    const std::vector<std::string> printed = PrintedCodes(b, g, entries[0], entries[1]);
    // The assignment of the puzzle core, each word taking the first unused
    // entry of its text.
    puzzle::EntryList unused[2] = {entries[0], entries[1]};
    const ArrowClueCells r = AssignArrowClueCells(
        g, letters, rows, columns, WordCells::kLetters, 1, [&](const ArrowWord& w) {
          puzzle::EntryList& list = unused[static_cast<int>(w.direction)];
          const std::string text = puzzle::WordAt(g, letters, w.x, w.y, w.direction);
          const auto it = std::find_if(list.begin(), list.end(),
                                       [&](const puzzle::ClueEntry& e) { return e.word == text; });
          if (it == list.end()) return false;
          list.erase(it);
          return true;
        });
    EXPECT_EQ(CodeRows(r, g, letters), printed);
  }
}

}  // namespace
}  // namespace puzzle
