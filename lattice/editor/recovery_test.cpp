#include "lattice/editor/recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lattice/editor/complete_fill_command.h"
#include "lattice/editor/editor_loop.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"
#include "lattice/editor/fill_command_test_support.h"
#include "lattice/editor/fill_commands.h"
#include "lattice/editor/grid_files.h"

namespace editor {
namespace {

using testing_support::EditorBench;

constexpr unsigned char kEsc = 27;
constexpr unsigned char kCtrlS = 19;
const std::string kRecoveryGridName = RecoveryGridName(1);
const std::string kRecoveryDefinitionsName = "RECOVER1.RTD";
constexpr std::string_view kGridBytes = "KATZE\r\nI   R\r\nNEST#\r\n";
constexpr std::string_view kDefinitionBytes =
    "-\r\nKATZE=Haustier\r\nNEST=Vogelheim\r\n|\r\nKIN=Kinn ohne n\r\nER=Pronomen\r\n";

class RecoveryTest : public EditorBench, public ::testing::Test {
 protected:
  void MakePuzzle() {
    Type(1, 1, {"KATZE", "I   R", "NEST#"});
    puzzle.across = {{"KATZE", "Haustier"}, {"NEST", "Vogelheim"}};
    puzzle.down = {{"KIN", "Kinn ohne n"}, {"ER", "Pronomen"}};
  }
  // Draws the editor and runs its loop on the keys pushed so far.
  void RunLoop() {
    console.screen.ClearScreen();
    ShowSidePanel(editor);
    RedrawGrid(editor);
    EditorLoop(editor);
    EXPECT_TRUE(keys.Exhausted());
    EXPECT_EQ(keys.ReadsPastEnd(), 0);
  }
  std::string File(std::string_view name) { return files.Content(name).value_or("<none>"); }
  // A pair as an earlier session left it.
  void AddRecoveryPair(const std::string& gridName = kRecoveryGridName) {
    files.AddFile(gridName, std::string(kGridBytes));
    files.AddFile(gridName.substr(0, gridName.size() - 1) + "D", std::string(kDefinitionBytes));
  }
  bool RecoveryPairThere(const std::string& gridName = kRecoveryGridName) {
    return files.Exists(gridName) || files.Exists(gridName.substr(0, gridName.size() - 1) + "D");
  }
};

// A session that ends while the editor holds typed changes leaves the
// puzzle in the recovery pair, byte for byte what Ctrl-S writes for it
// (without the entry of a word no longer in the grid, as a save drops it).
TEST_F(RecoveryTest, SessionEndWithUnsavedChangesWritesWhatCtrlSWrites) {
  MakePuzzle();
  puzzle.across.push_back({"ALT", "nicht mehr im Gitter"});
  for (int i = 0; i < 4; ++i) keys.PushExtended(platform::scan::Down);
  keys.PushText("ohr");
  keys.PushSessionEnd();
  keys.PushKey(kEsc);
  keys.PushText("J");  // leaving discards the puzzle
  RunLoop();
  EXPECT_EQ(File(kRecoveryGridName), std::string(kGridBytes) + "\r\nOHR\r\n");
  EXPECT_EQ(File(kRecoveryDefinitionsName), kDefinitionBytes);

  keys.PushText("J");  // yes, drop the entry of ALT
  keys.PushText("kopie\r");
  SavePuzzle(editor);
  EXPECT_EQ(File("KOPIE.RTL"), File(kRecoveryGridName));
  EXPECT_EQ(File("KOPIE.RTD"), File(kRecoveryDefinitionsName));
  EXPECT_TRUE(keys.Exhausted());
}

// The end may come at any read, also in the middle of a question.
TEST_F(RecoveryTest, SessionEndAtTheLeavingQuestionKeepsThePuzzle) {
  keys.PushText("ab");
  keys.PushKey(kEsc);
  keys.PushSessionEnd();  // while the editor asks whether to discard
  keys.PushText("J");
  RunLoop();
  EXPECT_EQ(File(kRecoveryGridName), "AB\r\n");
  EXPECT_EQ(File(kRecoveryDefinitionsName), "-\r\n|\r\n");
}

TEST_F(RecoveryTest, NothingIsWrittenWithoutUnsavedChangesNorForALockedPuzzle) {
  const struct {
    const char* name;
    bool modified;
    bool locked;
  } cases[] = {{"saved puzzle", false, false}, {"locked puzzle being solved", true, true}};
  for (const auto& c : cases) {
    EditorBench b;
    b.Type(1, 1, {"KATZE"});
    if (c.locked) puzzle::LockPuzzle(b.puzzle);
    b.puzzle.modified = c.modified;
    b.keys.PushSessionEnd();
    b.keys.PushKey(kEsc);
    if (c.modified) b.keys.PushText("J");
    EditorLoop(b.editor);
    EXPECT_TRUE(b.keys.Exhausted()) << c.name;
    EXPECT_FALSE(b.files.Exists(kRecoveryGridName)) << c.name;
    EXPECT_FALSE(b.files.Exists(kRecoveryDefinitionsName)) << c.name;
  }
}

// Once the editor is left, an end of the session writes nothing.
TEST_F(RecoveryTest, TheHookEndsWithTheEditor) {
  keys.PushText("ab");
  keys.PushKey(kEsc);
  keys.PushText("J");
  RunLoop();
  keys.PushSessionEnd();
  keys.PushText("x");
  EXPECT_EQ(keys.ReadKey().code, 'x');
  EXPECT_FALSE(RecoveryPairThere());
}

// The unnumbered pair of earlier versions is offered as the numbered ones.
TEST_F(RecoveryTest, YesLoadsThePairAsAnUnsavedPuzzleWithoutName) {
  AddRecoveryPair(kUnnumberedRecoveryGridName);
  puzzle.fileName = "ALT.RTL";
  std::string box;
  keys.SetBeforeRead([this, &box] { box = Cells(13, 3, 56) + Cells(14, 3, 56); });
  keys.PushText("J");
  EXPECT_TRUE(OfferRecoveryPairs(editor));
  EXPECT_EQ(box.substr(0, 43), "RECOVER.RTL: ungesichertes R\x84tsel vom letzt");
  EXPECT_NE(box.find("Laden (J/N)?"), std::string::npos);
  EXPECT_EQ(Cells(1, 1, 5), "KATZE");
  EXPECT_EQ(Cells(3, 1, 5), "NEST#");
  EXPECT_EQ(puzzle.across.size(), 2u);
  EXPECT_EQ(puzzle.down.size(), 2u);
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "");
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_FALSE(RecoveryPairThere(kUnnumberedRecoveryGridName));
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(RecoveryTest, NoDropsThePair) {
  AddRecoveryPair();
  keys.PushText("N");
  EXPECT_FALSE(OfferRecoveryPairs(editor));
  EXPECT_FALSE(RecoveryPairThere());
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(puzzle.working.At(1, 1), ' ');
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(RecoveryTest, NoPairNoQuestion) {
  EXPECT_FALSE(OfferRecoveryPairs(editor));
  EXPECT_EQ(keys.ReadsPastEnd(), 0);
}

// Entering the editor offers the pair in place of the configured edit
// file; the loaded puzzle counts as unsaved: a second end writes it again
// as it was, and leaving asks first.
TEST_F(RecoveryTest, TheEditorOffersThePairWhenEntered) {
  AddRecoveryPair();
  files.AddFile("KREUZ.RTL", "AB\r\n");
  files.AddFile("KREUZ.RTD", "");
  state.settings.editFile = "KREUZ";
  keys.PushText("J");
  keys.PushSessionEnd();
  keys.PushKey(kEsc);
  keys.PushText("J");
  RunEditor(state);
  EXPECT_TRUE(keys.Exhausted());
  EXPECT_EQ(keys.ReadsPastEnd(), 0);
  EXPECT_EQ(File(kRecoveryGridName), kGridBytes);
  EXPECT_EQ(File(kRecoveryDefinitionsName), kDefinitionBytes);
  EXPECT_EQ(Cells(1, 1, 9), "K A T Z E");  // a narrow grid in the wide view, as loaded
  EXPECT_EQ(Panel(6), "");
}

// A session that ends while a fill run holds the working grid (here at
// its last question, whether to keep what it found) keeps the grid the
// run started from with the changes made before it: the same pair as an
// end just before the run. Once the run is over, an end keeps what the
// user took from it.
TEST(RecoveryOfAFillRun, KeepsTheGridTheRunStartedFrom) {
  const struct {
    const char* name;
    std::string_view keysBeforeEnd;
    std::string_view keysAfterEnd;
    void (*run)(Editor&);
  } cases[] = {
      // New settings, not automatic, questions by Enter, no pattern and no
      // completion, attempts by Enter; a key after the new score, then
      // the question whether to keep the grid: yes.
      {"Ctrl-Q", "JN\r\r\r\rNN\r ", "J", [](Editor& e) { RunAutomaticFill(e, true); }},
      {"Ctrl-X", "JN\r\r\r\rN\r ", "J", [](Editor& e) { RunAutomaticFill(e, false); }},
  };
  for (const auto& c : cases) {
    testing_support::CommandBench b({"ABCD", "AXYD", "DEFG", "DKLG"}, 4);
    b.Type(1, 1, {"A"});
    b.puzzle.modified = true;
    b.puzzle.down = {{"AB", "unsaved"}};
    const RecoveryOnSessionEnd recovery(b.editor);
    ASSERT_EQ(WriteRecoveryPair(b.editor).gridName, "RECOVER1.RTL") << c.name;
    b.keys.PushText(c.keysBeforeEnd);
    b.keys.PushSessionEnd();
    b.keys.PushText(c.keysAfterEnd);
    c.run(b.editor);
    EXPECT_TRUE(b.keys.Exhausted()) << c.name;
    ASSERT_NE(b.Row(1, 4), "A   ") << c.name << ": the run found nothing";
    EXPECT_EQ(b.files.Content("RECOVER2.RTL"), b.files.Content("RECOVER1.RTL")) << c.name;
    EXPECT_EQ(b.files.Content("RECOVER2.RTD"), b.files.Content("RECOVER1.RTD")) << c.name;

    const RecoveryWrite after = WriteRecoveryPair(b.editor);
    EXPECT_EQ(after.gridName, "RECOVER3.RTL") << c.name;
    EXPECT_EQ(b.files.Content(after.gridName).value_or("").substr(0, 4), b.Row(1, 4)) << c.name;
  }
}

// The complete fill stopped (here for want of memory) leaves the words it
// held in the grid and asks whether to keep them: an end there keeps the
// grid from before the run.
TEST(RecoveryOfAFillRun, F2StoppedKeepsTheGridTheRunStartedFrom) {
  testing_support::CommandBench b({}, 5);
  words::WordList& list = b.state.wordList;
  list.BeginEdit();
  const std::string letters = "AEIRST";
  for (std::size_t i = 0; i < 3000; ++i) {
    std::string w;
    for (std::size_t k = 0, v = i * 7919; k < 5; ++k, v /= 6) w.push_back(letters[v % 6]);
    list.AddWord(w, false, 1, 40, b.state.letters);
  }
  list.EndEdit(b.state.letters);
  b.Type(4, 1, {"I"});
  b.puzzle.modified = true;
  const RecoveryOnSessionEnd recovery(b.editor);
  ASSERT_EQ(WriteRecoveryPair(b.editor).gridName, "RECOVER1.RTL");
  b.keys.PushSessionEnd();
  b.keys.PushText("J");
  fill::CompleteFillOptions budgetForAFewWords;
  budgetForAFewWords.memoryBudgetBytes = 66000;
  RunCompleteFillCommand(b.editor, budgetForAFewWords);
  ASSERT_EQ(b.shown, std::vector<std::string>{b.Message(194)});
  ASSERT_NE(b.Row(1, 5), "   I ") << "no word held when stopped";
  EXPECT_EQ(b.files.Content("RECOVER2.RTL"), b.files.Content("RECOVER1.RTL"));
  EXPECT_EQ(b.files.Content("RECOVER1.RTL"), "   I\r\n");
}

// Two editors ended together, as at a logout, keep both puzzles.
TEST_F(RecoveryTest, EachEditorKeepsAPairOfItsOwn) {
  Type(1, 1, {"EINS"});
  puzzle.modified = true;
  EditorState secondPuzzle(state.letters);
  const Editor second{state, secondPuzzle};
  secondPuzzle.working.Set(1, 1, 'Z');
  secondPuzzle.modified = true;
  EXPECT_EQ(WriteRecoveryPair(editor).gridName, "RECOVER1.RTL");
  EXPECT_EQ(WriteRecoveryPair(second).gridName, "RECOVER2.RTL");
  EXPECT_EQ(File("RECOVER1.RTL"), "EINS\r\n");
  EXPECT_EQ(File("RECOVER2.RTL"), "Z\r\n");
  EXPECT_EQ(File("RECOVER2.RTD"), "-\r\n|\r\n");
}

// A number whose names are taken, or hold something that is not a file,
// is passed over: the puzzle goes to the next one, never lost.
TEST(RecoveryWrite, TakesTheFirstFreeNumber) {
  const struct {
    const char* name;
    const char* file;       // a file there before
    const char* directory;  // a directory there before
    const char* expected;
  } cases[] = {
      {"nothing there", nullptr, nullptr, "RECOVER1.RTL"},
      {"pair of earlier versions", "RECOVER.RTL", nullptr, "RECOVER1.RTL"},
      {"unnumbered grid a directory", nullptr, "RECOVER.RTL", "RECOVER1.RTL"},
      {"pair of another session", "RECOVER1.RTL", nullptr, "RECOVER2.RTL"},
      {"grid a directory", nullptr, "RECOVER1.RTL", "RECOVER2.RTL"},
      {"definitions a directory", nullptr, "RECOVER1.RTD", "RECOVER2.RTL"},
  };
  for (const auto& c : cases) {
    testing_support::EditorBench b;
    if (c.file) b.files.AddFile(c.file, "OTHER\r\n");
    if (c.directory) b.files.AddDirectory(c.directory);
    b.Type(1, 1, {"NEU"});
    b.puzzle.modified = true;
    const RecoveryWrite written = WriteRecoveryPair(b.editor);
    EXPECT_EQ(written.error, 0) << c.name;
    EXPECT_EQ(written.gridName, c.expected) << c.name;
    EXPECT_EQ(b.files.Content(c.expected), "NEU\r\n") << c.name;
    if (c.file) {
      EXPECT_EQ(b.files.Content(c.file), "OTHER\r\n") << c.name;
    }
  }
}

// A full disk keeps the puzzle from the disk: the hook names the grid file
// and the error in a line for stderr, and leaves no empty pair.
TEST_F(RecoveryTest, APuzzleThatCannotBeWrittenIsReportedForStderr) {
  Type(1, 1, {"KATZE"});
  puzzle.modified = true;
  files.SetCapacity(files.UsedBytes());
  const RecoveryWrite written = WriteRecoveryPair(editor);
  EXPECT_EQ(written.error, platform::doserr::kDiskFull);
  EXPECT_EQ(written.gridName, "RECOVER1.RTL");
  EXPECT_FALSE(RecoveryPairThere());

  const RecoveryOnSessionEnd recovery(editor);
  keys.PushSessionEnd();
  keys.PushText("x");
  EXPECT_EQ(keys.ReadKey().code, 'x');
  EXPECT_EQ(keys.SessionEndReport(),
            "RECOVER1.RTL: the unsaved puzzle cannot be written (error 101)");
  EXPECT_FALSE(RecoveryPairThere());
}

TEST_F(RecoveryTest, AKeptPuzzleLeavesNoReport) {
  Type(1, 1, {"KATZE"});
  puzzle.modified = true;
  const RecoveryOnSessionEnd recovery(editor);
  keys.PushSessionEnd();
  keys.PushText("x");
  EXPECT_EQ(keys.ReadKey().code, 'x');
  EXPECT_EQ(keys.SessionEndReport(), "");
  EXPECT_EQ(File(kRecoveryGridName), "KATZE\r\n");
}

// The pairs are offered one after the other, the unnumbered one first and
// then by number; a no drops a pair, the first yes loads one and the rest
// wait for the next start. Other names are no recovery.
TEST_F(RecoveryTest, PairsAreOfferedInOrderUntilOneIsLoaded) {
  AddRecoveryPair("RECOVER10.RTL");
  files.AddFile("RECOVER2.RTL", "ZWEI\r\n");
  files.AddFile(kUnnumberedRecoveryGridName, "ALT\r\n");
  files.AddFile("RECOVERY.RTL", "KEIN\r\n");
  files.AddFile("RECOVER3.RTL", "DREI\r\n");
  std::vector<std::string> asked;
  keys.SetBeforeRead([this, &asked] { asked.push_back(Cells(13, 3, 15)); });
  keys.PushText("NNJ");
  EXPECT_TRUE(OfferRecoveryPairs(editor));
  EXPECT_EQ(asked, (std::vector<std::string>{"RECOVER.RTL: ", "RECOVER2.RTL:", "RECOVER3.RTL:"}));
  EXPECT_EQ(Cells(1, 1, 4), "DREI");
  EXPECT_FALSE(files.Exists(kUnnumberedRecoveryGridName));
  EXPECT_FALSE(files.Exists("RECOVER2.RTL"));
  EXPECT_FALSE(files.Exists("RECOVER3.RTL"));
  EXPECT_TRUE(RecoveryPairThere("RECOVER10.RTL"));
  EXPECT_TRUE(files.Exists("RECOVERY.RTL"));

  keys.PushText("J");
  EXPECT_TRUE(OfferRecoveryPairs(editor));
  EXPECT_EQ(Cells(1, 1, 5), "KATZE");
  EXPECT_TRUE(keys.Exhausted());
}

// A number taken by a writer that was cut short holds an empty grid file
// and no definitions: nothing to offer, and it is cleared away.
TEST_F(RecoveryTest, AnEmptyGridFileAloneIsClearedWithoutAQuestion) {
  files.AddFile(kRecoveryGridName, "");
  EXPECT_FALSE(OfferRecoveryPairs(editor));
  EXPECT_FALSE(files.Exists(kRecoveryGridName));
  EXPECT_EQ(keys.ReadsPastEnd(), 0);
}

// A pair that cannot be read is said, with the file and the error, and
// renamed aside where Ctrl-L can try it: no question, and none at the
// next start either.
TEST(RecoveryOffer, AnUnreadablePairIsSaidAndSetAside) {
  const struct {
    const char* name;
    void (*spoil)(platform::MemoryFileSystem&);
    const char* said;
    const char* aside;
    bool definitionsMoved;
  } cases[] = {
      {"definitions a directory",
       [](platform::MemoryFileSystem& f) {
         f.AddFile("RECOVER1.RTL", "AB\r\n");
         f.AddDirectory("RECOVER1.RTD");
       },
       "RECOVER1.RTD: nicht lesbar (Fehler 5).", "UNREAD1", false},
      {"grid unreadable, the first name aside taken",
       [](platform::MemoryFileSystem& f) {
         f.AddFile("RECOVER1.RTL", "AB\r\n");
         f.AddFile("RECOVER1.RTD", "-\r\n|\r\n");
         f.SetReadFault("RECOVER1.RTL");
         f.AddFile("UNREAD1.RTL", "");
       },
       "RECOVER1.RTL: nicht lesbar (Fehler 30).", "UNREAD2", true},
  };
  for (const auto& c : cases) {
    testing_support::EditorBench b;
    c.spoil(b.files);
    std::string box;
    b.keys.SetBeforeRead([&] {
      for (int line : {13, 14}) {
        std::string text = b.Cells(line, 3, 56);
        box += text.erase(text.find_last_not_of(' ') + 1) + " ";
      }
    });
    const int bells = b.Bells();
    b.keys.PushText(" ");
    EXPECT_FALSE(OfferRecoveryPairs(b.editor)) << c.name;
    const std::string asideGrid = std::string(c.aside) + ".RTL";
    EXPECT_EQ(box.find(c.said), 0u) << c.name << ": " << box;
    EXPECT_NE(box.find("Umbenannt in " + asideGrid + "."), std::string::npos) << c.name << ": " << box;
    EXPECT_GT(b.Bells(), bells) << c.name;
    EXPECT_FALSE(b.files.Exists("RECOVER1.RTL")) << c.name;
    EXPECT_TRUE(b.files.Exists(asideGrid)) << c.name;
    EXPECT_EQ(b.files.Content(std::string(c.aside) + ".RTD").has_value(), c.definitionsMoved)
        << c.name;
    EXPECT_TRUE(b.keys.Exhausted()) << c.name;

    EXPECT_FALSE(OfferRecoveryPairs(b.editor)) << c.name << ": again";
    EXPECT_EQ(b.keys.ReadsPastEnd(), 0) << c.name << ": again";
  }
}

}  // namespace
}  // namespace editor
