/*
 * Turns each clue into a forward and a reverse entry, sorts these into 26 letter files, removes
 * folded duplicates and spreads the rest over word sets by clue rank. The number of sets is
 * settled from counts before an entry is placed, so a layout that needs too many is refused early.
 * Entries are indices into the words, which must stay unchanged as long as the layout is used.
 */
#include "tools/wordsets/layout.h"

#include <algorithm>

#include "common/wordfile/entry_order.h"
#include "common/wordfile/folds.h"

namespace wordsets {

namespace {

// The key must not be empty and its first character must fold to A..Z, since the result indexes
// the 26 letter files. For reverse entries that character comes from the clue.
int LetterIndex(std::string_view key) {
  return wordfile::SortFold(static_cast<unsigned char>(key.front())) - 'A';
}

}  // namespace

std::string_view EntryKey(const std::vector<WordClues>& words, EntryRef entry) {
  const WordClues& word = words[entry.word];
  return entry.reverse ? std::string_view(word.clues[entry.clue]) : std::string_view(word.word);
}

std::string_view EntryDefinition(const std::vector<WordClues>& words, EntryRef entry) {
  const WordClues& word = words[entry.word];
  return entry.reverse ? std::string_view(word.word) : std::string_view(word.clues[entry.clue]);
}

bool LayOutWordSets(const std::vector<WordClues>& words, std::size_t maxEntriesPerFile,
                    std::size_t maxSets, WordSetLayout& layout, std::string* error) {
  layout = WordSetLayout{};
  // Every entry in the letter file of its key, in word file order; among
  // entries whose folded lines are equal the best rank, then the forward
  // one, stays.
  LetterFiles letters;
  std::size_t ranks = 0;
  for (std::uint32_t w = 0; w < words.size(); ++w) {
    ranks = std::max(ranks, words[w].clues.size());
    for (std::uint8_t c = 0; c < words[w].clues.size(); ++c) {
      for (bool reverse : {false, true}) {
        const EntryRef entry{w, c, reverse};
        letters[LetterIndex(EntryKey(words, entry))].push_back(entry);
      }
    }
  }
  const auto order = [&](EntryRef a, EntryRef b) {
    return wordfile::CompareEntries(EntryKey(words, a), EntryDefinition(words, a),
                                    EntryKey(words, b), EntryDefinition(words, b));
  };
  for (std::vector<EntryRef>& file : letters) {
    // std::unique keeps the first of equal neighbours, so the tie-breaks decide which one stays:
    // FISCH=Tier wins over the reverse entry Fisch=TIER of the same rank.
    std::sort(file.begin(), file.end(), [&](EntryRef a, EntryRef b) {
      const int byLine = order(a, b);
      if (byLine != 0) return byLine < 0;
      if (a.clue != b.clue) return a.clue < b.clue;
      if (a.reverse != b.reverse) return !a.reverse;
      return a.word < b.word;
    });
    const auto end = std::unique(file.begin(), file.end(),
                                 [&](EntryRef a, EntryRef b) { return order(a, b) == 0; });
    layout.duplicateEntries += file.end() - end;
    file.erase(end, file.end());
    for (EntryRef entry : file) ++(entry.reverse ? layout.reverseEntries : layout.forwardEntries);
  }

  // Word sets per rank: enough for its fullest letter.
  std::vector<std::array<std::size_t, 26>> counts(ranks);
  for (int letter = 0; letter < 26; ++letter)
    for (EntryRef entry : letters[letter]) ++counts[entry.clue][letter];
  std::size_t total = 0;
  for (std::size_t rank = 0; rank < ranks; ++rank) {
    const std::size_t fullest = *std::max_element(counts[rank].begin(), counts[rank].end());
    // Rounds up: 5 entries at 2 per file take (5 + 1) / 2 = 3 sets.
    const auto sets = static_cast<int>((fullest + maxEntriesPerFile - 1) / maxEntriesPerFile);
    layout.setsPerRank.push_back(sets);
    total += static_cast<std::size_t>(sets);
  }
  // On refusal setsPerRank and the entry counts are already filled in, but sets is still empty.
  if (total > maxSets) {
    *error = "the entries need " + std::to_string(total) + " word sets of at most " +
             std::to_string(maxEntriesPerFile) + " entries per letter file; at most " +
             std::to_string(maxSets) + " can be read together";
    return false;
  }

  // Each rank's entries of a letter cut into equal alphabetical ranges.
  layout.sets.resize(total);
  std::size_t firstSet = 0;
  for (std::size_t rank = 0; rank < ranks; ++rank) {
    const auto sets = static_cast<std::size_t>(layout.setsPerRank[rank]);
    for (int letter = 0; letter < 26; ++letter) {
      const std::size_t perSet = (counts[rank][letter] + sets - 1) / sets;
      std::size_t placed = 0;
      for (EntryRef entry : letters[letter]) {
        if (entry.clue != rank) continue;
        // With 3 sets, 5 entries give perSet 2 and go to sets 0, 0, 1, 1, 2. A letter with fewer
        // entries may leave the later sets of the rank empty.
        layout.sets[firstSet + placed / perSet][letter].push_back(entry);
        ++placed;
      }
    }
    firstSet += sets;
  }
  return true;
}

}  // namespace wordsets
