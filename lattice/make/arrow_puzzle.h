#pragma once
// An arrow puzzle in one step: the arrow fill puts a block pattern and
// words of the list into the grid as it stands, and every word of two or
// more letters gets its clue as an entry. A word the user's letters make
// that has no clue (none in the word files fits the cell) is left out and
// the fill tried again, so no word is ever left without a clue.
#include <cstdint>

#include "lattice/fill/arrow_fill.h"
#include "lattice/make/arrow_words.h"
#include "lattice/puzzle/puzzle.h"
#include "platform/clock.h"

namespace make {

struct MakeOptions {
  int rows = 12;
  int columns = 16;
  std::uint64_t seed = 1;
  std::uint64_t timeLimitMilliseconds = 300000;  // 0: none
};

enum class MakeOutcome {
  kMade,        // the puzzle stands in the grid with its entries
  kNoneFound,   // none within the time limit
  kStopped,     // the caller asked to stop
  kBadSize,     // outside 3 x 3 .. 50 x 60
  kBadLetters,  // letters in the first row or column or outside the size
  kNoWords,     // the list holds no word of a usable length
};

struct MakeResult {
  MakeOutcome outcome = MakeOutcome::kNoneFound;
  int words = 0;     // words of two or more letters
  int clued = 0;     // of them with a clue cell and a clue
  int rounds = 0;    // fills run (one more for each time words were left out)
  int patterns = 0;  // block patterns tried over all rounds
  std::uint64_t milliseconds = 0;
};

// Makes the arrow puzzle of options.rows x options.columns in the working
// grid. Entries of words that still stand keep their definitions; every
// other word of two or more letters gets the clue of `words`; entries of
// other words are dropped. The same seed gives the same puzzle unless the
// time limit ends the search. Unless made, the puzzle is unchanged.
MakeResult MakeArrowPuzzle(puzzle::Puzzle& puzzle, const ArrowWords& words,
                           platform::Clock& clock, const MakeOptions& options,
                           fill::ArrowFillProgress& progress);

}  // namespace make
