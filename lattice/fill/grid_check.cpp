/*
 * Checks the words of a grid against the list and a chosen set of rules. CheckWords walks the
 * words and hands each to CheckWord, which appends findings; FinalCheck and CheckGrid differ in
 * the rules they switch on and in what they do around that walk. The use counters in the word list
 * are shared state: repeats are recognised by them, so both callers clear them before a counting
 * walk. CheckGrid goes on to whole-grid tests only when the words gave no finding.
 */
#include "lattice/fill/grid_check.h"

#include <utility>

#include "lattice/fill/fill_run.h"

namespace fill {
namespace {

// Letters, blanks and other cells of the used extent, and its words of at
// least two letters.
GridStatistics CountCells(const FillContext& f, int usedRows, int usedColumns) {
  GridStatistics n;
  n.cells = static_cast<long>(usedRows) * usedColumns;
  for (int y = 1; y <= usedRows; ++y)
    for (int x = 1; x <= usedColumns; ++x) {
      const unsigned char ch = f.grid.At(x, y);
      if (f.letters.IsLetter(ch)) ++n.letters;
      else if (ch == kBlank) ++n.blanks;
      else ++n.other;
    }
  // Returning true keeps the walk going, so every word of the used extent is counted.
  puzzle::ForEachWord(f.grid, f.letters, usedRows, usedColumns,
                      [&](int, int, Direction, const std::string&) {
                        ++n.words;
                        return true;
                      });
  return n;
}

// The cells on both sides of the word: true in `crosses` when one holds a
// letter, in `touches` when two side by side after it (below an across
// word, right of a down word) do.
void LookBeside(const FillContext& f, int x, int y, Direction d, std::size_t length,
                bool& crosses, bool& touches) {
  crosses = touches = false;
  bool lastAfter = false;
  int r = y, c = x;
  // Only the side after the word can set touches, so a parallel pair is reported at its upper or
  // left word. Letters below cells 2 and 3 of an across word touch; letters below cells 2 and 4
  // only cross.
  for (std::size_t i = 0; i < length; ++i, Step(d, 1, r, c)) {
    int rb = r, cb = c, ra = r, ca = c;
    Step(Other(d), -1, rb, cb);
    Step(Other(d), 1, ra, ca);
    const bool after = f.IsLetter(ca, ra);
    if (f.IsLetter(cb, rb) || after) crosses = true;
    if (after && lastAfter) touches = true;
    lastAfter = after;
  }
}

void CheckWord(FillContext& f, int x, int y, Direction d, const std::string& word,
               const WordRules& rules, std::vector<GridFinding>& findings) {
  auto report = [&](int n) { findings.push_back({word, n}); };
  words::WordEntry* entry = f.list.Find(word);
  if (entry == nullptr) {
    report(msg::kNotInList);
  } else if (rules.countUses) {
    // The counter holds at 255, so a word repeated very often still reads as repeated. Three ABs
    // in a grid give two findings, at the second and the third.
    if (entry->use < 255) ++entry->use;
    if (f.list.einmal && entry->use > 1) report(msg::kStandsTwice);
  }
  if (rules.crossing) {
    bool crosses = false, touches = false;
    LookBeside(f, x, y, d, word.size(), crosses, touches);
    if (!crosses) report(msg::kCrossesNothing);
    if (touches) report(msg::kTouchesParallel);
  }
  if (rules.closed && HasOpenEnd(f, x, y, d, static_cast<int>(word.size())))
    report(msg::kOpenEnd);
}

bool LettersOutsideSize(const FillContext& f) {
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      if ((y > f.rows || x > f.columns) && f.letters.IsLetter(f.grid.At(x, y))) return true;
  return false;
}

// True when every letter inside the puzzle size is reached from the first.
bool LettersConnected(const FillContext& f, int& letters) {
  // Holds 1 for each letter cell not yet reached by the search.
  std::vector<char> open(static_cast<std::size_t>(f.rows * f.columns), 0);
  auto at = [&](int x, int y) -> char& {
    return open[static_cast<std::size_t>((y - 1) * f.columns + (x - 1))];
  };
  letters = 0;
  int firstX = 0, firstY = 0;
  for (int y = 1; y <= f.rows; ++y)
    for (int x = 1; x <= f.columns; ++x)
      if (f.IsLetter(x, y)) {
        at(x, y) = 1;
        if (letters++ == 0) firstX = x, firstY = y;
      }
  if (letters == 0) return false;
  int left = letters;
  std::vector<std::pair<int, int>> stack{{firstX, firstY}};
  at(firstX, firstY) = 0;
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    --left;
    for (auto [dx, dy] : {std::pair{1, 0}, {0, -1}, {-1, 0}, {0, 1}}) {
      // InSize has to come first, since at() computes an index without checking its range.
      if (!f.InSize(x + dx, y + dy) || at(x + dx, y + dy) == 0) continue;
      // Clearing the mark when pushing, not when popping, puts each cell on the stack at most
      // once, so left drops by exactly one per letter reached.
      at(x + dx, y + dy) = 0;
      stack.emplace_back(x + dx, y + dy);
    }
  }
  return left == 0;
}

}  // namespace

