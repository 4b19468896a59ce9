#include "lattice/editor/extension_command.h"

#include <gtest/gtest.h>

#include <map>

#include "lattice/editor/fill_command_test_support.h"
#include "lattice/editor/recovery.h"

namespace editor {
namespace {

// A 10 x 10 puzzle in the editor with a word set in memory: one letter file
// per letter, one entry line per word.
struct ExtensionBench : testing_support::CommandBench {
  explicit ExtensionBench(const std::map<char, std::vector<std::string>>& words)
      : CommandBench({"AB"}, 10) {
    files.AddFile("D/LATTICE_.DAT", "");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      std::string content;
      if (auto it = words.find(letter); it != words.end())
        for (const std::string& w : it->second) content += w + "=x\r\n";
      files.AddFile(std::string("D/LATTICE") + letter + ".DAT", content);
    }
    state.wordStore.count = 1;
    state.wordStore.SetWordSetSlot(1, "D/");
    state.wordStore.LoadAbbreviations();
  }
  std::string Yes() const { return std::string(1, static_cast<char>(console::KeyLetter(console, 1))); }
  std::string No() const { return std::string(1, static_cast<char>(console::KeyLetter(console, 2))); }
  // The answers to the questions about reuse, start at a letter and passes.
  void Answer(bool reuse, bool startAtLetter, int passes) {
    keys.PushText((reuse ? Yes() : No()) + (startAtLetter ? Yes() : No()) +
                  std::to_string(passes) + "\r");
  }
  std::vector<std::string> Rows(int from, int to) const {
    std::vector<std::string> rows;
    for (int y = from; y <= to; ++y) {
      std::string row = Row(y, 10);
      rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    }
    return rows;
  }
  // The panel line at the last key read, the one after the last pass.
  void WatchPassLine() {
    keys.SetBeforeRead([this] {
      shown.push_back(console.messageText);
      passLine = Panel(20);
    });
  }
  std::string passLine;
};

// Only ABC across in row 1, closed by a block: each letter's column is the
// pattern "letter + nine free cells"; AXE is found at A, then BOOT at B
// beats it, CAT at C is not longer. BOOT ends inside the puzzle and gets
// its block.
TEST(Extension, TheLongestWordThroughALetterIsWrittenWithItsBlocks) {
  ExtensionBench b({{'A', {"AXE"}}, {'B', {"BOOT"}}, {'C', {"CAT"}}});
  b.Type(1, 1, {"ABC+"});
  b.Answer(false, false, 1);
  ExtendFromWordFiles(b.editor);
  EXPECT_EQ(b.Rows(1, 6), (std::vector<std::string>{"ABC+", " O", " O", " T", " +", ""}));
  EXPECT_EQ(b.shown.back(), b.Message(164) + "BOOT");
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_EQ(b.puzzle.messageLines, 0);
  for (int line = 20; line <= 23; ++line) EXPECT_EQ(b.Panel(line), "") << line;
}

// ABC is the first word of its letter file; it stands in the grid already.
TEST(Extension, AGridWordIsOnlyChosenAgainWithTheReuseFlag) {
  for (const bool reuse : {false, true}) {
    ExtensionBench b({{'A', {"ABC", "AXE"}}});
    b.Type(1, 1, {"ABC+"});
    b.Answer(reuse, false, 1);
    ExtendFromWordFiles(b.editor);
    EXPECT_EQ(b.Rows(1, 4), (std::vector<std::string>{"ABC+", reuse ? "B" : "X",
                                                      reuse ? "C" : "E", "+"}))
        << reuse;
  }
}

// AXE down from A would make EB across in row 3, which only the grid word
// EBB completes.
TEST(Extension, AGridWordIsNoCrossingWithoutTheReuseFlag) {
  for (const bool reuse : {false, true}) {
    ExtensionBench b({{'A', {"AXE"}}, {'E', {"EBB"}}});
    b.Type(1, 1, {"A+", "", " B", "", "", "", "", "   +EBB+"});
    b.Answer(reuse, false, 1);
    ExtendFromWordFiles(b.editor);
    EXPECT_EQ(b.Row(2, 10)[0], reuse ? 'X' : ' ') << reuse;
  }
}

// ABC across in row 5: the column of A reads four free cells, A, five free
// cells. OPERA fits before the A; with the start-at-letter flag the new word
// must begin at the A.
TEST(Extension, TheStartAtLetterFlagKeepsNewWordsFromBeginningBeforeALetter) {
  for (const bool startAtLetter : {false, true}) {
    ExtensionBench b({{'A', {"AST"}}, {'O', {"OPERA"}}});
    b.Type(1, 5, {"ABC+"});
    b.Answer(false, startAtLetter, 1);
    ExtendFromWordFiles(b.editor);
    const std::vector<std::string> column =
        startAtLetter ? std::vector<std::string>{"", "", "", "+", "ABC+", "S", "T", "+"}
                      : std::vector<std::string>{"O", "P", "E", "R", "ABC+", "+", "", ""};
    EXPECT_EQ(b.Rows(1, 8), column) << startAtLetter;
  }
}

// Pass 1 writes AXE; pass 2 finds nothing and is the last of the three
// asked for.
TEST(Extension, APassThatFindsNothingIsTheLast) {
  ExtensionBench b({{'A', {"AXE"}}});
  b.Type(1, 1, {"ABC+"});
  b.WatchPassLine();
  b.Answer(false, false, 3);
  ExtendFromWordFiles(b.editor);
  EXPECT_EQ(b.Rows(1, 4), (std::vector<std::string>{"ABC+", "X", "E", "+"}));
  EXPECT_EQ(b.shown.back(), b.Message(77));
  EXPECT_EQ(b.passLine, "2" + b.Message(54));
}

// DRACHEN down from the D at the end of row 1 would beat BOOT; the abort
// letter after the first cell of the scan ends the pass there, and BOOT,
// the best found until then, is written.
TEST(Extension, TheAbortLetterEndsThePassAndTheBestFoundIsWritten) {
  for (const bool abort : {false, true}) {
    ExtensionBench b({{'B', {"BOOT"}}, {'D', {"DRACHEN"}}});
    b.Type(1, 1, {"ABC+   D"});
    b.WatchPassLine();
    b.Answer(false, false, abort ? 3 : 1);
    if (abort) b.keys.PushText(std::string(1, static_cast<char>(b.console.abortLetter)));
    ExtendFromWordFiles(b.editor);
    EXPECT_EQ(b.Row(2, 10), abort ? " O        " : "       R  ") << abort;
    EXPECT_EQ(b.shown.back(), b.Message(164) + (abort ? "BOOT" : "DRACHEN"));
    EXPECT_EQ(b.passLine, "1" + b.Message(54));
  }
}

// ABC with a free cell after it: the user is asked whether to go on.
TEST(Extension, AWordWithAnOpenEndIsReported) {
  for (const bool goOn : {false, true}) {
    ExtensionBench b({{'B', {"BOOT"}}});
    b.Type(1, 1, {"ABC"});
    b.keys.PushText(goOn ? b.Yes() : b.No());
    if (goOn) b.Answer(false, false, 1);
    ExtendFromWordFiles(b.editor);
    b.console.messageText = "ABC";
    EXPECT_EQ(b.shown.front(), b.Message(206)) << goOn;
    EXPECT_EQ(b.shown.size() == 1, !goOn);
    EXPECT_EQ(b.Row(2, 10)[1], goOn ? 'O' : ' ');
    EXPECT_EQ(b.puzzle.modified, goOn);
  }
}

// Passes until nothing is found on the largest puzzle, from words that
// cross one another every way: hundreds of words, each extended from the
// one before, fill the puzzle without running out of stack.
TEST(Extension, PassesUntilNothingIsFoundOnTheLargestPuzzle) {
  ExtensionBench b({{'A', {"ABBA", "ABA"}}, {'B', {"BAB", "BAAB"}}});
  b.state.wordList.rows = 50;
  b.state.wordList.columns = 60;
  b.Type(1, 1, {"ABBA+"});
  b.Answer(true, false, 0);
  ExtendFromWordFiles(b.editor);
  EXPECT_EQ(b.shown.back(), b.Message(77));
  int letters = 0;
  for (int y = 1; y <= 50; ++y)
    for (int x = 1; x <= 60; ++x) letters += b.state.letters.IsLetter(b.puzzle.working.At(x, y));
  EXPECT_GT(letters, 1000);
}

// AXE down from the A is tried in the grid: its E beside the Q forms a
// run that the scan of the E file (a mark every 100 lines, where keys are
// looked at) must complete, and cannot, so AXE is not written. A session
// that ends at any look at the keys keeps the grid without the letters
// only tried.
TEST(Extension, ASessionEndDuringTheRunKeepsNoLetterOnlyTried) {
  std::vector<std::string> fillers;
  for (int i = 0; i < 150; ++i) fillers.push_back("EZ" + std::string(1, static_cast<char>('A' + i % 26)));
  for (int idle = 0; idle <= 4; ++idle) {
    ExtensionBench b({{'A', {"AXE"}}, {'E', fillers}});
    b.Type(1, 1, {"ABC+"});
    b.Type(2, 3, {"Q"});
    b.puzzle.modified = true;
    const RecoveryOnSessionEnd recovery(b.editor);
    b.Answer(false, false, 1);
    b.keys.PushIdle(idle);
    b.keys.PushSessionEnd();
    b.keys.PushText(" ");
    ExtendFromWordFiles(b.editor);
    EXPECT_EQ(b.Row(2, 10), "          ") << "AXE is not written";
    EXPECT_EQ(b.files.Content(RecoveryGridName(1)), "ABC+\r\n\r\n Q\r\n") << idle;
  }
}

}  // namespace
}  // namespace editor
