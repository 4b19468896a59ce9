#include "lattice/fill/extension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lattice/words/words_test_support.h"

namespace fill {
namespace {

// The words of each letter file.
using WordFiles = std::map<std::string, std::vector<std::string>>;

// A 10 x 10 puzzle and a word set on the disk in memory: one letter file
// per letter, one entry line per word.
struct ExtensionBench : words::testing_support::WordsBench {
  explicit ExtensionBench(const WordFiles& words) {
    std::map<std::string, std::string> files{{"_", ""}};
    for (const auto& [letter, list] : words)
      for (const std::string& w : list) files[letter] += w + "=x\r\n";
    AddWordSet("D/LATTICE", files);
    FillLetters("D/LATTICE");
    UseWordSet("D/");
    f.TakeSizeFromList();
  }
  std::string Row(int y) const {
    std::string row;
    for (int x = 1; x <= 10; ++x) row.push_back(static_cast<char>(grid.At(x, y)));
    return row.erase(row.find_last_not_of(' ') + 1);
  }

  Grid grid;
  words::WordList list;
  platform::Random random{1};
  FillDisplay display;
  FillContext f{grid, letters, list, random, display};
};

// Records what the run asks and tells, and answers from a script.
struct ScriptedDialogue : ExtensionDialogue {
  bool GoOnAtOpenEnd(const std::string& word) override {
    said.push_back("open end " + word);
    return goOn;
  }
  ExtensionSettings AskSettings(std::size_t gridWords) override {
    said.push_back("settings for " + std::to_string(gridWords));
    return settings;
  }
  bool AbortKeyPressed() override { return false; }
  bool Written(const std::string& word) override {
    said.push_back("written " + word);
    return false;
  }
  void Finished(bool nothingFound) override {
    said.push_back(nothingFound ? "nothing found" : "finished");
  }

  bool goOn = true;
  ExtensionSettings settings{false, false, 1};
  std::vector<std::string> said;
};

// ABC across in row 1, closed by a block: BOOT down from its B is the
// longest word through one of its letters.
TEST(ExtendFromWordFiles, AsksWritesAndReportsThroughItsDialogue) {
  ExtensionBench b(WordFiles{{"A", {"AXE"}}, {"B", {"BOOT"}}, {"C", {"CAT"}}});
  for (int y = 1; y <= 4; ++y) b.grid.Set(4, y, y == 1 ? '+' : ' ');
  b.grid.Set(1, 1, 'A');
  b.grid.Set(2, 1, 'B');
  b.grid.Set(3, 1, 'C');
  ScriptedDialogue dialogue;
  EXPECT_EQ(ExtendFromWordFiles(b.f, b.store, dialogue), ExtensionEnd::kRan);
  EXPECT_EQ(dialogue.said,
            (std::vector<std::string>{"settings for 1", "written BOOT", "finished"}));
  EXPECT_EQ(b.Row(4), " T");
  EXPECT_EQ(b.Row(5), " +");
  EXPECT_EQ(b.store.progressPosition, -1);

  // Two passes: the second finds nothing more.
  ScriptedDialogue again;
  again.settings.passLimit = 2;
  ExtendFromWordFiles(b.f, b.store, again);
  EXPECT_EQ(again.said.back(), "nothing found");
}

TEST(ExtendFromWordFiles, AWordWithAnOpenEndMayStopTheRunBeforeItsSettings) {
  for (const bool goOn : {false, true}) {
    ExtensionBench b(WordFiles{{"B", {"BOOT"}}});
    b.grid.Set(1, 1, 'A');
    b.grid.Set(2, 1, 'B');
    b.grid.Set(3, 1, 'C');
    ScriptedDialogue dialogue;
    dialogue.goOn = goOn;
    EXPECT_EQ(ExtendFromWordFiles(b.f, b.store, dialogue),
              goOn ? ExtensionEnd::kRan : ExtensionEnd::kStopped);
    EXPECT_EQ(dialogue.said.front(), "open end ABC");
    EXPECT_EQ(dialogue.said.size() == 1, !goOn);
  }
}

TEST(ExtendFromWordFiles, APuzzleBelowTwoByTwoAsksNothing) {
  ExtensionBench b(WordFiles{{"B", {"BOOT"}}});
  b.f.rows = 1;
  ScriptedDialogue dialogue;
  EXPECT_EQ(ExtendFromWordFiles(b.f, b.store, dialogue), ExtensionEnd::kTooSmall);
  EXPECT_TRUE(dialogue.said.empty());
}

}  // namespace
}  // namespace fill
