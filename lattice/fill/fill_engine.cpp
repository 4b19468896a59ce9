#include "lattice/fill/fill_engine.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace fill {
namespace {

// Look-ahead goes no deeper than this many nested crossing checks.
constexpr int kMaxLookAheadDepth = 16;
// Crossings written at once beside a touched letter and grown later.
constexpr int kMaxDeferred = 8;

// Factor of a letter by its neighbour mask (1 left, 2 right, 4 above,
// 8 below) when crossings are weighed.
constexpr std::array<int, 16> kCrossingFactor = {1, 1, 1, 1, 1, 3, 3, 4, 1, 3, 3, 4, 1, 4, 4, 5};

// The cells of a word's line from the cell before it to the cell after it,
// kept while a word is tried and written back afterwards.
class SavedLine {
 public:
  SavedLine(const FillContext& f, int row, int column, Direction d, int length)
      : row_(row), column_(column), d_(d) {
    Step(d, -1, row_, column_);
    for (int i = 0; i < length + 2; ++i) {
      int r = row_, c = column_;
      Step(d, i, r, c);
      cells_[i] = f.InSize(c, r) ? f.grid.At(c, r) : kBlank;
    }
    count_ = length + 2;
  }
  void Restore(FillContext& f) const {
    for (int i = 0; i < count_; ++i) {
      int r = row_, c = column_;
      Step(d_, i, r, c);
      if (!f.InSize(c, r) || f.grid.At(c, r) == cells_[i]) continue;
      f.grid.Set(c, r, cells_[i]);
      f.display.CellChanged(c, r, cells_[i]);
    }
  }

