/*
 * Searches the grid for the word of the list that scores highest when crossing a letter already
 * there, and writes it. FindBestWord walks the grid's words letter by letter and passes one
 * running best to TryCrossings; the grid stays unchanged until PlaceBestWord is given a result
 * whose entry is not null.
 */
#include "lattice/fill/best_word.h"

#include <string>

namespace fill {
namespace {

// The candidates crossing the letter at (row, column) of a word lying in
// direction d: every word of the list once, from where the cursor stands.
void TryCrossings(FillContext& f, words::WordEntry*& cursor, int row, int column, Direction d,
                  BestWord& best) {
  const unsigned char letter = f.grid.At(column, row);
  for (int k = f.list.Count(); k > 0; --k) {
    words::WordEntry* w = cursor != nullptr ? cursor : f.list.First();
    cursor = w->next;
    if (f.list.einmal && w->use != 0) continue;
    for (int j = 1; j <= w->length; ++j) {
      if (static_cast<unsigned char>(w->text[j - 1]) != letter) continue;
      const int s = CheckCrossing(f, row, column, j, *w, d);
      // A score of 0 never wins, as best starts there; the strict comparison keeps the first of
      // equals.
      if (s < 0 || s <= best.score) continue;
      best = {s, w, row, column, Other(d)};
      // With the letter as the word's third (j = 3), the first cell lies two steps back.
      Step(Other(d), -(j - 1), best.row, best.column);
      break;
    }
  }
}

}  // namespace

BestWord FindBestWord(FillContext& f) {
  f.variant = Variant::kF;
  BestWord best;
  words::WordEntry* cursor = nullptr;
  puzzle::ForEachWord(f.grid, f.letters, f.rows, f.columns,
                      [&](int x, int y, Direction d, const std::string& w) {
                        int r = y, col = x;
                        for (std::size_t i = 0; i < w.size(); ++i, Step(d, 1, r, col))
                          TryCrossings(f, cursor, r, col, d, best);
                        return true;
                      });
  return best;
}

void PlaceBestWord(FillContext& f, const BestWord& best) {
  WriteWord(f, best.row, best.column, best.d, false, true, best.entry->Word());
  if (best.entry->use < 255) ++best.entry->use;
}

}  // namespace fill
