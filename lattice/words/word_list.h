#pragma once
// The word list: the in-memory vocabulary of the fill, the grid check and
// the best-word insertion, with the puzzle settings that go with it (puzzle
// size, einmal flag, letter weights). Words are kept in ascending byte
// order, without duplicates, in one linked list with an index of the first
// entry of each initial character. While words are added or removed the
// list is held as 256 separate chains, one per initial character, so that
// an insertion walks only its own chain.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"

namespace words {

inline constexpr int kMaxWordLength = 40;

struct WordEntry {
  WordEntry* next = nullptr;  // next entry of the list (or of its chain)
  std::uint8_t use = 0;       // how often the word stands in the grid
  std::uint8_t length = 0;
  char text[kMaxWordLength];

  std::string_view Word() const { return {text, length}; }
};

// Messages of the word list.
namespace msg {
constexpr int kEmptyWordList = 82;
constexpr int kTooFewRows = 83;
constexpr int kTooFewColumns = 84;
}  // namespace msg

enum class AddResult {
  kAdded,
  kRefused,         // wrong length or not letters only: message 33
  kDuplicate,       // message 36
  kRemoved,
  kNothingRemoved,  // message 35
};

class WordList {
 public:
  WordList();
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;

  // Puzzle settings kept with the list.
  int rows = 10;
  int columns = 10;
  bool einmal = true;  // a word may stand only once in a puzzle
  std::array<std::uint8_t, 256> weights;
  std::string lastFile;  // word list file last loaded or saved

  // The list (valid outside an edit).
  WordEntry* First() const { return first_; }
  // The first entry whose word begins with `ch`, or nullptr.
  WordEntry* FirstOf(unsigned char ch) const { return index_[ch]; }
  // The entry of `word`, looked up from the index of its first character;
  // nullptr when the list does not hold it.
  WordEntry* Find(std::string_view word) const;
  // Counted when an edit ends.
  int Count() const { return count_; }
  bool Empty() const;
  // 0 when the list can be used for a puzzle, else the message to show.
  int Ready() const;
  // Bytes held by the entries (in use and free).
  std::size_t MemoryUsed() const;

  // All entries become free entries; the list and its index are emptied.
  void Clear();

  // Splits the list into its chains; words may then be added and removed.
  void BeginEdit();
  // Joins the chains of the letters (in character code order) into the
  // list; chains of other characters are dropped.
  void EndEdit(const config::LetterTable& letters);
  bool Editing() const { return editing_; }
  // Inserts a word (letters only, length within the bounds) or, with
  // `remove`, removes every word matching a pattern ("AB*", "?X*", "*").
  AddResult AddWord(std::string_view word, bool remove, int minimum, int maximum,
                    const config::LetterTable& letters);

  // A letter weight line: "A=3", "A-C = 2"; false when refused.
  bool SetLetterWeights(std::string_view line, const config::LetterTable& letters);
  void SetAllWeights(std::uint8_t weight) { weights.fill(weight); }

 private:
  WordEntry* Allocate(std::string_view word);
  void Release(WordEntry* entry);
  bool RemoveFromChain(unsigned char ch, std::string_view pattern);
  static std::size_t PrefixOf(std::string_view word);

  std::deque<WordEntry> pool_;      // every entry ever made
  std::vector<WordEntry*> free_;    // entries no longer in use
  WordEntry* first_ = nullptr;
  std::array<WordEntry*, 256> index_{};  // outside an edit: into the list
  std::array<WordEntry*, 256> chains_{}; // during an edit: separate chains
  // The last entry of each two-character beginning (first character * 256
  // + second), so that an insertion walks only the words sharing its
  // beginning.
  std::vector<WordEntry*> lastOfPrefix_;
  WordEntry* hint_ = nullptr;       // the entry inserted last
  int count_ = 0;
  bool editing_ = false;
};

}  // namespace words
