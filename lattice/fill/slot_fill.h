#pragma once
// The slots of a block pattern and the candidates of the word list for
// them. A slot is a run of two or more white cells (letters and blanks)
// inside the puzzle size; letters already in the grid are fixed. The
// candidate index holds, for every slot length, the words of that length
// and one bit set per position and letter, so that the words of a slot
// under its crossing letters are found by intersecting bit sets instead of
// scanning the list.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lattice/config/letter_table.h"
#include "lattice/puzzle/puzzle.h"
#include "lattice/words/word_list.h"
#include "lattice/words/word_scores.h"

namespace fill {

struct SlotCrossing {
  int position;       // in this slot, 0-based
  int slot;           // the crossing slot
  int otherPosition;  // in the crossing slot
};

struct Slot {
  int x = 0, y = 0;  // first cell
  puzzle::Direction direction = puzzle::Direction::kAcross;
  std::vector<int> cells;  // cell numbers, first to last
  std::vector<SlotCrossing> crossings;
  int length() const { return static_cast<int>(cells.size()); }
};

// The white cells and slots of the grid inside the puzzle size.
struct SlotPattern {
  int rows = 0, columns = 0;
  std::vector<int> cellX, cellY;       // of each white cell
  std::vector<unsigned char> fixed;    // the letter of each cell, 0 when blank
  std::vector<Slot> slots;

  int CellCount() const { return static_cast<int>(cellX.size()); }
  // True when every cell of the slot holds a letter already.
  bool Complete(const Slot& s) const;
};

SlotPattern ExtractSlots(const puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                         int columns);

// Words of one length, best first, with their letters by position and
// one bit set per (position, letter).
struct LengthClass {
  int length = 0;
  std::vector<const words::WordEntry*> words;
  std::vector<std::uint8_t> letterIds;  // words.size() x length
  std::size_t blocks = 0;               // 64-bit words of one bit set
  std::vector<std::uint64_t> bits;      // [position][letter][block]

  int Count() const { return static_cast<int>(words.size()); }
  std::uint8_t LetterOf(int word, int position) const {
    return letterIds[static_cast<std::size_t>(word) * static_cast<std::size_t>(length) +
                     static_cast<std::size_t>(position)];
  }
};

class CandidateIndex {
 public:
  // Indexes the words of the lengths the pattern's slots need. Words are
  // ordered by the sum of their letter weights, then (given scores) by
  // their score in steps of ten, then by how common their letters are at
  // their positions among the words of their length. Given scores, words
  // below the minimum and banned words are left out.
  CandidateIndex(const words::WordList& list, const SlotPattern& pattern,
                 const words::WordScores* scores = nullptr, int minScore = 0);

  // The class of a length, or nullptr when no slot has that length.
  const LengthClass* Class(int length) const;
  int LetterCount() const { return letterCount_; }
  // The dense number of a letter byte, or -1 when no indexed word holds it.
  int LetterId(unsigned char ch) const { return ids_[ch]; }
  unsigned char LetterOfId(int id) const { return bytes_[static_cast<std::size_t>(id)]; }
  // The words of the class with `letter` (an id) at `position`.
  const std::uint64_t* Matching(const LengthClass& c, int position, int letter) const {
    return c.bits.data() + (static_cast<std::size_t>(position) *
                                static_cast<std::size_t>(letterCount_) +
                            static_cast<std::size_t>(letter)) *
                               c.blocks;
  }
  std::size_t MemoryUsed() const;

 private:
  std::vector<LengthClass> classes_;
  std::vector<int> classOfLength_;  // index into classes_, -1 when none
  int letterCount_ = 0;
  std::vector<int> ids_ = std::vector<int>(256, -1);
  std::vector<unsigned char> bytes_;
};

}  // namespace fill
