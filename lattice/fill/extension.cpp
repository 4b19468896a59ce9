#include "lattice/fill/extension.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "lattice/fill/grid_check.h"
#include "lattice/words/pattern_search.h"

namespace fill {
namespace {

// Messages of the status lines.
namespace label {
constexpr int kTitle = 53;
constexpr int kPass = 54;
constexpr int kDone = 55;
}  // namespace label

// Status lines at column 63.
namespace line {
constexpr int kPass = 20;
constexpr int kProgress = 21;
constexpr int kTitle = 22;
constexpr int kBest = 23;
constexpr int kWord = 24;
constexpr int kPattern = 25;
}  // namespace line

// Where the reader shows the word set and letter it reads: column 76, row 21.
constexpr int kReaderProgressPosition = (21 << 8) | 76;
// Crossing words checked inside one another. Tentative words may cross
// back into words tried further up, so the chain has no natural end; past
// this depth a word counts as not completable.
constexpr int kMaxCheckDepth = 32;

bool LettersOnly(const config::LetterTable& letters, std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [&](char ch) { return letters.IsLetter(static_cast<unsigned char>(ch)); });
}

bool HasBlank(std::string_view text) { return text.find(static_cast<char>(kBlank)) != text.npos; }

// With the start-at-letter flag a new word may not begin in the free cells
// in front of the letter: the run starts at the letter instead.
void CutBeforeLetter(CellRunResult& run) {
  const int p = run.position;
  if (p > 1 && run.text.size() > 2 && run.text[0] == ' ' && run.text[p - 2] == ' ') {
    run.text.erase(0, static_cast<std::size_t>(p - 1));
    run.position = 1;
  }
}

struct Cell {
  int row = 0, column = 0;
};

Cell Moved(Cell c, Direction d, int steps) {
  Step(d, steps, c.row, c.column);
  return c;
}

class Extension {
 public:
  Extension(FillContext& f, words::WordStore& store, ExtensionDialogue& dialogue)
      : f_(f), store_(store), display_(f.display), dialogue_(dialogue) {}

  ExtensionEnd Run();

 private:
  struct Best {
    int length = 0;
    Cell start;
    Direction d = Direction::kAcross;
    std::string word;
  };

  bool CollectGridWords();
  void Pass(int pass);
  void BestExtensionAt(Cell first, Direction d, int length);
  bool CheckNewWord(const std::string& w, Direction d, Cell start, Cell base, int depth);
  bool CompletesRun(CellRunResult run, Cell cell, Direction d, int depth);
  bool ShortenPattern(std::string& b, std::string& a, int& p) const;
  void RecordBest(const std::string& word, Cell letter, Direction d, int p);
  void ApplyBest();
  void WriteBest();
  bool Find(std::string& pattern, int minimumLength);

  bool IsGridWord(const std::string& w) const {
    return std::binary_search(gridWords_.begin(), gridWords_.end(), w);
  }
  // False when the word was there already.
  bool AddGridWord(const std::string& w) {
    const auto at = std::lower_bound(gridWords_.begin(), gridWords_.end(), w);
    if (at != gridWords_.end() && *at == w) return false;
    gridWords_.insert(at, w);
    return true;
  }
  void RemoveGridWord(const std::string& w) {
    const auto at = std::lower_bound(gridWords_.begin(), gridWords_.end(), w);
    if (at != gridWords_.end() && *at == w) gridWords_.erase(at);
  }

  FillContext& f_;
  words::WordStore& store_;
  FillDisplay& display_;
  ExtensionDialogue& dialogue_;

