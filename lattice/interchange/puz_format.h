#pragma once
// The .puz format of the long-standing desktop solver: a 52-byte header
// with the checksums, the solution and the solver's fill (one byte a cell,
// "." for a block, "-" for an empty cell), then NUL-terminated strings:
// title, author, copyright, the clues, notes; optionally extra sections
// (rebus cells, circles, timer). The strings are ISO-8859-1 up to version
// 1.3, which lattice writes, and UTF-8 from version 2.0 on.
//
// The format numbers its cells itself: every run of two or more white cells
// is a word, numbered in grid order, and the clues stand in that order, the
// across clue before the down clue of a cell. A lattice puzzle is written
// with every blank cell as a block (the format has no unfilled squares), a
// word without an entry gets an empty clue, and an entry of a one-letter
// word is left out; so the numbers a solving program shows are those of
// the numbered layout when every word of two or more letters has an entry.
// On reading, a word with an empty clue gets no entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "lattice/interchange/exchange_puzzle.h"

namespace interchange {

// The checksum of the format over `bytes`, continued from `sum`.
std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t sum);

// The file of the puzzle; false with the fault when the grid is empty.
// A locked puzzle is written with its solution and the solver's letters
// as the fill.
bool WritePuz(const puzzle::Puzzle& s, const PuzzleInfo& info, std::string& bytes,
              Simplifications& notes, std::string& fault);

// Reads a file; false with the fault (one line, English) when it is
// refused. The header may follow other bytes (it starts two bytes before
// the first magic string). Scrambled solutions are refused; the fill is
// not read.
bool ReadPuz(std::string_view bytes, const config::LetterTable& letters, ImportedPuzzle& out,
             Simplifications& notes, std::string& fault);

}  // namespace interchange
