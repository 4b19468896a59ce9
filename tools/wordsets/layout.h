#pragma once
// Spreads the entries of a dictionary over word sets so that no letter file
// holds more entries than the sorter can take. Each word yields, for each of
// its clues, a forward entry WORD=clue and a reverse entry clue=WORD. The
// entries of the best clues fill the first word sets, those of the second
// clues the next ones, and so on; a letter with more entries of one rank
// than a file may hold is cut into alphabetical ranges over several word
// sets. Reading a letter through the word sets in order thus meets every
// word's clues best first, and each letter file is in word file order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wordsets/dictionary.h"

namespace wordsets {

struct EntryRef {
  std::uint32_t word = 0;  // index into the dictionary's words
  std::uint8_t clue = 0;   // index of the clue, its rank from 0
  bool reverse = false;    // clue=WORD instead of WORD=clue
};

std::string_view EntryKey(const std::vector<WordClues>& words, EntryRef entry);
std::string_view EntryDefinition(const std::vector<WordClues>& words, EntryRef entry);

using LetterFiles = std::array<std::vector<EntryRef>, 26>;

struct WordSetLayout {
  std::vector<LetterFiles> sets;       // in reading order
  std::vector<int> setsPerRank;        // how many word sets each clue rank took
  long forwardEntries = 0;             // kept, after duplicates
  long reverseEntries = 0;
  long duplicateEntries = 0;           // entries whose folded line was there already
};

// Lays the entries out in as few word sets as the limit allows. False, with
// *error, when more than maxSets word sets would be needed.
bool LayOutWordSets(const std::vector<WordClues>& words, std::size_t maxEntriesPerFile,
                    std::size_t maxSets, WordSetLayout& layout, std::string* error);

}  // namespace wordsets
