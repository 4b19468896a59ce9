/*
 * Runs the word list menu on the console: a key picks a command that changes or shows the shared
 * WordList, and the menu is drawn again until the leave key comes. Both builds take the same path:
 * ask whether to clear the list, work out the range of word lengths, open the edit, add words
 * through AddWordReported and close the edit with FinishEdit. One build takes its words from a
 * scan of the letter files, the other from typed lines. Statistics need a list that reports itself
 * ready; they pass through a pager whose false result, once the user aborts, travels up through
 * the writers and ends the output.
 */
#include "lattice/words/word_list_menu.h"

#include <algorithm>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/words/key_preparation.h"
#include "lattice/words/scan.h"
#include "lattice/words/search_reports.h"
#include "lattice/words/word_list_edit.h"
#include "lattice/words/word_list_file.h"

namespace words {
namespace {

constexpr int kLeaveKeyLetter = 5;
constexpr int kTypedLineLength = 70;
constexpr int kStatisticsPageLines = 24;
// A pair such as "A= 1  " takes 6 columns, so 13 of them fill 78 of the 80.
constexpr int kPairsPerLine = 13;
constexpr int kScreenWidth = 80;

struct LengthBounds {
  int minimum = 2;
  int maximum = kMaxWordLength;
};

// Bounds of a build: up to the larger side of the puzzle, within the word
// length options.
LengthBounds BuildBounds(const WordStore& store, const WordList& list) {
  const config::Settings& settings = store.env.settings;
  LengthBounds b;
  b.maximum = std::max(list.rows, list.columns);
  // Without a puzzle size both sides are 0, and the range then starts from the longest word
  // allowed at all.
  if (b.maximum == 0 || b.maximum > kMaxWordLength) b.maximum = kMaxWordLength;
  b.maximum = std::min(b.maximum, settings.maxWordLength);
  b.minimum = std::max(2, settings.minWordLength);
  // The minimum wins over the maximum, so the range is never inverted: a 4x4 puzzle with a
  // configured minimum of 6 gives 6-6, not 6-4.
  b.maximum = std::max(b.maximum, b.minimum);
  return b;
}

// Asks whether to clear a list that holds words; then the edit starts.
LengthBounds StartBuild(WordStore& store, WordList& list, bool typed) {
  console::Console& c = store.env.console;
  if (!list.Empty()) {
    // Answering no keeps the old words, and the build then adds to them.
    console::ShowMessage(c, msg::kClearListQuestion);
    if (console::AskYesNo(c)) list.Clear();
  } else {
    list.Clear();
  }
  const LengthBounds bounds = BuildBounds(store, list);
  PrepareEdit(store, list);
  if (typed) console::ShowMessage(c, msg::kTypeWordsTitle);
  console::ShowMessage(c, msg::kWordLengthRange);
  console::Write(c, std::to_string(bounds.minimum) + "-" + std::to_string(bounds.maximum));
  console::ShowMessage(c, msg::kLettersLabel);
  if (typed) {
    console::EndLine(c);
  } else {
    ShowSearchSettings(store);
  }
  return bounds;
}

// The ranges match those the word list file reader accepts for its first line (rows 4 to 50,
// columns 4 to 60), so a size entered here can be loaded again after a save.
void SetPuzzleSize(WordStore& store, WordList& list) {
  console::Console& c = store.env.console;
  console::FetchMessage(c, msg::kRowsPrompt);
  list.rows = console::ReadNumberInRange(c, c.messageText, 4, 50);
  console::FetchMessage(c, msg::kColumnsPrompt);
  list.columns = console::ReadNumberInRange(c, c.messageText, 4, 60);
  console::ShowMessage(c, msg::kEinmalQuestion);
  list.einmal = console::AskYesNo(c);
}

void EnterLetterWeights(WordStore& store, WordList& list) {
  console::Console& c = store.env.console;
  console::ShowMessage(c, msg::kZeroWeightsQuestion);
  if (console::AskYesNo(c)) list.SetAllWeights(0);
  // The number of allowed letters goes into messageText before the help message is shown; the
  // other way round the message would meet the text of an earlier call.
  c.messageText = std::to_string(store.env.letters.allowedCount);
  console::ShowMessage(c, msg::kWeightsHelp);
  console::ShowMessage(c, msg::kEmptyLineEnds);
  for (;;) {
    const std::string line = console::ReadLine(c, kTypedLineLength);
    if (line.empty()) return;
    // The result is not looked at: after a refused line the loop goes on asking, and only an empty
    // line ends it.
    SetLetterWeightsReported(store, list, line);
  }
}

void ShowHelp(console::Console& c) {
  // Reset first, so that an abort letter left from an earlier key is not taken for an abort of the
  // help pages, which would skip the pause below.
  c.lastLetter = ' ';
  console::ShowMessage(c, msg::kHelpPages);
  if (c.lastLetter != c.abortLetter) console::PressKeyPause(c);
}

// Lines written page by page: after 24 lines the press-a-key pause and a
// cleared screen; the abort letter there ends the output.
class PagedLines {
 public:
  explicit PagedLines(console::Console& c) : c_(c) {}

