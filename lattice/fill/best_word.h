#pragma once
// The best-word choice: the word of the word list that crosses a letter of
// the grid and brings the highest score, without block cells. Ctrl-V checks
// the grid first, shows the search and reports the word.
#include "lattice/fill/fill_engine.h"

namespace fill {

struct BestWord {
  int score = 0;  // of the crossing test; 0: no word found
  words::WordEntry* entry = nullptr;
  int row = 0, column = 0;  // the first cell of the word
  Direction d = Direction::kAcross;
};

// Every word of two or more letters inside the puzzle size, letter by
// letter, with the whole list as candidates from a cursor that runs on
// through it: of the crossings CheckCrossing accepts under variant F (no
// block cells, no letter beside another) the one with the highest score;
// of equal scores the first found. Sets the context's variant to F.
BestWord FindBestWord(FillContext& f);

// Writes the word found into the grid (shown, without block cells) and
// counts its use.
void PlaceBestWord(FillContext& f, const BestWord& best);

}  // namespace fill
