#pragma once
// The .ipuz format, crossword kind, version 2: a JSON object with the
// dimensions, the puzzle (cell numbers, "#" for blocks, 0 for cells without
// a number), the solution (letters and "#"), the Across and Down clues as
// [number, text], title and author when known. A cell without a letter is
// written as a block (counted). Cells are numbered as in the numbered
// printed layout: only words with an entry have a number, and only those
// whose entry has a definition a clue. A locked puzzle is written with its
// solution and the solver's letters as "saved" (null for an empty cell).
//
// Texts (clues, title, author) may hold HTML: lattice writes "&", "<" and
// ">" as references and reads references and tags as plain text. The
// enumeration of a clue object is read after its text, "Droid (3)".
//
// Reading takes the crossword kind only. Cells outside the puzzle (null)
// become blocks, cells of several letters keep their first, circles and
// shading are dropped; each is counted. A clue whose number no cell
// carries is refused; other clue lists than Across and Down are dropped.
#include <string>
#include <string_view>

#include "lattice/interchange/exchange_puzzle.h"

namespace interchange {

// The file of the puzzle; false with the fault when the grid is empty.
bool WriteIpuz(const puzzle::Puzzle& s, const PuzzleInfo& info, std::string& bytes,
               Simplifications& notes, std::string& fault);

// Reads a file; false with the fault (one line, English) when it is refused.
bool ReadIpuz(std::string_view bytes, const config::LetterTable& letters, ImportedPuzzle& out,
              Simplifications& notes, std::string& fault);

}  // namespace interchange
