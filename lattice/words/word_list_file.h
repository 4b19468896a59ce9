#pragma once
// Word list files (".EBR"): the puzzle size ("12x15"), the einmal flag ("1"
// or "N"), one weight line per letter, an empty line, the words, an empty
// line.
#include <functional>
#include <string>
#include <vector>

#include "lattice/words/word_list.h"
#include "lattice/words/word_store.h"
#include "platform/files.h"

namespace words {

namespace msg {
constexpr int kWordListFileFault = 43;
}  // namespace msg

inline constexpr std::string_view kWordListExtension = ".EBR";

// Where reading a word list file stopped short.
enum class WordListFault {
  kNone,
  kSize,        // line 1 is no puzzle size such as 12x15 (rows 4..50, columns 4..60)
  kEinmal,      // line 2 is none of einmal, 1, mehrmals, N
  kWeight,      // a letter weight line was refused
  kWord,        // a word was refused or stands twice (see `added`)
  kIncomplete,  // the file ended before the empty line after the words
  kReadError,
};

struct WordListReading {
  WordListFault fault = WordListFault::kNone;
  long lineNumber = 0;  // of the line at fault, from 1
  std::string line;     // that line (a word upper-cased)
  AddResult added = AddResult::kAdded;  // what became of the word at fault
};

// Reads a word list file into `list`, which the caller holds in an edit
// (BeginEdit): the size, the einmal flag, the weights and the words. Stops
// at the first line that does not fit; `hundredLines` is called before
// every hundredth line. Needs no console, so the batch fill reads the same.
WordListReading ReadWordListLines(platform::InputFile& file, const config::LetterTable& letters,
                                  WordList& list,
                                  const std::function<void()>& hundredLines = {});

// The lines of the file for a list. Rows are written in two digits, so that
// every list saved can be loaded again.
std::vector<std::string> WordListFileLines(const WordList& list, const config::LetterTable& letters);

// Word list menu L: with autoLoad the configured word list file, else one
// the user chooses; replaces list, size, einmal flag and weights.
void LoadWordList(WordStore& store, WordList& list, bool autoLoad);
// Word list menu S.
void SaveWordList(WordStore& store, WordList& list);

}  // namespace words