  // Counts a line ended by someone else; false once aborted.
  bool Ended() {
    // The 24th line brings the pause at once and clears written_, so Finish does not pause a
    // second time. With 24 lines there is one pause, with 25 lines a second one comes from Finish.
    // After an abort the result stays false.
    if (aborted_) return false;
    written_ = true;
    if (++lines_ < kStatisticsPageLines) return true;
    lines_ = 0;
    written_ = false;
    console::PressKeyPause(c_);
    if (c_.lastLetter == c_.abortLetter) {
      aborted_ = true;
      return false;
    }
    c_.screen.ClearScreen();
    return true;
  }
  bool Line(std::string_view text) {
    if (aborted_) return false;
    console::WriteLine(c_, text);
    return Ended();
  }
  void Finish() {
    if (!aborted_ && written_) console::PressKeyPause(c_);
  }

 private:
  console::Console& c_;
  int lines_ = 0;
  bool written_ = false;
  bool aborted_ = false;
};

// A weight in two positions, right-aligned.
std::string WeightText(int weight) {
  std::string text = std::to_string(weight);
  // 3 becomes " 3" and 26 stays "26"; a weight of three digits is left as it is and widens its
  // column.
  if (text.size() < 2) text.insert(text.begin(), ' ');
  return text;
}

// Pairs of character and weight, 13 to a line.
bool WritePairs(PagedLines& out, const std::vector<std::string>& pairs) {
  std::string line;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    line += pairs[k];
    if ((k + 1) % kPairsPerLine == 0) {
      if (!out.Line(line)) return false;
      line.clear();
    }
  }
  // The remainder of a last, shorter line. With 26 letters two full lines went out above and
  // nothing is left, so no blank line follows.
  return line.empty() || out.Line(line);
}

// Prints the words in columns, one column per length that occurs from 2 up, in list order within a
// column. Lengths are packed into groups that fit side by side, and a group is written row by row
// before the next begins.
bool WriteWordsByLength(PagedLines& out, const WordList& list) {
  std::vector<std::vector<std::string_view>> byLength(kMaxWordLength + 1);
  for (const WordEntry* e = list.First(); e != nullptr; e = e->next) {
    byLength[e->length].push_back(e->Word());
  }
  std::vector<int> lengths;
  for (int length = 2; length <= kMaxWordLength; ++length) {
    if (!byLength[length].empty()) lengths.push_back(length);
  }
  for (std::size_t start = 0; start < lengths.size();) {
    // A group of lengths whose columns fit into one screen line.
    std::size_t end = start;
    int width = 0;
    // The first length of a group is taken whatever its width, so the outer loop moves on in each
    // pass. Lengths 2 to 11 need 3+4+...+12 = 75 columns; length 12 would make it 88 and starts
    // the next group.
    while (end < lengths.size() && (end == start || width + lengths[end] + 1 < kScreenWidth)) {
      width += lengths[end] + 1;
      ++end;
    }
    for (std::size_t row = 0;; ++row) {
      bool any = false;
      std::string line;
      for (std::size_t k = start; k < end; ++k) {
        const auto& column = byLength[lengths[k]];
        if (row < column.size()) {
          line += column[row];
          any = true;
        } else {
          // A column that has run out is filled with blanks, so that the longer columns to its
          // right stay in place.
          line += std::string(lengths[k], ' ');
        }
        line += ' ';
      }
      // The first row without a word in any column ends the group; its line of blanks is not
      // written.
      if (!any) break;
      if (!out.Line(line)) return false;
    }
    start = end;
  }
  return true;
}

}  // namespace

void BuildFromWordFiles(WordStore& store, WordList& list) {
  console::Console& c = store.env.console;
  const LengthBounds bounds = StartBuild(store, list, false);
  const config::Settings& settings = store.env.settings;
  const config::LetterTable& letters = store.env.letters;
  const config::ExclusionStrings& exclusions = store.env.exclusions;
  const CharForms& forms = store.Forms();
  std::string prepared;
  std::string lastAdded;
  // Called for the lines of the scan. It returns true for skipped lines too, because false would
  // end the scan, as it does in mark below.
  auto visit = [&](std::string_view line) {
    const std::size_t equals = store.EntryEquals();
    if (equals == std::string_view::npos ||
        !PrepareKeyUpTo(settings.keyMode, line.substr(0, equals), forms,
                        static_cast<std::size_t>(bounds.maximum), prepared)) {
      return true;
    }
    const int length = static_cast<int>(prepared.size());
    // Comparing with lastAdded drops a key that repeats directly, such as two AAL lines in a row,
    // without a duplicate report. A repeat further on, from another word set for instance, does
    // reach AddWordReported.
    if (length < bounds.minimum || prepared == lastAdded || !letters.AllLetters(prepared) ||
        (!exclusions.Empty() && exclusions.Hides(line))) {
      return true;
    }
    AddWordReported(store, list, prepared, false, bounds.minimum, bounds.maximum);
    lastAdded = prepared;
    return true;
  };
  auto mark = [&]() {
    console::Write(c, ".");
    return !AbortKeyWaiting(c);
  };
  store.progressPosition = 0;
  ScanLetters(store, 'A', 'Z', true, visit, mark);
  console::EndLine(c);
  store.progressPosition = -1;
  // Reached after an aborted scan as well, since the edit opened in StartBuild has to be closed
  // either way.
  FinishEdit(store, list);
}