  // The words of the grid and those written or being tried, in ascending
  // order without duplicates: the exclusion list of the searches.
  std::vector<std::string> gridWords_;
  bool reuse_ = false;
  bool startAtLetter_ = false;
  int passLimit_ = kNoPassLimit;
  Best best_;
  bool aborted_ = false;
};

ExtensionEnd Extension::Run() {
  if (f_.rows < 2 || f_.columns < 2) return ExtensionEnd::kTooSmall;
  if (!CollectGridWords()) return ExtensionEnd::kStopped;
  const ExtensionSettings settings = dialogue_.AskSettings(gridWords_.size());
  reuse_ = settings.reuse;
  startAtLetter_ = settings.startAtLetter;
  passLimit_ = settings.passLimit < 1 ? kNoPassLimit : settings.passLimit;
  for (int l = line::kPass; l <= line::kPattern; ++l) display_.Status(l, {});
  display_.Status(line::kTitle, display_.FetchPanelMessage(label::kTitle));
  store_.progressPosition = kReaderProgressPosition;

  bool nothingFound = false;
  for (int pass = 1; pass <= passLimit_; ++pass) {
    Pass(pass);
    display_.Status(line::kBest, {});
    if (best_.length == 0) {
      nothingFound = true;
      break;
    }
    // An abort ends the pass, not the writing of what it found.
    const bool last = aborted_;
    aborted_ = false;
    ApplyBest();
    if (last || aborted_) break;
  }
  dialogue_.Finished(nothingFound);

  for (int l = line::kPass; l <= line::kBest; ++l) display_.Status(l, {});
  store_.progressPosition = -1;
  return ExtensionEnd::kRan;
}

// The words of at least two letters; a word with a free cell at an end is
// reported and the user may stop there.
bool Extension::CollectGridWords() {
  bool goOn = true;
  puzzle::ForEachWord(
      f_.grid, f_.letters, f_.rows, f_.columns,
      [&](int x, int y, Direction d, const std::string& w) {
        AddGridWord(w);
        if (HasOpenEnd(f_, x, y, d, static_cast<int>(w.size())))
          goOn = dialogue_.GoOnAtOpenEnd(w);
        return goOn;
      },
      puzzle::DownOrder::kByColumns);
  return goOn;
}

void Extension::Pass(int pass) {
  best_.length = 0;
  display_.Status(line::kPass, std::to_string(pass) + display_.FetchPanelMessage(label::kPass));
  const int step = 1600 / (f_.rows + f_.columns);
  int progress = 0;
  for (Direction d : {Direction::kAcross, Direction::kDown}) {
    const bool across = d == Direction::kAcross;
    const int lines = across ? f_.rows : f_.columns;
    const int cells = across ? f_.columns : f_.rows;
    for (int l = 1; l <= lines; ++l) {
      display_.Status(line::kProgress, std::to_string(progress / 16) +
                                           display_.FetchPanelMessage(label::kDone));
      progress += step;
      for (int i = 1; i <= cells; ++i) {
        const Cell first = across ? Cell{l, i} : Cell{i, l};
        const std::string w = puzzle::WordAt(f_.grid, f_.letters, first.column, first.row, d);
        if (!w.empty()) {
          // Letters outside the puzzle size take no part.
          const int length = std::min(static_cast<int>(w.size()), cells - i + 1);
          BestExtensionAt(first, d, length);
          i += length - 1;
        }
        if (aborted_ || dialogue_.AbortKeyPressed()) {
          aborted_ = true;
          return;
        }
      }
    }
  }
}

bool Extension::Find(std::string& pattern, int minimumLength) {
  const std::span<const std::string> exclusions =
      reuse_ ? std::span<const std::string>() : std::span<const std::string>(gridWords_);
  const words::FindResult r =
      words::FindWordForPattern(store_, exclusions, pattern, true, minimumLength);
  if (r == words::FindResult::kAborted) aborted_ = true;
  // A key that is not a word of letters (digits, signs) never goes into the
  // grid.
  return r == words::FindResult::kFound && LettersOnly(f_.letters, pattern);
}

// The longest word crossing a letter of the word of `length` letters from
// `first` in direction d that beats the best of the pass.
void Extension::BestExtensionAt(Cell first, Direction d, int length) {
  const Direction other = Other(d);
  for (int i = 0; i < length && !aborted_; ++i) {
    const Cell cell = Moved(first, d, i);
    CellRunResult run = CellRun(f_, cell.row, cell.column, other, false, true, true);
    if (startAtLetter_) CutBeforeLetter(run);
    int p = run.position;
    if (run.text.size() < 2) continue;
    if (!HasBlank(run.text)) {
      // A complete crossing word with a free cell in front: written again
      // it gets its closing block.
      Cell before = Moved(cell, other, -p);
      if (before.row < 1 || before.column < 1) before = Moved(before, other, 1);
      if (f_.grid.At(before.column, before.row) == kBlank) RecordBest(run.text, cell, d, p);
      continue;
    }
    std::string a = run.text;
    std::string b = run.text;
    while (static_cast<int>(b.size()) > best_.length) {
      display_.Status(line::kPattern, b);
      std::string pattern = b;
      if (Find(pattern, best_.length + 1)) {
        b = pattern;
        display_.Status(line::kWord, b);
        if (CheckNewWord(b, d, Moved(cell, other, -(p - 1)), cell, 0)) {
          RecordBest(b, cell, d, p);
          break;
        }
        display_.Status(line::kWord, {});
      }
      if (aborted_ || !ShortenPattern(b, a, p)) break;
    }
    display_.Status(line::kPattern, {});
  }
}

// The next pattern to search at a letter when the current one (b, from the
// run a, the letter at position p) gave no word; false when none is left.
bool Extension::ShortenPattern(std::string& b, std::string& a, int& p) const {
  if (!HasBlank(b)) return false;
  const int length = static_cast<int>(b.size());
  const int shortest = std::max(best_.length + 1, 2);
  auto blank = [&](int i) { return b[static_cast<std::size_t>(i - 1)] == ' '; };
  int n = 1;
  if (length > shortest) {
    n = length - 1;
    if (n > 1 && blank(n) && blank(n + 1) && blank(n - 1))
      while (blank(n) && n > 1) --n;
    if (n > 1 && !blank(n) && blank(n + 1) && !blank(n - 1))
      while (!blank(n) && n > 1) --n;
    if (blank(n) && !blank(n + 1)) --n;
  }
  if (n < p) {
    if (a.size() > 2 && a[0] == ' ' && p >= 2 && p <= static_cast<int>(a.size())) {
      a.erase(0, 1);
      --p;
      b = a;
      return true;
    }
    return false;
  }
  if (n < 2) return false;
  b.resize(static_cast<std::size_t>(n));
  return true;
}

void Extension::RecordBest(const std::string& word, Cell letter, Direction d, int p) {
  const int length = static_cast<int>(word.size());
  if (length <= best_.length) return;
  best_.length = length;
  best_.start = Moved(letter, Other(d), -(p - 1));
  best_.d = Other(d);
  best_.word = word;
  display_.Status(line::kBest, word);
}

// Whether `w`, laid from `start` across direction d (it crosses the word it
// came from at `base`), leaves every further word it forms completable from
// the word files. The grid is as before afterwards.
bool Extension::CheckNewWord(const std::string& w, Direction d, Cell start, Cell base,
                             int depth) {
  if (depth >= kMaxCheckDepth) return false;
  const Direction along = Other(d);
  const bool added = !reuse_ && AddGridWord(w);
  std::string saved;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const Cell cell = Moved(start, along, static_cast<int>(i));
    saved.push_back(static_cast<char>(f_.grid.At(cell.column, cell.row)));
    f_.grid.Set(cell.column, cell.row, static_cast<unsigned char>(w[i]));
  }
  bool passed = true;
  for (std::size_t i = 0; i < w.size() && passed && !aborted_; ++i) {
    const Cell cell = Moved(start, along, static_cast<int>(i));
    CellRunResult run = CellRun(f_, cell.row, cell.column, d, false, true, true);
    if (startAtLetter_) CutBeforeLetter(run);
    const std::string& s = run.text;
    const int p = run.position;
    const int length = static_cast<int>(s.size());
    if (length < 2) continue;
    if (d == Direction::kAcross ? cell.row == base.row : cell.column == base.column) continue;
    auto blank = [&](int k) { return s[static_cast<std::size_t>(k - 1)] == ' '; };
    const bool alone =
        (p < length && blank(p + 1) && (p == 1 || blank(p - 1))) || (p == length && blank(p - 1));
    if (alone) continue;
    if (!HasBlank(s) && IsGridWord(s) && (s != w || reuse_)) continue;
    passed = CompletesRun(std::move(run), cell, d, depth);
  }
  for (std::size_t i = 0; i < w.size(); ++i) {
    const Cell cell = Moved(start, along, static_cast<int>(i));
    f_.grid.Set(cell.column, cell.row, static_cast<unsigned char>(saved[i]));
  }
  if (added) RemoveGridWord(w);
  return passed && !aborted_;
}

