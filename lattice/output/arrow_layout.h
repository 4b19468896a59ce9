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

// Clue codes of a block cell: which word its clue belongs to.
namespace clue_code {
constexpr int kAcrossRight = 'W';  // the word starts to the right
constexpr int kAcrossBelow = 'V';
constexpr int kAcrossAbove = 'X';
constexpr int kDownRight = 'R';
constexpr int kDownBelow = 'S';
constexpr int kDownLeft = 'T';
}  // namespace clue_code

// Hides the letters of `word` at random free cells of the printed area
// (rows x columns) that hold them: positions (50 x 60, row by row) gets k
// for the k-th letter. False when a character is not a letter or finds
// no free cell.
bool PlaceSolutionWord(const puzzle::Puzzle& s, int rows, int columns,
                       std::string_view word, platform::Random& random,
                       std::vector<int>& positions);

// Gives every word with an entry a clue cell beside its first cell.
void AssignClueCells(PrintJob& job);
// The two passes of grid row y as items of the band.
void ArrowRow(PrintJob& job, int y);
// The numbered boxes for the letters of the solution word.
void SolutionWordBoxes(PrintJob& job);

}  // namespace output
