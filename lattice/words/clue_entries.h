#pragma once
// The entries of the word files gathered by the words they speak of, from
// one scan of every letter file of every word set (the user's own
// dictionary, base name LEXICON, marked as such): a forward entry under
// its key, a reverse entry under the word it names and under the word its
// key spells (markers aside), so that the clue choice and the test for
// vulgar words find every entry of a word without scanning again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lattice/words/clue_choice.h"
#include "lattice/words/word_store.h"

namespace words {

class ClueEntries {
 public:
  // Reads every letter file of the word sets (lines hidden by an exclusion
  // string left out); false when the abort key ended the scan.
  bool Read(WordStore& store);
  // Adds one entry line (KEY=DEFINITION; lines without "=" are passed
  // over), `own` when it comes from the user's own dictionary; Finish makes
  // the lines added findable.
  void Add(std::string_view line, const config::LetterTable& letters, bool own = false);
  void Finish();

  // The entries speaking of `word`, in the order they were read.
  std::vector<WordFileEntry> Of(std::string_view word) const;
  // Every word that is the key of a forward entry or named by a reverse
  // entry, in ascending order, once each.
  std::vector<std::string_view> Words() const;
  std::size_t MemoryUsed() const;

 private:
  struct Line {
    std::uint32_t at;
    std::uint16_t keyLength, length;
    bool own;
  };
  // A word (a piece of text_) and a line speaking of it; `named` when the
  // line is its forward entry or a reverse entry naming it.
  struct Ref {
    std::uint32_t wordAt;
    std::uint8_t wordLength;
    bool named;
    std::uint32_t line;
  };
  std::string_view WordOf(const Ref& r) const { return {text_.data() + r.wordAt, r.wordLength}; }

  std::string text_;  // the lines kept and the spelled keys, one after the other
  std::vector<Line> lines_;
  std::vector<Ref> refs_;  // by word, then line
};

// The words of the entries that the word files call vulgar.
std::vector<std::string> VulgarWords(const ClueEntries& entries, const config::LetterTable& letters);

}  // namespace words
