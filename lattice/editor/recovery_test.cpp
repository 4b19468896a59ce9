#include "lattice/editor/recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lattice/editor/editor_loop.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/editor/editor_test_support.h"
#include "lattice/editor/grid_files.h"

namespace editor {
namespace {

using testing_support::EditorBench;

constexpr unsigned char kEsc = 27;
constexpr unsigned char kCtrlS = 19;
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
  void AddRecoveryPair() {
    files.AddFile(kRecoveryGridName, std::string(kGridBytes));
    files.AddFile(kRecoveryDefinitionsName, std::string(kDefinitionBytes));
  }
  bool RecoveryPairThere() {
    return files.Exists(kRecoveryGridName) || files.Exists(kRecoveryDefinitionsName);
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

TEST_F(RecoveryTest, YesLoadsThePairAsAnUnsavedPuzzleWithoutName) {
  AddRecoveryPair();
  puzzle.fileName = "ALT.RTL";
  std::string box;
  keys.SetBeforeRead([this, &box] { box = Cells(13, 3, 56) + Cells(14, 3, 56); });
  keys.PushText("J");
  EXPECT_TRUE(OfferRecoveryPair(editor));
  EXPECT_EQ(box.substr(0, 43), "RECOVER.RTL: ungesichertes R\x84tsel vom letzt");
  EXPECT_NE(box.find("Laden (J/N)?"), std::string::npos);
  EXPECT_EQ(Cells(1, 1, 5), "KATZE");
  EXPECT_EQ(Cells(3, 1, 5), "NEST#");
  EXPECT_EQ(puzzle.across.size(), 2u);
  EXPECT_EQ(puzzle.down.size(), 2u);
  EXPECT_TRUE(puzzle.modified);
  EXPECT_EQ(puzzle.fileName, "");
  EXPECT_EQ(puzzle.messageLines, 0);
  EXPECT_FALSE(RecoveryPairThere());
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(RecoveryTest, NoDropsThePair) {
  AddRecoveryPair();
  keys.PushText("N");
  EXPECT_FALSE(OfferRecoveryPair(editor));
  EXPECT_FALSE(RecoveryPairThere());
  EXPECT_FALSE(puzzle.modified);
  EXPECT_EQ(puzzle.working.At(1, 1), ' ');
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(RecoveryTest, NoPairNoQuestion) {
  EXPECT_FALSE(OfferRecoveryPair(editor));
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

}  // namespace
}  // namespace editor