// Whether a word of the word files completes the run through `cell` in
// direction d (one shorter pattern is tried when the run gives none), and
// that word passes CheckNewWord in turn.
bool Extension::CompletesRun(CellRunResult run, Cell cell, Direction d, int depth) {
  std::string& s = run.text;
  int p = run.position;
  display_.Status(line::kPattern, s);
  std::string word = s;
  bool found = Find(word, 0);
  const int length = HasBlank(s) ? static_cast<int>(s.size()) : 0;
  if (!found && !aborted_ && length >= 3) {
    auto blank = [&](int k) { return s[static_cast<std::size_t>(k - 1)] == ' '; };
    int e = length - 1;
    if (p == length) {
      if (p > 1 && blank(1)) {
        s.erase(0, 1);
        --p;
      }
    } else if (p == 1) {
      if (blank(e) && !blank(e + 1)) --e;
    } else if (blank(p - 1)) {
      s.erase(0, static_cast<std::size_t>(p - 1));
      e = static_cast<int>(s.size());
      p = 1;
    } else if (blank(p + 1)) {
      e = p;
    } else if (blank(1)) {
      s.erase(0, 1);
      --p;
    } else if (blank(e) && !blank(e + 1)) {
      --e;
    }
    if (e >= p) {
      s.resize(static_cast<std::size_t>(e));
      display_.Status(line::kPattern, s);
      word = s;
      found = Find(word, 0);
    }
  }
  if (!found) return false;
  return CheckNewWord(word, Other(d), Moved(cell, d, -(p - 1)), cell, depth + 1);
}

