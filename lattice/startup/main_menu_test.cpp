/*
 * Runs the program on a headless console with scripted keys and checks the screen, the files and
 * the exit code. The keys are queued before Run, because Run comes back only when the menu has
 * been left, so a script has to end by leaving, mostly with V and J. Exhausted fails when a key
 * was left unread and ReadsPastEnd counts reads beyond the script; together they show that each
 * wait took its key.
 */
#include "lattice/startup/main_menu.h"

#include <gtest/gtest.h>

#include "lattice/startup/startup_fixture.h"

namespace lattice {
namespace {

using testing::HeadlessLattice;

TEST(MainMenu, ShowsTitleAndMenuAndLeavesWithTheLeavingLetterAndYes) {
  HeadlessLattice app;
  app.keys.PushText("vj");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.Row(1), "LATTICE   2.14   26-VIII-1997   PC/MS-DOS   direkt");
  EXPECT_EQ(app.Row(2), "MENU: C H S U");
  EXPECT_TRUE(app.keys.Exhausted());
  EXPECT_EQ(app.keys.ReadsPastEnd(), 0);
}

// Unlike "direct", this label is shown as start-up set it, with no word from the message file.
TEST(MainMenu, BiosOutputShowsItsLabel) {
  HeadlessLattice app;
  app.keys.PushText("VJ");
  app.Run({"/B"});
  EXPECT_EQ(app.Row(1), "LATTICE   2.14   26-VIII-1997   PC/MS-DOS   bios");
}

TEST(MainMenu, NoToTheLeavingQuestionShowsTheMenuAgain) {
  HeadlessLattice app;
  app.keys.PushText("VN");
  app.keys.PushKey(13);  // Enter leaves, like the leaving letter
  app.keys.PushText("J");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(app.keys.Exhausted());
}

// /D marks the configuration as changed even though BIOS output was off already.
TEST(MainMenu, UnsavedSettingsAskTheOtherLeavingQuestion) {
  HeadlessLattice app;
  app.keys.PushText("VJ");
  app.Run({"/D"});  // marks the configuration changed
  EXPECT_NE(app.screen.Text().find("Nicht gesichert! Beenden? J"), std::string::npos);
}

// /B both marks the change that S has to clear and puts BIOS in the SCREEN line.
TEST(MainMenu, SaveWritesTheConfigurationAndClearsTheChange) {
  HeadlessLattice app;
  app.keys.PushText("SVJ");
  app.Run({"/B"});
  EXPECT_EQ(app.files.Content("LATTICE.CFG").value_or(""),
            "SCREEN: BIOS\r\nOPTIONS: 41X?09121111122\r\nPRINTER: HPDJ500\r\n"
            "LETTERCONVERT: AMERICA\r\nDATABASEPATHS: \r\nEDITFILE: \r\nIP_FILE: \r\n");
  // The unsaved question also contains "Beenden? J", so only the check below proves that the plain
  // one was asked.
  EXPECT_NE(app.screen.Text().find("Beenden? J"), std::string::npos);
  EXPECT_EQ(app.screen.Text().find("Nicht gesichert"), std::string::npos);
}

// If a pause followed the abort, it would swallow the V and the menu would get only the J.
TEST(MainMenu, HelpPageWaitsPageByPageAndAbortReturnsWithoutPause) {
  HeadlessLattice app;
  app.keys.PushText("H");
  app.keys.PushKey(27);  // abort at the page wait: no further pause
  app.keys.PushText("VJ");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(app.keys.Exhausted());
  EXPECT_EQ(app.keys.ReadsPastEnd(), 0);
}

// C and U need one key for the pause; h needs two, one for its page wait and one for the pause.
TEST(MainMenu, PagesEndWithThePressAKeyPause) {
  for (const char* command : {"C", "U", "h"}) {
    HeadlessLattice app;
    app.keys.PushText(command);
    app.keys.PushIdle(1);  // the information page drops keys typed ahead
    app.keys.PushText(std::string(command) == "h" ? "xx" : "x");  // page wait, pause
    app.keys.PushText("VJ");
    EXPECT_EQ(app.Run(), 0) << command;
    EXPECT_TRUE(app.keys.Exhausted()) << command;
    EXPECT_EQ(app.keys.ReadsPastEnd(), 0) << command;
  }
}

// E opens the grid editor; after it the menu is drawn again.
TEST(MainMenu, EditorOpensAndReturnsToTheMenu) {
  HeadlessLattice app;
  app.keys.PushText("Eab");
  app.keys.PushKey(27);
  app.keys.PushText("J");  // discard the letters typed
  app.keys.PushText("VJ");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(app.keys.Exhausted());
  EXPECT_EQ(app.keys.ReadsPastEnd(), 0);
  EXPECT_EQ(app.Row(2), "MENU: C H S U");
}

// Q is neither the leaving letter nor a case in RunCommand, so it ends in the beep.
TEST(MainMenu, F1ChoosesHelpAndUnknownLettersBeep) {
  HeadlessLattice app;
  app.keys.PushExtended(59);
  app.keys.PushText("xx");
  app.keys.PushText("Q");
  app.keys.PushText("VJ");
  int bells = app.screen.BellCount();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_GT(app.screen.BellCount(), bells);
  EXPECT_EQ(app.keys.ReadsPastEnd(), 0);
}

// No key is queued, so both letters must come from the typeahead; a single keyboard read would
// count as past the end.
TEST(MainMenu, TypeaheadDrivesTheMenu) {
  HeadlessLattice app;
  EXPECT_EQ(app.Run({"/T:VJ"}), 0);
  EXPECT_TRUE(app.keys.Exhausted());
  EXPECT_EQ(app.keys.ReadsPastEnd(), 0);
}

}  // namespace
}  // namespace lattice
