#pragma once
// Word list files (".EBR"): the puzzle size ("12x15"), the einmal flag ("1"
// or "N"), one weight line per letter, an empty line, the words, an empty
// line.
#include <string>
#include <vector>

#include "lattice/words/word_list.h"
#include "lattice/words/word_store.h"

namespace words {

namespace msg {
constexpr int kWordListFileFault = 43;
}  // namespace msg

inline constexpr std::string_view kWordListExtension = ".EBR";

// The lines of the file for a list. Rows are written in two digits, so that
// every list saved can be loaded again.
std::vector<std::string> WordListFileLines(const WordList& list, const config::LetterTable& letters);

// Word list menu L: with autoLoad the configured word list file, else one
// the user chooses; replaces list, size, einmal flag and weights.
void LoadWordList(WordStore& store, WordList& list, bool autoLoad);
// Word list menu S.
void SaveWordList(WordStore& store, WordList& list);

}  // namespace words
