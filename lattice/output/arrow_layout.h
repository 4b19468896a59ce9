#pragma once
// The arrow layout: each definition in small type inside a block cell next
// to its word, an arrow in the word's first cell, and an optional solution
// word whose letters are hidden in numbered cells.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/output/print_job.h"
#include "platform/random.h"

namespace output {

// Hides the letters of `word` at random free cells of the printed area
// (rows x columns) that hold them: positions (50 x 60, row by row) gets k
// for the k-th letter. False when a character is not a letter or finds
// no free cell.
bool PlaceSolutionWord(const puzzle::Puzzle& s, int rows, int columns,
                       std::string_view word, platform::Random& random,
                       std::vector<int>& positions);

// Gives every word with an entry a clue cell beside its first cell, by the
// rules of puzzle::AssignArrowClueCells: the cell marks get the clue codes.
void AssignClueCells(PrintJob& job);
// The two passes of grid row y as items of the band.
void ArrowRow(PrintJob& job, int y);
// The numbered boxes for the letters of the solution word.
void SolutionWordBoxes(PrintJob& job);

}  // namespace output