void Extension::WriteBest() {
  AddGridWord(best_.word);
  WriteWord(f_, best_.start.row, best_.start.column, best_.d, true, true, best_.word);
  if (dialogue_.Written(best_.word)) aborted_ = true;
}

// Writes the best word, then, wherever one of its letters now stands
// beside another letter with free cells in the crossing run, extends from
// the whole word again and writes what that finds, the same way. Kept on a
// stack of its own: the chain may be as long as the grid has free cells.
void Extension::ApplyBest() {
  struct Placed {
    Cell start;
    Direction d;
    int length;
    int next = 0;  // the letter to look at next
  };
  std::vector<Placed> placed;
  auto write = [&] {
    WriteBest();
    placed.push_back({best_.start, best_.d, best_.length});
  };
  write();
  while (!placed.empty() && !aborted_) {
    Placed& top = placed.back();
    if (top.next >= top.length) {
      placed.pop_back();
      continue;
    }
    const int index = top.next++;
    const Placed word = top;
    const Cell cell = Moved(word.start, word.d, index);
    const CellRunResult run =
        CellRun(f_, cell.row, cell.column, Other(word.d), false, true, false);
    const std::string& s = run.text;
    const auto at = static_cast<std::size_t>(run.position - 1);
    std::size_t from = at, to = at;
    while (from > 0 && s[from - 1] != ' ') --from;
    while (to + 1 < s.size() && s[to + 1] != ' ') ++to;
    if (to - from + 1 < 2 || !HasBlank(s)) continue;
    best_.length = 0;
    BestExtensionAt(word.start, word.d, word.length);
    if (best_.length > 0) write();
  }
}

}  // namespace

ExtensionEnd ExtendFromWordFiles(FillContext& f, words::WordStore& store,
                                 ExtensionDialogue& dialogue) {
  return Extension(f, store, dialogue).Run();
}

}  // namespace fill
