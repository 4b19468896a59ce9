#pragma once
// The scan of letter files shared by every search: the letters of a range,
// each through all word sets (or, when the search order option asks for it
// and the range holds more than one letter, word set after word set), one
// entry line at a time, with a mark every 100 lines where a waiting key may
// abort the scan.
#include <string_view>

#include "common/console/console.h"
#include "common/console/keys.h"
#include "lattice/words/word_store.h"

namespace words {

inline constexpr int kLinesPerMark = 100;

using console::AbortKeyWaiting;

// Calls visit(line) for every line up to the first empty one of each letter
// file, and mark() after every 100 lines. Either returns false to end the
// whole scan, which ScanLetters then returns.
template <typename Visit, typename Mark>
bool ScanLetters(WordStore& store, char first, char last, bool report, Visit visit, Mark mark) {
  if (store.count == 0) return true;
  long lines = 0;
  auto scanLetter = [&](char letter) {
    store.OpenLetterFile(letter, report);
    for (;;) {
      std::string_view line = store.ReadEntryLine();
      if (line.empty()) return true;
      if (++lines % kLinesPerMark == 0 && !mark()) return false;
      if (!visit(line)) return false;
    }
  };
  bool completed = true;
  if (first != last && store.env.settings.wordSetBySet) {
    for (int set = 1; set <= store.count && completed; ++set) {
      store.singleFileScan = true;
      store.current = set;
      for (char letter = first; letter <= last && completed; ++letter) {
        completed = scanLetter(letter);
      }
      store.singleFileScan = false;
      store.CloseWordFile();
    }
  } else {
    for (char letter = first; letter <= last && completed; ++letter) completed = scanLetter(letter);
  }
  store.CloseWordFile();
  return completed;
}

}  // namespace words
