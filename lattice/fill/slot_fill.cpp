/*
 * Turns a grid into numbered white cells and slots, and indexes the listed words that could fill
 * those slots. ExtractSlots comes first, because CandidateIndex takes its needed lengths and fixed
 * letters from the resulting pattern. The index groups words by length, sorts each group best
 * first, and then builds bit sets in which bit w means word w of that sorted order. Letters are
 * given dense ids shared by all groups, so a bit set is found by position and letter id.
 */
#include "lattice/fill/slot_fill.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fill {

using puzzle::Direction;

bool SlotPattern::Complete(const Slot& s) const {
  return std::all_of(s.cells.begin(), s.cells.end(),
                     [&](int c) { return fixed[static_cast<std::size_t>(c)] != 0; });
}

SlotPattern ExtractSlots(const puzzle::Grid& grid, const config::LetterTable& letters, int rows,
                         int columns) {
  SlotPattern p;
  // Clamping keeps every coordinate below within the fixed-size cellAt table.
  p.rows = std::clamp(rows, 0, puzzle::kGridRows);
  p.columns = std::clamp(columns, 0, puzzle::kGridColumns);
  // Maps a grid position to its white cell number; -1 marks a cell that takes no letter.
  std::vector<int> cellAt(static_cast<std::size_t>(puzzle::kGridRows * puzzle::kGridColumns), -1);
  auto at = [&](int x, int y) -> int& {
    return cellAt[static_cast<std::size_t>((y - 1) * puzzle::kGridColumns + (x - 1))];
  };
  for (int y = 1; y <= p.rows; ++y)
    for (int x = 1; x <= p.columns; ++x) {
      const unsigned char ch = grid.At(x, y);
      if (!letters.IsLetterOrBlank(ch)) continue;
      // The number must be taken before the push, as CellCount is the current size of cellX.
      at(x, y) = p.CellCount();
      p.cellX.push_back(x);
      p.cellY.push_back(y);
      p.fixed.push_back(letters.IsLetter(ch) ? ch : 0);
    }
  // The slot and position of each cell, per direction.
  std::vector<std::pair<int, int>> slotOf[2];
  for (auto& v : slotOf) v.assign(p.fixed.size(), {-1, -1});
  for (Direction d : {Direction::kAcross, Direction::kDown}) {
    const bool across = d == Direction::kAcross;
    const int lines = across ? p.rows : p.columns;
    const int length = across ? p.columns : p.rows;
    for (int line = 1; line <= lines; ++line) {
      int run = 0;
      // The extra step past the end closes a run that reaches the edge. The test of i comes before
      // at(), which must not be called for that step.
      for (int i = 1; i <= length + 1; ++i) {
        const int x = across ? i : line, y = across ? line : i;
        if (i <= length && at(x, y) >= 0) {
          ++run;
          continue;
        }
        if (run >= 2) {
          Slot s;
          s.direction = d;
          // i is the first cell after the run: a run of 3 ending before column 4 starts at column
          // 1.
          s.x = across ? i - run : line;
          s.y = across ? line : i - run;
          for (int k = 0; k < run; ++k) {
            const int cell = across ? at(s.x + k, s.y) : at(s.x, s.y + k);
            slotOf[across ? 0 : 1][static_cast<std::size_t>(cell)] = {
                static_cast<int>(p.slots.size()), k};
            s.cells.push_back(cell);
          }
          p.slots.push_back(std::move(s));
        }
        run = 0;
      }
    }
  }
  // Cells are numbered row by row, so each slot receives its crossings in order of position. A
  // cell that lies in one slot only gives no crossing.
  for (std::size_t c = 0; c < p.fixed.size(); ++c) {
    const auto [a, ap] = slotOf[0][c];
    const auto [d, dp] = slotOf[1][c];
    if (a >= 0 && d >= 0) {
      p.slots[static_cast<std::size_t>(a)].crossings.push_back({ap, d, dp});
      p.slots[static_cast<std::size_t>(d)].crossings.push_back({dp, a, ap});
    }
  }
  return p;
}

// Scores within one step count as equal, so that the ease of the letters
// still orders most words.
constexpr int kScoreStep = 10;

