#include "lattice/make/arrow_puzzle_check.h"

#include <set>

#include "lattice/puzzle/arrow_clue_cells.h"

namespace make {

ArrowPuzzleCheck CheckArrowPuzzle(const puzzle::Puzzle& puzzle) {
  ArrowPuzzleCheck check;
  puzzle::Puzzle p = puzzle;  // FindEntry looks up in a puzzle it could change
  const puzzle::ArrowClueCells cells =
      puzzle::AssignArrowClueCells(p.WordGrid(), *p.letters, p.usedRows, p.usedColumns);
  std::set<std::string> seen, reported;
  for (const puzzle::ArrowWord& w : cells.words) {
    const std::string word = puzzle::WordAt(p, w.x, w.y, w.direction);
    ++check.words;
    const puzzle::ClueEntry* entry = puzzle::FindEntry(p, w.direction, w.x, w.y);
    if (entry == nullptr || entry->definition.empty()) check.withoutClue.push_back(word);
    if (!w.Clued()) check.withoutCell.push_back(word);
    if (!seen.insert(word).second && reported.insert(word).second) check.twice.push_back(word);
  }
  return check;
}

}  // namespace make
