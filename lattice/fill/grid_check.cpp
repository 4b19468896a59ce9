#include "lattice/fill/grid_check.h"

#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/settings.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/fill/fill_engine.h"

namespace fill {
namespace {

namespace msg {
constexpr int kNotInList = 44;
constexpr int kScoreLabel = 134;
constexpr int kNoLetter = 135;
constexpr int kNotConnected = 136;
constexpr int kOutsideSize = 137;
constexpr int kTouchesParallel = 138;
constexpr int kCrossesNothing = 139;
constexpr int kStandsTwice = 140;
constexpr int kCellsLabel = 198;
constexpr int kLettersLabel = 199;
constexpr int kBlanksLabel = 200;
constexpr int kOtherLabel = 201;
constexpr int kWordsLabel = 207;
}  // namespace msg

constexpr unsigned char kEsc = 27;

struct Counts {
  long letters = 0;
  long blanks = 0;
  long other = 0;
  long words = 0;
};

void ShowAndWait(editor::Editor& e, std::string_view text) {
  editor::ShowBoxText(e, text);
  console::BeepAndReadKey(e.console());
  editor::CloseMessageBox(e);
}

void ShowMessageAndWait(editor::Editor& e, int n) {
  editor::ShowBoxMessage(e, n);
  console::BeepAndReadKey(e.console());
  editor::CloseMessageBox(e);
}

// The word followed by message n; true when the user answered with the
// abort letter or Esc.
bool ReportWord(editor::Editor& e, int n, const std::string& word) {
  console::Console& c = e.console();
  if (!console::FetchMessage(c, n)) c.messageText.clear();
  c.messageText.insert(0, word);
  editor::ShowBoxText(e, c.messageText);
  const unsigned char key = console::BeepAndReadKey(c);
  editor::CloseMessageBox(e);
  return !c.extended && (key == kEsc || console::UpperLetter(c, key) == c.abortLetter);
}

// Letters, blanks and other cells of the used extent, and its words of at
// least two letters.
Counts CountCells(const puzzle::Puzzle& s) {
  Counts n;
  for (int y = 1; y <= s.usedRows; ++y)
    for (int x = 1; x <= s.usedColumns; ++x) {
      const unsigned char ch = s.working.At(x, y);
      if (s.IsLetter(ch)) ++n.letters;
      else if (ch == kBlank) ++n.blanks;
      else ++n.other;
    }
  puzzle::ForEachWord(s.working, *s.letters, s.usedRows, s.usedColumns,
                      [&](int, int, Direction, const std::string&) {
                        ++n.words;
                        return true;
                      });
  return n;
}

void ShowGridStatistics(editor::Editor& e, const Counts& n, const FillContext& f) {
  console::Console& c = e.console();
  const long cells = static_cast<long>(e.puzzle.usedRows) * e.puzzle.usedColumns;
  std::string text;
  // A label missing from the message file stays empty: the buffer still
  // holds the last statistics line, which must not be appended again.
  auto label = [&](int message) {
    if (console::FetchMessage(c, message)) text += c.messageText;
  };
  label(msg::kWordsLabel);
  text += std::to_string(n.words);
  text += ", ";
  label(msg::kCellsLabel);
  text += std::to_string(cells);
  for (auto [message, count] : {std::pair{msg::kLettersLabel, n.letters},
                                {msg::kBlanksLabel, n.blanks}, {msg::kOtherLabel, n.other}}) {
    text += ", ";
    label(message);
    text += std::to_string(count) + " (" + PerMilleText(count, cells) + "%)";
  }
  if (n.other == 0) {
    text += ". ";
    label(msg::kScoreLabel);
    text += std::to_string(GridScore(f));
  }
  c.messageText = text;
  ShowAndWait(e, text);
}

// The reports of one word of the grid; false when the user aborted.
bool CheckWord(editor::Editor& e, const FillContext& f, int x, int y, Direction d,
               const std::string& word, bool& failed) {
  auto report = [&](int n) {
    failed = true;
    return !ReportWord(e, n, word);
  };
  words::WordEntry* entry = f.list.Find(word);
  if (entry == nullptr) {
    if (!report(msg::kNotInList)) return false;
  } else {
    if (entry->use < 255) ++entry->use;
    if (f.list.einmal && entry->use > 1 && !report(msg::kStandsTwice)) return false;
  }
  // The cells on both sides of the word; the side after it (below an
  // across word, right of a down word) must not hold two letters in a row.
  bool crosses = false, touches = false, lastAfter = false;
  int r = y, c = x;
  for (std::size_t i = 0; i < word.size(); ++i, Step(d, 1, r, c)) {
    int rb = r, cb = c, ra = r, ca = c;
    Step(Other(d), -1, rb, cb);
    Step(Other(d), 1, ra, ca);
    const bool after = f.IsLetter(ca, ra);
    if (f.IsLetter(cb, rb) || after) crosses = true;
    if (after && lastAfter) touches = true;
    lastAfter = after;
  }
  if (!crosses && !report(msg::kCrossesNothing)) return false;
  if (touches && !report(msg::kTouchesParallel)) return false;
  return true;
}

bool LettersOutsideSize(const FillContext& f) {
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      if ((y > f.rows || x > f.columns) && f.letters.IsLetter(f.grid.At(x, y))) return true;
  return false;
}

// True when every letter inside the puzzle size is reached from the first.
bool LettersConnected(const FillContext& f, int& letters) {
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
      if (!f.InSize(x + dx, y + dy) || at(x + dx, y + dy) == 0) continue;
      at(x + dx, y + dy) = 0;
      stack.emplace_back(x + dx, y + dy);
    }
  }
  return left == 0;
}

}  // namespace

std::string PerMilleText(long count, long cells) {
  std::string digits = std::to_string(cells > 0 ? count * 1000 / cells : 0);
  if (digits.size() == 1) digits.insert(0, "0");
  digits.insert(digits.size() - 1, ".");
  return digits;
}

bool CheckGrid(editor::Editor& e, bool forInsertion) {
  editor::EditorState& s = e.puzzle;
  words::WordList& list = e.app.wordList;
  FillDisplay quiet;
  FillContext f(s.working, e.app.letters, list, e.app.random, quiet);
  f.TakeSizeFromList();
  f.crossingWeight = config::Option(e.app.settings, 12) == '2';

  Counts counts;
  if (!forInsertion) {
    s.MarkExtentStale();
    editor::UpdateExtent(s);
    counts = CountCells(s);
    if (counts.other > 0) {
      ShowGridStatistics(e, counts, f);
      return true;
    }
  }
  if (const int refusal = list.Ready(); refusal != 0) {
    ShowMessageAndWait(e, refusal);
    return false;
  }
  for (words::WordEntry* w = list.First(); w != nullptr; w = w->next) w->use = 0;
  bool failed = false;
  bool aborted = false;
  puzzle::ForEachWord(s.working, e.app.letters, f.rows, f.columns,
                      [&](int x, int y, Direction d, const std::string& w) {
                        aborted = !CheckWord(e, f, x, y, d, w, failed);
                        return !aborted;
                      });
  if (failed || aborted) return false;
  if (LettersOutsideSize(f)) {
    ShowMessageAndWait(e, msg::kOutsideSize);
    return false;
  }
  int letters = 0;
  if (!LettersConnected(f, letters)) {
    ShowMessageAndWait(e, letters == 0 ? msg::kNoLetter : msg::kNotConnected);
    return false;
  }
  if (!forInsertion) ShowGridStatistics(e, counts, f);
  return true;
}

}  // namespace fill
