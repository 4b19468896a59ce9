#pragma once
// What the .ipuz and .puz writers and readers share: the format a file name
// asks for, the puzzle as read from a file, and the count of what a format
// could not carry (the caller reports it).
//
// Both formats hold a rectangle of cells: the rows up to the last one with
// a letter or block, the columns up to the last such cell of any row. Every
// block is written as the format's block ("#" in .ipuz, "." in .puz) and
// read back as '#'. Cells are numbered as in the numbered printed layout.
#include <string>
#include <string_view>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"

namespace interchange {

enum class Format { kNone, kIpuz, kPuz };

// The format of a file name by its extension (".ipuz", ".puz", any case).
Format FormatOfName(std::string_view name);

// Title and author, in code page 437; empty when not known.
struct PuzzleInfo {
  std::string title;
  std::string author;
};

// What was changed on the way into or out of a format.
struct Simplifications {
  int replacedCharacters = 0;  // written or read in a plain form
  int unfilledCells = 0;       // cells without a letter written as blocks
  int uncluedWords = 0;        // .puz: words without an entry get an empty clue
  int droppedClues = 0;        // clues without a word of two letters or more
  int rebusCells = 0;          // cells of several letters: the first one kept
  int markedCells = 0;         // circles and shading dropped
  int omittedCells = 0;        // .ipuz cells outside the puzzle read as blocks
  int otherClueLists = 0;      // .ipuz clue lists other than Across and Down
  int cutClues = 0;            // clue texts cut to 120 characters

  bool Any() const;
  // One line for the command line: what changed, in English.
  std::string Summary() const;
};

// A puzzle read from a file: the grid, and the entries of its clued words
// in grid order.
struct ImportedPuzzle {
  puzzle::Grid grid;
  puzzle::EntryList across;
  puzzle::EntryList down;
  PuzzleInfo info;
};

// The rectangle a writer puts out: rows 1..rows, columns 1..columns of the
// grid that the words are read from (the solution while locked).
struct ExportArea {
  int rows = 0;
  int columns = 0;
};
ExportArea AreaOf(const puzzle::Puzzle& s);

// A solution character (code page 437) as a grid cell: a letter of the
// table, upper-cased, or the one letter the table writes it as ("Ä" as
// "A" in the German table), else a blank; the last two count as replaced.
unsigned char GridLetter(unsigned char ch, const config::LetterTable& letters,
                         Simplifications& notes);

// Appends the entry of the word that starts at (x, y) with clue `text`;
// a cell that starts no word drops the clue.
void AddEntry(ImportedPuzzle& p, const config::LetterTable& letters, puzzle::Direction d, int x,
              int y, std::string text, Simplifications& notes);

}  // namespace interchange