CandidateIndex::CandidateIndex(const words::WordList& list, const SlotPattern& pattern,
                               const words::WordScores* scores, int minScore) {
  std::vector<bool> needed(words::kMaxWordLength + 1, false);
  // A slot longer than kMaxWordLength gets no class, and Class then returns nullptr for it.
  for (const Slot& s : pattern.slots)
    if (s.length() <= words::kMaxWordLength) needed[static_cast<std::size_t>(s.length())] = true;
  classOfLength_.assign(words::kMaxWordLength + 1, -1);
  for (int n = 2; n <= words::kMaxWordLength; ++n)
    if (needed[static_cast<std::size_t>(n)]) {
      classOfLength_[static_cast<std::size_t>(n)] = static_cast<int>(classes_.size());
      classes_.emplace_back().length = n;
    }
  for (const words::WordEntry* e = list.First(); e != nullptr; e = e->next) {
    if (e->length > words::kMaxWordLength || classOfLength_[e->length] < 0) continue;
    if (scores && !scores->Passes(e->Word(), minScore)) continue;
    // Keeps a pointer to the list's own entry, so the entries must outlive the index.
    classes_[static_cast<std::size_t>(classOfLength_[e->length])].words.push_back(e);
    for (char ch : e->Word()) {
      const auto b = static_cast<unsigned char>(ch);
      if (ids_[b] < 0) {
        ids_[b] = static_cast<int>(bytes_.size());
        bytes_.push_back(b);
      }
    }
  }
  // Fixed letters the list lacks still get an id, with no word behind it.
  for (unsigned char ch : pattern.fixed)
    if (ch != 0 && ids_[ch] < 0) {
      ids_[ch] = static_cast<int>(bytes_.size());
      bytes_.push_back(ch);
    }
  // The letter count sets the stride of the tables below, so every id must be given out before
  // this point.
  letterCount_ = static_cast<int>(bytes_.size());
  const auto k = static_cast<std::size_t>(letterCount_);

  for (LengthClass& c : classes_) {
    const auto n = static_cast<std::size_t>(c.length);
    // How often each letter stands at each position: words built of common
    // letters leave their crossings the most choice.
    std::vector<double> frequency(n * k, 0.0);
    for (const words::WordEntry* e : c.words)
      for (std::size_t i = 0; i < n; ++i)
        frequency[i * k + static_cast<std::size_t>(ids_[static_cast<unsigned char>(e->text[i])])] +=
            1.0;
    std::vector<double> ease(c.words.size(), 0.0);
    std::vector<int> weight(c.words.size(), 0);
    std::vector<int> band(c.words.size(), 0);
    for (std::size_t w = 0; w < c.words.size(); ++w) {
      // Integer division forms the steps: scores 42 and 47 both fall in band 4 and are then
      // ordered by ease.
      if (scores) band[w] = scores->Score(c.words[w]->Word()) / kScoreStep;
      for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(c.words[w]->text[i]);
        // The word itself was counted above, so the frequency is at least 1 and the logarithm is
        // never taken of zero. Summing logarithms compares the products of the frequencies.
        ease[w] += std::log(frequency[i * k + static_cast<std::size_t>(ids_[b])]);
        weight[w] += list.weights[b];
      }
    }
    std::vector<std::size_t> order(c.words.size());
    std::iota(order.begin(), order.end(), 0);
    // Words equal in weight, band and ease keep their list order, so the same list gives the same
    // order each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (weight[a] != weight[b]) return weight[a] > weight[b];
      if (band[a] != band[b]) return band[a] > band[b];
      return ease[a] > ease[b];
    });
    std::vector<const words::WordEntry*> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(c.words[i]);
    c.words = std::move(sorted);

    // Rounds up to whole 64-bit blocks: 64 words need one, 65 need two, and an empty class none.
    // This has to follow the sort, because bits and letterIds number the words by their sorted
    // place.
    c.blocks = (c.words.size() + 63) / 64;
    c.bits.assign(n * k * c.blocks, 0);
    c.letterIds.resize(c.words.size() * n);
    for (std::size_t w = 0; w < c.words.size(); ++w)
      for (std::size_t i = 0; i < n; ++i) {
        const auto id = static_cast<std::size_t>(ids_[static_cast<unsigned char>(c.words[w]->text[i])]);
        // Ids stay below 256, since there is at most one for each byte value, so they fit in eight
        // bits.
        c.letterIds[w * n + i] = static_cast<std::uint8_t>(id);
        // Word 70, for example, is bit 6 of block 1 in the set for this position and letter.
        // Matching computes the same offset.
        c.bits[(i * k + id) * c.blocks + w / 64] |= std::uint64_t{1} << (w % 64);
      }
  }
}

const LengthClass* CandidateIndex::Class(int length) const {
  if (length < 0 || length > words::kMaxWordLength) return nullptr;
  const int i = classOfLength_[static_cast<std::size_t>(length)];
  return i < 0 ? nullptr : &classes_[static_cast<std::size_t>(i)];
}

// Counts the word pointers, letter ids and bit sets by their sizes; the list entries and the small
// lookup tables are left out.
std::size_t CandidateIndex::MemoryUsed() const {
  std::size_t bytes = 0;
  for (const LengthClass& c : classes_)
    bytes += c.words.size() * sizeof(void*) + c.letterIds.size() + c.bits.size() * 8;
  return bytes;
}

}  // namespace fill
