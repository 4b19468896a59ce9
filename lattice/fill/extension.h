#pragma once
// The extension from the word files (Ctrl-K): extends the puzzle with words
// read straight from the word files. Each pass looks through every letter
// of the grid for the longest word of the word files that crosses it into
// free cells and whose further crossings the word files can complete,
// writes the best one closed by block cells, and goes on from the letters
// of the new word. Its status lines go to the context's FillDisplay; what
// it asks and reports goes through an ExtensionDialogue.
#include <cstddef>
#include <string>

#include "lattice/fill/fill_engine.h"
#include "lattice/words/word_store.h"

namespace fill {

inline constexpr int kNoPassLimit = 32767;

struct ExtensionSettings {
  bool reuse = false;          // words of the grid may be chosen again
  bool startAtLetter = false;  // no new word begins in the free cells before a letter
  int passLimit = kNoPassLimit;  // below 1: no limit
};

// The questions and reports of a run, in the order they come.
class ExtensionDialogue {
 public:
  virtual ~ExtensionDialogue() = default;
  // `word` of the grid has a free cell at an end: true to go on.
  virtual bool GoOnAtOpenEnd(const std::string& word) = 0;
  // The settings, once the `gridWords` different words of the grid are
  // known.
  virtual ExtensionSettings AskSettings(std::size_t gridWords) = 0;
  // True when the abort letter was pressed: the pass ends there, without a
  // question, and is the last.
  virtual bool AbortKeyPressed() = 0;
  // `word` now stands in the grid; true when the user ends the run (the
  // abort letter during the pause that shows it).
  virtual bool Written(const std::string& word) = 0;
  // The passes are over, while the status lines still show them;
  // `nothingFound`: the last pass found nothing.
  virtual void Finished(bool nothingFound) = 0;
};

enum class ExtensionEnd {
  kTooSmall,  // a puzzle size below 2 x 2: nothing was asked
  kStopped,   // the user stopped at a word with an open end
  kRan,
};

ExtensionEnd ExtendFromWordFiles(FillContext& f, words::WordStore& store,
                                 ExtensionDialogue& dialogue);

}  // namespace fill
