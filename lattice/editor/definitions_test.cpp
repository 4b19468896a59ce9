#include "lattice/editor/definitions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lattice/editor/editor_loop.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"
#include "platform/keyboard.h"

namespace editor {
namespace {

using testing_support::EditorBench;

// The entries of a list as "word=definition".
std::vector<std::string> Texts(const EntryList& list) {
  std::vector<std::string> texts;
  for (const ClueEntry& e : list) texts.push_back(e.word + "=" + e.definition);
  return texts;
}

struct DefinitionBench : EditorBench {
  DefinitionBench() { state.settings.minWordLength = 2; }
  std::string Letter(int n) { return std::string(1, static_cast<char>(console::KeyLetter(console, n))); }
  void At(int x, int y) {
    puzzle.cursorColumn = x;
    puzzle.cursorRow = y;
  }
  // A key that ends the wait after a warning.
  void DismissWarning() {
    keys.PushIdle(1);
    keys.PushText(" ");
  }
  // A word set in memory: `letters` maps a letter to its letter file.
  void UseWordSet(const std::map<char, std::string>& letterFiles) {
    files.AddFile("D/LATTICE_.DAT", "");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto it = letterFiles.find(letter);
      files.AddFile(std::string("D/LATTICE") + letter + ".DAT", it == letterFiles.end() ? "" : it->second);
    }
    ++state.wordStore.count;
    state.wordStore.SetWordSetSlot(state.wordStore.count, "D/");
    state.wordStore.LoadAbbreviations();
  }
};

// HAUS twice across in row 1, MAUS in row 3; down HAM in column 1.
struct TwiceBench : DefinitionBench {
  TwiceBench() {
    Type(1, 1, {"HAUS#HAUS", "A", "MAUS"});
    puzzle.across = {{"HAUS", "eins", false}, {"HAUS", "zwei", false}};
  }
};

TEST(EditDefinition, SecondOccurrenceEditsTheSecondEntry) {
  TwiceBench b;
  b.At(6, 1);
  // No to the automatic definitions; Esc empties the old text.
  b.keys.PushText(b.Letter(2) + "\x1bneu\r" + b.Letter(1));
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=eins", "HAUS=neu"}));
  EXPECT_TRUE(b.puzzle.modified);
  EXPECT_EQ(b.puzzle.messageText, "\"HAUS = zwei\"" + b.Message(141));
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST(EditDefinition, NoToTheReplacementKeepsTheOldDefinition) {
  TwiceBench b;
  b.At(1, 1);  // across HAUS and down HAM count: choose across
  b.keys.PushText(b.Letter(2) + b.Letter(3) + " und mehr\r" + b.Letter(2));
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=eins", "HAUS=zwei"}));
  EXPECT_FALSE(b.puzzle.modified);
}

TEST(EditDefinition, NewEntryTakesItsPlaceInGridOrder) {
  TwiceBench b;
  b.At(1, 1);
  b.keys.PushText(b.Letter(2) + b.Letter(4) + "Stadt\r");
  EditDefinitions(b.editor);
  b.At(1, 3);
  b.puzzle.across = {{"HAUS", "eins", false}};
  b.puzzle.down.push_back({"XY", "", false});  // dropped: it stands nowhere
  b.keys.PushText(b.Letter(2) + "Nager\r");
  b.DismissWarning();  // lost entries
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=eins", "MAUS=Nager"}));
  EXPECT_EQ(Texts(b.puzzle.down), (std::vector<std::string>{"HAM=Stadt"}));
  EXPECT_TRUE(b.puzzle.modified);
}

// The own dictionary as the work directory holds it: every letter file
// there, empty.
struct OwnDictionaryBench : TwiceBench {
  OwnDictionaryBench() {
    files.AddFile("OWN/LEXICON_.DAT", "");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      files.AddFile(std::string("OWN/LEXICON") + letter + ".DAT", letter == 'H' ? "HAND=Greifer\r\n" : "");
    ++state.wordStore.count;
    state.wordStore.SetWordSetSlot(state.wordStore.count, "OWN/LEXICON");
  }
};

TEST(EditDefinition, ANewDefinitionIsKeptInTheOwnDictionaryWhenAnsweredYes) {
  struct Case {
    bool keep;
    std::string h, n;
  };
  const Case cases[] = {
      {true, "HAND=Greifer\r\nHAUS=neu\r\n", "neu=HAUS\r\n"},
      {false, "HAND=Greifer\r\n", ""},
  };
  for (const Case& c : cases) {
    OwnDictionaryBench b;
    b.At(6, 1);
    b.keys.PushText(b.Letter(2) + "\x1bneu\r" + b.Letter(1) + b.Letter(c.keep ? 1 : 2));
    EditDefinitions(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=eins", "HAUS=neu"}));
    EXPECT_EQ(*b.files.Content("OWN/LEXICONH.DAT"), c.h);
    EXPECT_EQ(*b.files.Content("OWN/LEXICONN.DAT"), c.n);
  }
}

// F4 walks the clues, across in grid order and then down, each opened in
// the box with its definition to edit: Enter keeps the text typed (no
// question), an empty or unchanged one changes nothing. A cell that starts
// two words is visited for each; after the last clue the first follows.
TEST(EditNextDefinition, OneKeyOpensTheNextClue) {
  TwiceBench b;
  struct Step {
    const char* keys;
    int x, y;  // the cursor after the key: the word's first cell
    const char* word;
  };
  const Step steps[] = {
      {"\x1bneu\r", 6, 1, "HAUS"},  // from the across clue at the cursor
      {"Nager\r", 1, 3, "MAUS"},     // no entry yet
      {"\x1b\r", 1, 1, "HAM"},      // emptied: kept
      {"\r", 1, 1, "HAUS"},          // around to the first
      {"\r", 6, 1, "HAUS"},
  };
  for (const Step& step : steps) {
    b.keys.PushText(step.keys);
    EditNextDefinition(b.editor);
    EXPECT_TRUE(b.keys.Exhausted()) << step.word;
    EXPECT_EQ(b.puzzle.cursorColumn, step.x) << step.word;
    EXPECT_EQ(b.puzzle.cursorRow, step.y) << step.word;
    EXPECT_EQ(b.puzzle.messageText.substr(0, 7), std::string(step.word) + " = ");
    EXPECT_EQ(b.puzzle.messageLines, 0);
  }
  EXPECT_EQ(Texts(b.puzzle.across),
            (std::vector<std::string>{"HAUS=eins", "HAUS=neu", "MAUS=Nager"}));
  EXPECT_TRUE(b.puzzle.down.empty());
  EXPECT_TRUE(b.puzzle.modified);

  // Moved away, the walk goes on from the first across clue from there.
  b.At(2, 2);
  b.keys.PushText("\r");
  EditNextDefinition(b.editor);
  EXPECT_EQ(b.puzzle.cursorColumn, 1);
  EXPECT_EQ(b.puzzle.cursorRow, 3);
}

// In the editor it is F4, named on the key help and the F1 pages in German
// and English; a locked puzzle refuses it.
TEST(EditNextDefinition, F4InTheEditorAndItsHelp) {
  TwiceBench b;
  b.keys.PushExtended(platform::scan::F4);
  b.keys.PushText("\x1bzwei und drei\r");
  b.keys.PushKey(27);
  b.keys.PushText(b.Letter(1));
  EditorLoop(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=eins", "HAUS=zwei und drei"}));

  TwiceBench locked;
  locked.puzzle.locked = true;
  locked.keys.PushExtended(platform::scan::F4);
  locked.keys.PushText(" ");
  locked.keys.PushKey(27);
  EditorLoop(locked.editor);
  EXPECT_EQ(Texts(locked.puzzle.across), (std::vector<std::string>{"HAUS=eins", "HAUS=zwei"}));

  const std::pair<const char*, std::vector<const char*>> languages[] = {
      {"LATTICE.HLP", {"F4 N\x84" "chste Erkl.", "F4 \x94" "ffnet die n\x84" "chste"}},
      {"en/LATTICE.HLP", {"F4 Next clue", "F4 opens the next one"}},
  };
  for (const auto& [file, texts] : languages) {
    DefinitionBench help;
    help.files.AddFile("LATTICE.HLP", testing_support::BuiltDataFile(file));
    ASSERT_EQ(console::LoadMessageFile(help.console, help.files, "LATTICE.HLP", ""), 0);
    help.puzzle.helpPage = '3';
    ShowSidePanel(help.editor);
    std::string panel;
    for (int line = 9; line <= 19; ++line) panel += help.Panel(line) + "\n";
    EXPECT_NE(panel.find(texts[0]), std::string::npos) << file << ":\n" << panel;
    std::string pages;
    help.keys.SetBeforeRead([&] {
      for (int row = 1; row <= 25; ++row) pages += help.screen.RowText(row) + "\n";
    });
    help.keys.PushText(" ");
    console::ShowMessage(help.console, 68);
    for (int row = 1; row <= 25; ++row) pages += help.screen.RowText(row) + "\n";
    EXPECT_NE(pages.find(texts[1]), std::string::npos) << file << ":\n" << pages;
  }
}

TEST(EditDefinition, NoWordAtTheCursorBeeps) {
  struct Case {
    int x, y;
    std::string keys;  // after the No to the automatic definitions
    int bells;
  } cases[] = {
      {2, 1, "", 1},          // second letter of a word
      {5, 1, "", 1},          // a block
      {2, 3, "", 1},          // MAUS's A: no across start, down A is 1 letter
      {1, 1, "X", 0},         // another letter at the choice ends
      {1, 1, "1X", 1},        // a digit is no capital: beep, then X
      {1, 3, "\r", 0},        // empty definition: nothing
  };
  for (const Case& c : cases) {
    TwiceBench b;
    b.At(c.x, c.y);
    b.keys.PushText(b.Letter(2) + c.keys);
    EditDefinitions(b.editor);
    EXPECT_TRUE(b.keys.Exhausted()) << c.x << "," << c.y << " " << c.keys;
    EXPECT_EQ(b.Bells(), c.bells) << c.x << "," << c.y << " " << c.keys;
    EXPECT_FALSE(b.puzzle.modified);
    EXPECT_EQ(b.puzzle.across.size(), 2u);
    EXPECT_TRUE(b.puzzle.down.empty());
    EXPECT_EQ(b.puzzle.messageLines, 0);
  }
}

TEST(ShowDefinedWords, OnlyWordsWithoutEntriesStayVisible) {
  TwiceBench b;
  b.Type(1, 5, {std::string(45, 'X')});
  b.puzzle.across.push_back({std::string(40, 'X'), "lang", false});
  b.puzzle.down = {{"HAM", "Stadt", false}};
  RedrawGrid(b.editor);
  HideDefinedWords(b.editor);
  // The first HAUS has the first entry, the second the second; MAUS none,
  // but its M belongs to HAM.
  EXPECT_EQ(b.Cells(1, 1, 10), "    #     ");
  EXPECT_EQ(b.Cells(3, 1, 5), " AUS ");
  EXPECT_EQ(b.Cells(5, 1, 46), std::string(46, ' '));
  EXPECT_EQ(b.puzzle.working.At(1, 1), 'H');

  b.puzzle.across.erase(b.puzzle.across.begin() + 1);  // the second HAUS loses its entry
  RedrawGrid(b.editor);
  HideDefinedWords(b.editor);
  EXPECT_EQ(b.Cells(1, 1, 10), "    #HAUS ");
}

// HAUS and MAUS across, HAM down, a one-letter A between them.
struct AutomaticBench : DefinitionBench {
  AutomaticBench() { Type(1, 1, {"HAUS", "A###", "MAUS"}); }
  void Answer(bool noRepeat, std::string typed = {}) {
    keys.PushText(Letter(1) + Letter(noRepeat ? 1 : 2) + typed);
  }
};

TEST(AutomaticDefinitions, EveryWordGetsAnEntryWithTheProposal) {
  AutomaticBench b;
  b.UseWordSet({{'H', "HAM=Stadt in Westfalen\r\nHAUS=Heim\r\nHAUS=Geb\x84ude\r\n"},
                {'M', "MAUS=Nager\r\n"}});
  b.Answer(true);
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=Heim", "MAUS=Nager"}));
  EXPECT_EQ(Texts(b.puzzle.down), (std::vector<std::string>{"HAM=Stadt in Westfalen"}));
  EXPECT_TRUE(b.puzzle.modified);
  // The last word asked for, numbered by the definitions given.
  EXPECT_EQ(b.puzzle.messageText, "3. " + b.Message(122) + ": HAM");
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST(AutomaticDefinitions, UsedCandidatesRepeatOnlyWhenAllowed) {
  const std::map<char, std::string> wordSet = {{'H', "HAUS=Nager\r\n"}, {'M', "MAUS=Nager\r\n"}};
  {
    AutomaticBench b;  // no repeat: MAUS and HAM are typed
    b.UseWordSet(wordSet);
    b.Answer(true, "Tier\rStadt\r");
    EditDefinitions(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=Nager", "MAUS=Tier"}));
    EXPECT_EQ(Texts(b.puzzle.down), (std::vector<std::string>{"HAM=Stadt"}));
  }
  {
    AutomaticBench b;  // repeats allowed: the used candidate comes again
    b.UseWordSet(wordSet);
    b.Answer(false, "Stadt\r");
    EditDefinitions(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=Nager", "MAUS=Nager"}));
  }
}

TEST(AutomaticDefinitions, EmptyAnswerEndsAndKeepsWhatWasDone) {
  AutomaticBench b;
  b.UseWordSet({{'M', "MAUS=Nager\r\n"}});
  b.Answer(true, "Heim\r\r");
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across), (std::vector<std::string>{"HAUS=Heim", "MAUS=Nager"}));
  EXPECT_EQ(Texts(b.puzzle.down), (std::vector<std::string>{"HAM="}));
  EXPECT_EQ(b.puzzle.messageLines, 0);
}

TEST(AutomaticDefinitions, ExistingEntriesKeepTheirDefinitions) {
  AutomaticBench b;
  b.Type(1, 5, {"HAUS"});
  b.UseWordSet({{'H', "HAUS=Heim\r\n"}, {'M', "MAUS=Nager\r\n"}, {'A', "AB=weg\r\n"}});
  b.Type(6, 1, {"AB"});
  // The second HAUS has its entry already; AB, now too short, stays and
  // must not stop the walk.
  b.puzzle.across = {{"AB", "", false}, {"HAUS", "", false}, {"HAUS", "Bau", false}};
  b.state.settings.minWordLength = 3;
  b.Answer(true, "\r");
  EditDefinitions(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_EQ(Texts(b.puzzle.across),
            (std::vector<std::string>{"HAUS=Heim", "AB=", "MAUS=Nager", "HAUS=Bau"}));
}

// A locked puzzle HAUS over #A#B with an accented letter that the table
// takes as a letter.
struct SolutionBench : EditorBench {
  SolutionBench() {
    state.letters.allowed += '\x8E';
    state.letters.Derive();
    Type(1, 1, {"HAUS", "#A#\x8E"});
    LockPuzzle(puzzle);
  }
  void Solve(std::string_view letters) { Type(1, 1, {letters}); }
};

TEST(RevealSolution, CountsTheSolversErrors) {
  struct Case {
    std::string_view typed;
    int errors;
  } cases[] = {{"HAUS", 0}, {"HAXS", 1}, {"H US", 1}, {"", 4}};
  for (const Case& c : cases) {
    SolutionBench b;
    b.puzzle.working.Set(2, 2, 'A');
    b.Solve(c.typed);
    b.puzzle.modified = true;
    b.keys.PushText(" ");
    RevealSolution(b.editor);
    EXPECT_TRUE(b.keys.Exhausted());
    EXPECT_FALSE(b.puzzle.locked);
    EXPECT_FALSE(b.puzzle.modified);
    EXPECT_EQ(b.puzzle.working, b.puzzle.solution);
    EXPECT_EQ(b.puzzle.working.At(4, 2), 0x8E);
    // The accented letter is not counted: 5 letters A..Z.
    const std::string report =
        c.errors == 0 ? b.Message(155)
                      : std::to_string(c.errors) + [&] {
                          b.console.messageText = "5";
                          console::FetchMessage(b.console, 154);
                          return b.console.messageText;
                        }();
    EXPECT_EQ(b.puzzle.messageText, report) << c.typed;
    EXPECT_EQ(b.Bells(), c.errors + 1) << c.typed;
    EXPECT_EQ(b.puzzle.messageLines, 0);
  }
}

TEST(RevealSolution, LockWordMustMatch) {
  SolutionBench b;
  b.puzzle.lockWord = "GEHEIM";
  b.keys.PushText("geheim\r");
  RevealSolution(b.editor);
  EXPECT_TRUE(b.puzzle.locked);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_EQ(b.puzzle.messageLines, 0);

  b.keys.PushText("GEHEIM\r ");
  RevealSolution(b.editor);
  EXPECT_TRUE(b.keys.Exhausted());
  EXPECT_FALSE(b.puzzle.locked);
}

TEST(RevealSolution, UnlockedPuzzleOnlyBeeps) {
  EditorBench b;
  b.Type(1, 1, {"HAUS"});
  RevealSolution(b.editor);
  EXPECT_EQ(b.Bells(), 1);
  EXPECT_EQ(b.puzzle.working.At(1, 1), 'H');
}

}  // namespace
}  // namespace editor