 private:
  int row_, column_;
  Direction d_;
  int count_ = 0;
  std::array<unsigned char, words::kMaxWordLength + 2> cells_{};
};

// The next candidate from the crossing cursor, cyclically through the list.
words::WordEntry* NextCandidate(FillContext& f) {
  words::WordEntry* e = f.crossingCursor != nullptr ? f.crossingCursor : f.list.First();
  f.crossingCursor = e->next;
  return e;
}

bool SideHasLetter(const FillContext& f, int row, int column, Direction line) {
  int r1 = row, c1 = column, r2 = row, c2 = column;
  Step(Other(line), -1, r1, c1);
  Step(Other(line), 1, r2, c2);
  return f.IsLetter(c1, r1) || f.IsLetter(c2, r2);
}

// Variant F: a new letter beside an existing one, or two letters side by
// side along the candidate's line, would make words that nobody checked.
bool TouchesAcrossLine(const FillContext& f, int row, int column, Direction e, int i, int n) {
  for (int side : {-1, 1}) {
    int r = row, c = column;
    Step(Other(e), side, r, c);
    if (!f.IsLetter(c, r)) continue;
    if (f.grid.At(column, row) == kBlank) return true;
    if (i < n) {
      Step(e, 1, r, c);
      if (f.IsLetter(c, r)) return true;
    }
  }
  return false;
}

struct Crossing {
  words::WordEntry* entry = nullptr;
  int row = 0, column = 0;
};

// Whether `w` laid into the fragment from offset `at` (0-based) agrees
// with the fragment's letters and has no letter right before or after it;
// the crossing test would refuse it otherwise, so it need not be asked.
bool MatchesFragment(const std::string& fragment, int at, const words::WordEntry& w,
                     bool patternMode) {
  const int m = static_cast<int>(fragment.size());
  if (at < 0 || at + w.length > m) return false;
  for (int side : {at - 1, at + w.length}) {
    if (side < 0 || side >= m) continue;
    if (fragment[side] != ' ' || patternMode) return false;
  }
  for (int i = 0; i < w.length; ++i) {
    const char ch = fragment[at + i];
    if (ch != ' ' && ch != w.text[i]) return false;
  }
  return true;
}

// The first word of the list (in list order) that completes the fragment
// through (row, column) in direction d, where the candidate lying in the
// other direction put `letter`: true when a crossing was found (then in
// `found`) or the fragment is complete and a word not used up (then in
// `formed`).
bool FindCompletion(FillContext& f, int row, int column, Direction d, unsigned char letter,
                    Crossing& found, words::WordEntry*& formed) {
  const CellRunResult run = CellRun(f, row, column, d, false, true, false);
  const int m = static_cast<int>(run.text.size());
  const int q = run.position;
  if (run.text.find(static_cast<char>(kBlank)) == std::string::npos) {
    // A complete fragment can only be the word itself: any other word
    // either leaves a letter beside its ends or differs in a letter. It
    // stands in the puzzle like a laid word, so the einmal flag holds.
    formed = f.list.Find(run.text);
    return formed != nullptr && !(f.list.einmal && formed->use != 0);
  }
  const Direction e = Other(d);
  for (words::WordEntry* w = f.list.First(); w != nullptr; w = w->next) {
    if (--f.lookAheadLeft < 0) return false;
    const int n = w->length;
    if (f.patternMode ? n != m : n > m) continue;
    if (f.list.einmal && w->use != 0) continue;
    const int low = std::max(1, q - (m - n));
    const int high = std::min(n, q);
    for (int j = low; j <= high; ++j) {
      if (static_cast<unsigned char>(w->text[j - 1]) != letter ||
          !MatchesFragment(run.text, q - j, *w, f.patternMode))
        continue;
      if (CheckCrossing(f, row, column, j, *w, e) >= 0) {
        found.entry = w;
        found.row = row;
        found.column = column;
        Step(d, -(j - 1), found.row, found.column);
        return true;
      }
    }
  }
  return false;
}

// Look-ahead of variant B: with the candidate written, every letter of it
// that has a neighbour across its line must still be completable.
bool LookAhead(FillContext& f, int row, int column, Direction e, int k, words::WordEntry& cand) {
  const int n = cand.length;
  const Direction d = Other(e);
  const SavedLine line(f, row, column, e, n);
  const std::uint8_t use = cand.use;
  WriteWord(f, row, column, e, true, true, cand.Word());
  cand.use = 1;
  bool ok = true;
  Crossing previous;  // the crossing found for the position before
  // Words the candidate completes across its letters are used up while
  // the rest is looked at: the same word must not form twice.
  std::array<std::pair<words::WordEntry*, std::uint8_t>, words::kMaxWordLength> formedUses{};
  int formedCount = 0;
  for (int i = 1; i <= n && ok; ++i) {
    Crossing found;
    words::WordEntry* formed = nullptr;
    int r = row, c = column;
    Step(e, i - 1, r, c);
    if (i != k && SideHasLetter(f, r, c, e)) {
      // The crossing of the neighbouring position stands while this one is
      // looked for, as the two lie side by side.
      std::uint8_t previousUse = 0;
      if (previous.entry != nullptr) {
        const SavedLine cover(f, previous.row, previous.column, d, previous.entry->length);
        previousUse = previous.entry->use;
        WriteWord(f, previous.row, previous.column, d, true, true, previous.entry->Word());
        previous.entry->use = 1;
        ok = FindCompletion(f, r, c, d, static_cast<unsigned char>(cand.text[i - 1]), found,
                            formed);
        cover.Restore(f);
        previous.entry->use = previousUse;
      } else {
        ok = FindCompletion(f, r, c, d, static_cast<unsigned char>(cand.text[i - 1]), found,
                            formed);
      }
    }
    if (ok && formed != nullptr && formedCount < words::kMaxWordLength) {
      formedUses[formedCount++] = {formed, formed->use};
      formed->use = 1;
    }
    previous = found;
  }
  while (formedCount > 0) {
    const auto [entry, formerUse] = formedUses[--formedCount];
    entry->use = formerUse;
  }
  line.Restore(f);
  cand.use = use;
  return ok;
}

// A GrowWord call: the word, where it starts and its direction.
struct Growth {
  words::WordEntry* entry = nullptr;
  int row = 0, column = 0;
  Direction d = Direction::kAcross;
};

// One word being grown: the letters visited so far, the crossings written
// beside touched letters and waiting to be grown, and the words to grow
// before the next letter is visited.
struct GrowFrame {
  Growth word;
  bool forward = true;
  int visited = 0;
  bool lettersDone = false;
  std::array<Growth, kMaxDeferred> deferred;
  int deferredCount = 0;
  std::array<Growth, kMaxDeferred + 1> pending;
  int pendingCount = 0;
  int pendingNext = 0;

