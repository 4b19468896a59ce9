#pragma once
// Keeping a clue the user typed in the own dictionary (the word set with
// the base name LEXICON), both ways as the dictionary manager stores it:
// WORD=clue under the word and clue=WORD under the clue. Each letter file
// is replaced by a complete new copy; another program's newer version is
// read again and the entry inserted into it.
#include <optional>
#include <string>
#include <string_view>

#include "lattice/words/word_set_spec.h"
#include "platform/files.h"

namespace words {

class WordStore;

// The own dictionary among the word sets, if it is one of them.
std::optional<WordSetName> OwnDictionary(const WordStore& store);

enum class OwnClueOutcome {
  kAdded,
  kKnown,   // both entries were there already
  kFailed,  // a letter file could not be read or replaced
};

// Inserts the entries of `word` (word syntax) and `clue` in their order.
OwnClueOutcome KeepOwnClue(platform::FileSystem& fs, const WordSetName& own,
                           std::string_view word, std::string_view clue);

}  // namespace words