void TypeWords(WordStore& store, WordList& list) {
  console::Console& c = store.env.console;
  const LengthBounds bounds = StartBuild(store, list, true);
  console::ShowMessage(c, msg::kTypeWordsHelp);
  console::ShowMessage(c, msg::kEmptyLineEnds);
  for (;;) {
    std::string line = store.env.letters.UpperCase(console::ReadLine(c, kTypedLineLength));
    if (line.empty()) break;
    // "-h*" becomes the removal pattern "H*". A lone "-" has no pattern behind it and goes on as a
    // word to add.
    const bool remove = line.size() >= 2 && line[0] == '-';
    if (remove) line.erase(0, 1);
    AddWordReported(store, list, line, remove, bounds.minimum, bounds.maximum);
  }
  FinishEdit(store, list);
}

void ShowStatistics(WordStore& store, const WordList& list) {
  console::Console& c = store.env.console;
  const config::LetterTable& letters = store.env.letters;
  // Ready gives 0 for a usable list, otherwise the number of the message that says what is
  // wanting.
  if (const int ready = list.Ready(); ready != 0) {
    console::ShowMessage(c, ready);
    console::BeepAndReadKey(c);
    return;
  }
  c.screen.ClearScreen();
  PagedLines out(c);
  console::ShowMessage(c, msg::kPuzzleSize);
  console::Write(c, std::to_string(list.rows) + "x" + std::to_string(list.columns));
  console::ShowMessage(c, list.einmal ? msg::kEinmalOn : msg::kEinmalOff);
  // This line was put together by ShowMessage and Write, past the pager, so it has to be counted
  // here.
  if (!out.Ended()) return;
  std::vector<std::string> byCode;
  for (int ch = 0; ch < 256; ++ch) {
    if (!letters.IsLetter(static_cast<unsigned char>(ch))) continue;
    byCode.push_back(std::string(1, static_cast<char>(ch)) + "=" + WeightText(list.weights[ch]) + "  ");
  }
  if (!WritePairs(out, byCode)) return;
  std::vector<std::string> byWeight;
  // From the heaviest weight down; letters of equal weight follow in character order because the
  // inner loop runs over the characters.
  for (int weight = 255; weight >= 0; --weight) {
    for (int ch = 0; ch < 256; ++ch) {
      if (letters.IsLetter(static_cast<unsigned char>(ch)) && list.weights[ch] == weight) {
        byWeight.push_back(WeightText(weight) + "=" + std::string(1, static_cast<char>(ch)) + "  ");
      }
    }
  }
  if (!WritePairs(out, byWeight)) return;
  console::ShowMessage(c, msg::kStatisticsWords);
  if (!out.Line("(" + std::to_string(list.Count()) + "):")) return;
  if (!WriteWordsByLength(out, list)) return;
  out.Finish();
}

void WordListMenu(WordStore& store, WordList& list, bool autoLoad) {
  console::Console& c = store.env.console;
  if (autoLoad) {
    LoadWordList(store, list, true);
    return;
  }
  const unsigned char leave = console::KeyLetter(c, kLeaveKeyLetter);
  for (;;) {
    c.screen.ClearScreen();
    console::ShowMessage(c, msg::kWordListMenu);
    const unsigned char command = console::ReadCommandKey(c, true);
    // Tested before the switch, so the leave letter wins even if it is configured as one of the
    // command letters.
    if (command == leave) return;
    switch (command) {
      case 'A': BuildFromWordFiles(store, list); break;
      case 'W': TypeWords(store, list); break;
      case 'B': SetPuzzleSize(store, list); break;
      case 'H': ShowHelp(c); break;
      case 'L': LoadWordList(store, list, false); break;
      case 'P': EnterLetterWeights(store, list); break;
      case 'S': SaveWordList(store, list); break;
      case 'Z': ShowStatistics(store, list); break;
      default: console::Beep(c); break;
    }
  }
}

}  // namespace words