  void DeferredToPending() {
    pendingCount = pendingNext = 0;
    while (deferredCount > 0) pending[pendingCount++] = deferred[--deferredCount];
  }
};

// Writes the word of a growth and uses it up, with the words it completes
// across its letters: with the einmal flag none of them may stand again.
void LayWord(FillContext& f, const Growth& g) {
  g.entry->use = 1;
  WriteWord(f, g.row, g.column, g.d, f.variant == Variant::kB, true, g.entry->Word());
  for (int i = 0; i < g.entry->length; ++i) {
    int r = g.row, c = g.column;
    Step(g.d, i, r, c);
    const CellRunResult run = CellRun(f, r, c, Other(g.d), false, true, false);
    if (run.text.size() < 2 || run.text.find(static_cast<char>(kBlank)) != std::string::npos)
      continue;
    if (words::WordEntry* formed = f.list.Find(run.text); formed != nullptr) formed->use = 1;
  }
}

// Places the word of a growth and opens its frame; false on abort.
bool Enter(FillContext& f, std::vector<GrowFrame>& stack, const Growth& g) {
  HandleKey(f);
  if (f.abort) return false;
  LayWord(f, g);
  GrowFrame& frame = stack.emplace_back();
  frame.word = g;
  frame.forward = f.random.Below(32767) % 2 == 1;
  return true;
}

// Looks for the best crossing through letter `i` (0-based) of the frame's
// word and writes, defers or schedules it.
void VisitLetter(FillContext& f, GrowFrame& frame, int i) {
  const Growth& g = frame.word;
  int row = g.row, column = g.column;
  Step(g.d, i, row, column);
  const Direction od = Other(g.d);
  const CellRunResult run = CellRun(f, row, column, od, false, true, false);
  if (run.text.find(static_cast<char>(kBlank)) == std::string::npos) return;
  const int p = run.position;
  const int length = static_cast<int>(run.text.size());
  const bool touched = f.variant == Variant::kB &&
                       ((p > 1 && run.text[p - 2] != ' ') || (p < length && run.text[p] != ' '));
  const unsigned char letter = f.grid.At(column, row);

  int best = 0;
  Growth chosen;
  const int count = f.list.Count();
  for (int examined = 0; examined < count; ++examined) {
    words::WordEntry* cand = NextCandidate(f);
    const int n = cand->length;
    if (f.patternMode ? n != length : n > length) continue;
    if (f.list.einmal && cand->use != 0) continue;
    bool taken = false;
    const int high = std::min(n, p);
    for (int k = std::max(1, p - (length - n)); k <= high; ++k) {
      if (static_cast<unsigned char>(cand->text[k - 1]) != letter) continue;
      const int s = CheckCrossing(f, row, column, k, *cand, g.d);
      if (s >= 0 && (s > best || touched)) {
        chosen = {cand, row, column, od};
        Step(od, -(k - 1), chosen.row, chosen.column);
        best = s;
        taken = true;
        break;
      }
    }
    if (!taken) continue;
    if (f.patternMode || touched) f.searchToggle = 0;
    if (f.searchToggle == 1) {
      if (f.random.Below(4) == 0) f.searchToggle = 0;
    } else {
      f.searchToggle = 1;
      break;
    }
  }
  if (chosen.entry == nullptr || best <= 0) return;
  if (touched) {
    LayWord(f, chosen);
    if (frame.deferredCount < kMaxDeferred) frame.deferred[frame.deferredCount++] = chosen;
    return;
  }
  frame.DeferredToPending();
  frame.pending[frame.pendingCount++] = chosen;
}

}  // namespace

void FillContext::TakeSizeFromList() {
  rows = std::clamp(list.rows, 1, puzzle::kGridRows);
  columns = std::clamp(list.columns, 1, puzzle::kGridColumns);
}

std::int32_t GridScore(const FillContext& f) {
  std::int32_t score = 0;
  for (int y = 1; y <= f.rows; ++y) {
    for (int x = 1; x <= f.columns; ++x) {
      const unsigned char ch = f.grid.At(x, y);
      if (!f.letters.IsLetter(ch)) continue;
      int factor = 1;
      if (f.crossingWeight) {
        const int mask = (f.IsLetter(x - 1, y) ? 1 : 0) | (f.IsLetter(x + 1, y) ? 2 : 0) |
                         (f.IsLetter(x, y - 1) ? 4 : 0) | (f.IsLetter(x, y + 1) ? 8 : 0);
        factor = kCrossingFactor[mask];
      }
      score += f.list.weights[ch] * factor;
    }
  }
  return score;
}