bool HasOpenEnd(const FillContext& f, int x, int y, Direction d, int length) {
  int r = y, c = x;
  Step(d, -1, r, c);
  // A cell outside the puzzle size counts as closed, so the edge ends a word just as a block does.
  if (f.InSize(c, r) && f.grid.At(c, r) == kBlank) return true;
  r = y;
  c = x;
  // Stepping by the full length from the first cell lands just behind the last letter: three
  // letters from column 1 lead to column 4.
  Step(d, length, r, c);
  return f.InSize(c, r) && f.grid.At(c, r) == kBlank;
}

std::vector<GridFinding> CheckWords(FillContext& f, const WordRules& rules) {
  std::vector<GridFinding> findings;
  puzzle::ForEachWord(f.grid, f.letters, f.rows, f.columns,
                      [&](int x, int y, Direction d, const std::string& w) {
                        CheckWord(f, x, y, d, w, rules, findings);
                        return !rules.stopAtFirst || findings.empty();
                      });
  return findings;
}

bool FinalCheck(FillContext& f) {
  WordRules rules;
  // Without the einmal flag the counters are neither cleared nor raised, and keep their earlier
  // values.
  if (f.list.einmal) {
    ClearUseCounters(f.list);
    rules.countUses = true;
  }
  rules.closed = f.variant == Variant::kB;
  rules.stopAtFirst = true;
  return CheckWords(f, rules).empty();
}

GridCheck CheckGrid(FillContext& f, int usedRows, int usedColumns, bool forInsertion) {
  GridCheck check;
  GridStatistics counts;
  if (!forInsertion) {
    counts = CountCells(f, usedRows, usedColumns);
    // One cell that is neither letter nor blank ends the check here as a pass, before the list is
    // even asked whether it is ready. The score stays unset.
    if (counts.other > 0) {
      check.passed = true;
      check.statistics = counts;
      return check;
    }
  }
  auto fail = [&](int message) {
    check.findings.push_back({std::string(), message});
    return check;
  };
  if (const int refusal = f.list.Ready(); refusal != 0) return fail(refusal);
  ClearUseCounters(f.list);
  WordRules rules;
  rules.countUses = rules.crossing = true;
  check.findings = CheckWords(f, rules);
  // The later tests give a single finding each and run only on a grid whose words are all in
  // order.
  if (!check.findings.empty()) return check;
  if (LettersOutsideSize(f)) return fail(msg::kOutsideSize);
  int letters = 0;
  if (!LettersConnected(f, letters))
    return fail(letters == 0 ? msg::kNoLetter : msg::kNotConnected);
  check.passed = true;
  if (!forInsertion) {
    counts.score = GridScore(f);
    check.statistics = counts;
  }
  return check;
}

}  // namespace fill
