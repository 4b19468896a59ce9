#pragma once
// The word list menu (main menu F): build the list from the word files or
// from typed words, set the puzzle size and einmal flag, load and save word
// list files, set letter weights and show the statistics.
#include "lattice/words/word_list.h"
#include "lattice/words/word_store.h"

namespace words {

namespace msg {
constexpr int kStatisticsWords = 32;
constexpr int kEinmalQuestion = 37;
constexpr int kZeroWeightsQuestion = 38;
constexpr int kClearListQuestion = 39;
constexpr int kTypeWordsTitle = 40;
constexpr int kWordLengthRange = 41;
constexpr int kLettersLabel = 42;
constexpr int kColumnsPrompt = 58;
constexpr int kRowsPrompt = 59;
constexpr int kHelpPages = 67;
constexpr int kWordListMenu = 69;
constexpr int kWeightsHelp = 74;
constexpr int kEmptyLineEnds = 75;
constexpr int kTypeWordsHelp = 78;
constexpr int kEinmalOn = 124;
constexpr int kPuzzleSize = 125;
constexpr int kEinmalOff = 126;
}  // namespace msg

// With autoLoad the configured word list file is loaded and the menu left.
void WordListMenu(WordStore& store, WordList& list, bool autoLoad);

// Builds the list from every letter file of the word sets (menu A) or from
// typed words (menu W).
void BuildFromWordFiles(WordStore& store, WordList& list);
void TypeWords(WordStore& store, WordList& list);
// The size, weights and the words by length, page by page.
void ShowStatistics(WordStore& store, const WordList& list);

}  // namespace words