CellRunResult CellRun(const FillContext& f, int row, int column, Direction d, bool anyCell,
                      bool extendBack, bool trim) {
  CellRunResult result;
  auto takes = [&](int r, int c) {
    return anyCell || f.letters.IsLetterOrBlank(f.grid.At(c, r));
  };
  if (!Grid::Inside(column, row) || !takes(row, column)) return result;
  int r = row, c = column;
  if (extendBack) {
    // Back to the first cell of the run (the grid's first row or column at
    // the latest).
    for (;;) {
      int pr = r, pc = c;
      Step(d, -1, pr, pc);
      if (pr < 1 || pc < 1 || !takes(pr, pc)) break;
      r = pr;
      c = pc;
    }
  }
  result.position = (d == Direction::kAcross ? column - c : row - r) + 1;
  for (; r <= row && c <= column; Step(d, 1, r, c))
    result.text.push_back(static_cast<char>(f.grid.At(c, r)));
  for (; f.InSize(c, r) && takes(r, c); Step(d, 1, r, c))
    result.text.push_back(static_cast<char>(f.grid.At(c, r)));
  if (trim && result.position > 1) {
    const std::string& t = result.text;
    const int p = result.position;
    auto blank = [&](int i) { return t[i - 1] == ' '; };
    int i = p;
    if (!blank(i)) {
      i = p - 1;
      while (i > 1 && !blank(i)) --i;
    }
    while (i > 1 && blank(i)) --i;
    if (!blank(i) && i + 1 < p && blank(i + 1)) {
      result.text.erase(0, static_cast<std::size_t>(i + 1));
      result.position = p - (i + 1);
    }
  }
  return result;
}

void WriteWord(FillContext& f, int row, int column, Direction d, bool withBlocks, bool show,
               std::string_view text) {
  const int n = static_cast<int>(text.size());
  int r = row, c = column;
  Step(d, -1, r, c);
  for (int i = 0; i <= n + 1; ++i, Step(d, 1, r, c)) {
    const bool end = i == 0 || i == n + 1;
    if (!f.InSize(c, r) || (end && !withBlocks)) continue;
    const unsigned char ch = end ? kBlock : static_cast<unsigned char>(text[i - 1]);
    f.grid.Set(c, r, ch);
    if (show) f.display.CellChanged(c, r, ch);
  }
}

int CheckCrossing(FillContext& f, int row, int column, int index, words::WordEntry& candidate,
                  Direction d) {
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(f.depth);
  if (f.depth == 1) f.lookAheadLeft = f.lookAheadBudget;

  const Direction e = Other(d);
  const int n = candidate.length;
  int startRow = row, startColumn = column;
  Step(e, -(index - 1), startRow, startColumn);
  int endRow = startRow, endColumn = startColumn;
  Step(e, n - 1, endRow, endColumn);
  if (!f.InSize(startColumn, startRow) || !f.InSize(endColumn, endRow)) return -1;

  // The cells before and after the word: no letter there, and in pattern
  // mode a block or the edge of the puzzle size.
  for (int side : {-1, n}) {
    int r = startRow, c = startColumn;
    Step(e, side, r, c);
    if (!f.InSize(c, r)) continue;
    const unsigned char ch = f.grid.At(c, r);
    if (f.letters.IsLetter(ch) || (f.patternMode && ch == kBlank)) return -1;
  }

  int score = 0;
  bool addsLetter = false;
  for (int i = 1; i <= n; ++i) {
    int r = startRow, c = startColumn;
    Step(e, i - 1, r, c);
    const unsigned char ch = f.grid.At(c, r);
    const unsigned char letter = static_cast<unsigned char>(candidate.text[i - 1]);
    if (ch == kBlank) {
      score += f.list.weights[letter];
      addsLetter = true;
    } else if (ch != letter) {
      return -1;
    }
    if (f.variant == Variant::kF && TouchesAcrossLine(f, r, c, e, i, n)) return -1;
  }
  if (!addsLetter) return -1;

  if (f.variant == Variant::kB) {
    if (f.depth > kMaxLookAheadDepth) return -1;
    if (!LookAhead(f, startRow, startColumn, e, index, candidate)) return -1;
  }
  return score;
}

void GrowWord(FillContext& f, int row, int column, Direction d, words::WordEntry& entry) {
  // The growth runs on a stack of its own: a chain of crossings can be as
  // long as the grid has cells.
  std::vector<GrowFrame> stack;
  if (!Enter(f, stack, {&entry, row, column, d})) return;
  while (!stack.empty()) {
    if (f.abort) return;
    GrowFrame& top = stack.back();
    if (top.pendingNext < top.pendingCount) {
      const Growth next = top.pending[top.pendingNext++];
      if (!Enter(f, stack, next)) return;
      continue;
    }
    const int n = top.word.entry->length;
    if (top.lettersDone) {
      stack.pop_back();
    } else if (top.visited == n) {
      top.DeferredToPending();
      top.lettersDone = true;
    } else {
      const int i = top.forward ? top.visited : n - 1 - top.visited;
      ++top.visited;
      VisitLetter(f, top, i);
    }
  }
}

void HandleKey(FillContext& f) {
  if (f.display.AbortRequested()) f.abort = true;
}

}  // namespace fill
