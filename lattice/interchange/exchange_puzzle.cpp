/*
 * Holds the steps that the readers and writers of both formats have in common. A writer asks for
 * the filled rectangle of the grid; a reader turns solution characters into grid cells and, once
 * the grid is complete, adds the clued words to it. What is lost on the way is counted in a
 * Simplifications object that the caller passes through, and its summary names the counts that are
 * not zero.
 */
#include "lattice/interchange/exchange_puzzle.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace interchange {
namespace {

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
  // A shorter name must leave here, or the iterator below would start before the name.
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

Format FormatOfName(std::string_view name) {
  if (EndsWithNoCase(name, ".ipuz")) return Format::kIpuz;
  if (EndsWithNoCase(name, ".puz")) return Format::kPuz;
  return Format::kNone;
}

bool Simplifications::Any() const {
  return replacedCharacters + unfilledCells + uncluedWords + droppedClues + rebusCells +
             markedCells + omittedCells + otherClueLists + cutClues >
         0;
}

std::string Simplifications::Summary() const {
  std::string text;
  const auto add = [&text](int n, std::string_view what) {
    if (n == 0) return;
    text += text.empty() ? "" : "; ";
    text += std::to_string(n) + " " + std::string(what);
  };
  add(replacedCharacters, "characters written in a plain form");
  add(unfilledCells, "cells without a letter written as blocks");
  add(uncluedWords, "words without a clue");
  add(droppedClues, "clues without a word dropped");
  add(rebusCells, "cells of several letters cut to the first");
  add(markedCells, "circled or shaded cells left plain");
  add(omittedCells, "cells outside the puzzle read as blocks");
  add(otherClueLists, "clue lists other than Across and Down dropped");
  add(cutClues, "clues cut to 120 characters");
  return text;
}

ExportArea AreaOf(const puzzle::Puzzle& s) {
  const puzzle::Grid& g = s.WordGrid();
  ExportArea area;
  // Columns are scanned from the right, so the first filled cell ends its row. With "AB" in row 1
  // and "A#C" in row 3 the area is 3 rows by 3 columns; an empty grid gives 0 rows.
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = puzzle::kGridColumns; x >= 1; --x)
      if (g.At(x, y) != ' ') {
        area.rows = y;
        area.columns = std::max(area.columns, x);
        break;
      }
  return area;
}

unsigned char GridLetter(unsigned char ch, const config::LetterTable& letters,
                         Simplifications& notes) {
  if (letters.IsLetter(ch)) return ch;
  const unsigned char upper = letters.UpperCase(ch);
  if (letters.IsLetter(upper)) return upper;
  // From here the character counts as replaced, even if it ends as a blank because the table
  // writes it as several letters.
  const std::string allowed = letters.ToAllowed(std::string(1, static_cast<char>(upper)), false);
  ++notes.replacedCharacters;
  if (allowed.size() == 1 && letters.IsLetter(static_cast<unsigned char>(allowed[0])))
    return static_cast<unsigned char>(allowed[0]);
  return ' ';
}

void AddEntry(ImportedPuzzle& p, const config::LetterTable& letters, puzzle::Direction d, int x,
              int y, std::string text, Simplifications& notes) {
  // The word is read from the grid, so the grid must be filled before the first clue is added.
  std::string word = puzzle::WordAt(p.grid, letters, x, y, d);
  if (word.empty()) {
    ++notes.droppedClues;
    return;
  }
  if (text.size() > puzzle::kDefinitionCapacity) {
    text.resize(puzzle::kDefinitionCapacity);
    ++notes.cutClues;
  }
  (d == puzzle::Direction::kAcross ? p.across : p.down)
      .push_back({std::move(word), std::move(text), false});
}

}  // namespace interchange
