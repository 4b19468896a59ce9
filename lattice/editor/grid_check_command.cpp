/*
 * Runs the crossword check on the working grid and shows its outcome in the message box. The
 * findings come one after the other, each waiting for a key, and the statistics follow when the
 * check delivered them. Aborting at a finding returns false at once, so neither later findings nor
 * statistics appear.
 */
#include "lattice/editor/grid_check_command.h"

#include <string>
#include <utility>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/settings.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/fill/grid_check.h"

namespace editor {
namespace {

namespace msg {
constexpr int kScoreLabel = 134;
constexpr int kCellsLabel = 198;
constexpr int kLettersLabel = 199;
constexpr int kBlanksLabel = 200;
constexpr int kOtherLabel = 201;
constexpr int kWordsLabel = 207;
}  // namespace msg

constexpr unsigned char kEsc = 27;

void ShowAndWait(Editor& e, std::string_view text) {
  ShowBoxText(e, text);
  console::BeepAndReadKey(e.console());
  CloseMessageBox(e);
}

// The word followed by message n; true when the user answered with the
// abort letter or Esc.
bool ReportWord(Editor& e, int n, const std::string& word) {
  console::Console& c = e.console();
  // Without this a missing message would put the word before whatever text the buffer held last.
  if (!console::FetchMessage(c, n)) c.messageText.clear();
  c.messageText.insert(0, word);
  ShowBoxText(e, c.messageText);
  const unsigned char key = console::BeepAndReadKey(c);
  CloseMessageBox(e);
  return !c.extended && (key == kEsc || console::UpperLetter(c, key) == c.abortLetter);
}

void ShowGridStatistics(Editor& e, const fill::GridStatistics& n) {
  console::Console& c = e.console();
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
  text += std::to_string(n.cells);
  // All three shares are taken of the same total, the cells of the grid.
  for (auto [message, count] : {std::pair{msg::kLettersLabel, n.letters},
                                {msg::kBlanksLabel, n.blanks}, {msg::kOtherLabel, n.other}}) {
    text += ", ";
    label(message);
    text += std::to_string(count) + " (" + PerMilleText(count, n.cells) + "%)";
  }
  if (n.score) {
    text += ". ";
    label(msg::kScoreLabel);
    text += std::to_string(*n.score);
  }
  // The label fetches overwrote the buffer, so the finished line is put back into it.
  c.messageText = text;
  ShowAndWait(e, text);
}

}  // namespace

std::string PerMilleText(long count, long cells) {
  // Whole tenths of a per cent: 1 of 300 gives 1000 / 300 = 3, padded to "03" and split to "0.3".
  // Zero cells give "0.0" instead of a division by zero.
  std::string digits = std::to_string(cells > 0 ? count * 1000 / cells : 0);
  if (digits.size() == 1) digits.insert(0, "0");
  digits.insert(digits.size() - 1, ".");
  return digits;
}

bool CheckGrid(Editor& e, bool forInsertion) {
  EditorState& s = e.puzzle;
  fill::FillDisplay quiet;
  fill::FillContext f(s.working, e.app.letters, e.app.wordList, e.app.random, quiet);
  f.TakeSizeFromList();
  f.crossingWeight = config::Option(e.app.settings, 12) == '2';
  // Before an insertion the used rows and columns are taken as they stand.
  if (!forInsertion) {
    s.MarkExtentStale();
    UpdateExtent(s);
  }
  const fill::GridCheck check = fill::CheckGrid(f, s.usedRows, s.usedColumns, forInsertion);
  for (const fill::GridFinding& finding : check.findings) {
    // Only a finding with a word can end the showing; the key after a plain notice is not looked
    // at.
    if (finding.word.empty()) ShowNotice(e, finding.message);
    else if (ReportWord(e, finding.message, finding.word)) return false;
  }
  if (check.statistics) ShowGridStatistics(e, *check.statistics);
  return check.passed;
}

}  // namespace editor
