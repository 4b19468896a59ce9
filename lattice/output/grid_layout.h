#pragma once
// The grid of the numbered and coordinate layouts (numbered white cells,
// block figures, row and column labels) and the solution grid.
#include "lattice/output/print_job.h"

namespace output {

// Gives the first cell of every word that has an entry a number, in grid
// order; a cell that starts an across and a down word gets one number.
void NumberCells(PrintJob& job);
// Coordinate layout: the column labels over (and under) the grid.
void ColumnHeaderLine(PrintJob& job);
// The two passes of grid row y as items of the band.
void GridRow(PrintJob& job, int y);
// The grid with its letters, after the puzzle; for a page printer ruled,
// on a page of its own.
void SolutionGrid(PrintJob& job);

// The left and right bar of a cell: double only after the last column.
unsigned char CellBar(const PrintJob& job, bool afterLastColumn);

}  // namespace output
