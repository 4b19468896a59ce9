/*
 * Runs the whole program without real hardware and checks how it ends, by exit code, by the text
 * left on the screen and by values stored in the state. A test first alters the simulated system,
 * files or keys of its own HeadlessLattice, then calls Run, and reads rows and fields afterwards.
 * The cases follow start-up from the system checks through settings, printer definition, message
 * file and word sets to the menu and the way out.
 */
#include "lattice/startup/startup.h"

#include <gtest/gtest.h>

#include <functional>

#include "lattice/startup/startup_fixture.h"

namespace lattice {
namespace {

using testing::HeadlessLattice;

TEST(StartUp, TooLittleMemoryEndsWithCode4BeforeAnyFileIsRead) {
  HeadlessLattice app;
  app.system.freeMemory = 201712;
  EXPECT_EQ(app.Run(), kExitLowMemory);
  EXPECT_EQ(app.Row(1), "RAM (201712) < 250000!");
}

TEST(StartUp, OldSystemEndsWithCode8AndVersionThreePasses) {
  HeadlessLattice old;
  old.system.versionMajor = 2;
  old.system.versionMinor = 11;
  EXPECT_EQ(old.Run(), kExitOldSystem);
  EXPECT_EQ(old.Row(1), "MS-DOS Version (2.11 < 3.0!");

  HeadlessLattice three;
  three.system.versionMajor = 3;
  three.system.versionMinor = 0;
  // V leaves the main menu and J confirms it. Both letters come from message 175 of the test
  // message file, where they stand fifth and first.
  three.keys.PushText("VJ");
  EXPECT_EQ(three.Run(), 0);
}

TEST(StartUp, MissingConfigurationEndsWithCode8) {
  HeadlessLattice app;
  app.files.Remove("LATTICE.CFG");
  // The same number as kExitOldSystem, so the exit code alone does not tell the two failures
  // apart; the text on row 1 does.
  EXPECT_EQ(app.Run(), 8);
  EXPECT_EQ(app.Row(1), "LATTICE.CFG ???");
}

TEST(StartUp, ConfigurationDirectoryFromTheCommandLine) {
  HeadlessLattice app;
  app.files.AddFile("CFG/LATTICE.CFG", testing::DefaultConfiguration());
  // With the copy in the current directory gone, start-up can succeed only by reading the settings
  // from CFG.
  app.files.Remove("LATTICE.CFG");
  app.files.AddFile("CFG/LATTICE.HLP", testing::TestMessageFile());
  app.files.AddFile("CFG/HPDJ500.PRT", "INIT:27\r\n");
  app.files.AddFile("CFG/AMERICA.LCT", app.files.Content("AMERICA.LCT").value());
  // The abbreviation file of word set SET, which stays outside CFG: the settings directory is no
  // prefix for a word set named on the command line.
  app.files.AddFile("SET_.DAT", "");
  app.keys.PushText("VJ");
  EXPECT_EQ(app.Run({"SET", "cfg"}), 0);
  EXPECT_EQ(app.state.configDirectory, "CFG\\");
}

TEST(StartUp, ProgramNameGivesTheNameOfEverySettingsFile) {
  HeadlessLattice app;
  app.system.programPath = "/opt/bin/xw";
  EXPECT_EQ(app.Run(), 8);
  EXPECT_EQ(app.Row(1), "XW.CFG ???");
}

// Start-up that stops after a load failure must not look like a normal end.
TEST(StartUp, LoadFailuresBeforeTheMenuEndWithTheirOwnCode) {
  const struct {
    const char* what;
    std::function<void(HeadlessLattice&)> arrange;
    const char* shown;  // on row 1
  } cases[] = {
      {"message file missing", [](HeadlessLattice& a) { a.files.Remove("LATTICE.HLP"); },
       "LATTICE.HLP ???"},
      {"message file empty", [](HeadlessLattice& a) { a.files.AddFile("LATTICE.HLP", ""); },
       "......! LATTICE.HLP"},
      {"message file too large",
       [](HeadlessLattice& a) {
         a.files.AddFile("LATTICE.HLP", testing::TestMessageFile() + std::string(32000, ' '));
       },
       "......! LATTICE.HLP"},
      {"message file ending in the marker",
       [](HeadlessLattice& a) { a.files.AddFile("LATTICE.HLP", testing::TestMessageFile() + "\xFE"); },
       "? ---> LATTICE.HLP"},
      {"key letters of another length",
       [](HeadlessLattice& a) {
         // The base file already holds a message 175 with sixteen letters; this later one with
         // three is the one that must be rejected.
         a.files.AddFile("LATTICE.HLP", testing::TestMessageFile() + testing::Msg(175, "JNW\r\n"));
       },
       ""},
      {"abbreviation file missing", [](HeadlessLattice& a) { a.files.Remove("LATTICE_.DAT"); },
       nullptr},
      {"path list naming a missing list",
       [](HeadlessLattice& a) {
         a.files.AddFile("LATTICE.CFG", "DATABASEPATHS: NOLIST\r\n");
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessLattice app;
    c.arrange(app);
    // Keys that would leave the menu, so a start-up that wrongly got that far would return 0 and
    // fail the next check.
    app.keys.PushText("VJ");
    EXPECT_EQ(app.Run(), kExitNotLoaded);
    // A null text skips the row check, while an empty one demands that row 1 is blank.
    if (c.shown) {
      EXPECT_EQ(app.Row(1), c.shown);
    }
    EXPECT_EQ(app.screen.Text().find("PC/MS-DOS"), std::string::npos);
  }
}

// The printer definition and letter table are read before the message file:
// their reports come from texts built into the program (shown here with the
// message file missing, so that no menu covers them).
TEST(StartUp, ReportsBeforeTheMessageFileUseBuiltInTexts) {
  const struct {
    const char* language;
    const char* shown;
  } cases[] = {
      {"", "Zahl \x81" "ber 255 in:  256 27"},
      {"de_DE.UTF-8", "Zahl \x81" "ber 255 in:  256 27"},
      {"en_GB.UTF-8", "Number above 255 in:  256 27"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    HeadlessLattice app;
    app.system.language = c.language;
    // 256 does not fit a byte, so it is reported on row 1. The report does not stop start-up,
    // which goes on to the missing message file on row 2.
    app.files.AddFile("HPDJ500.PRT", "INIT: 256 27\r\n");
    app.files.Remove("LATTICE.HLP");
    EXPECT_EQ(app.Run(), kExitNotLoaded);
    EXPECT_EQ(app.Row(1), c.shown);
    EXPECT_EQ(app.Row(2), "LATTICE.HLP ???");
  }
}

TEST(StartUp, KeyLettersAndPressKeyTextComeFromTheMessageFile) {
  HeadlessLattice app;
  // Both numbers occur in the base file already, and the later messages win. The new letters
  // replace J by Y, V by Q and A by X, hence the keys Q and Y below.
  app.files.AddFile("LATTICE.HLP", testing::TestMessageFile() +
                                       testing::Msg(175, "YNWSQZKVELKZZSIX\r\n") +
                                       testing::Msg(172, std::string(40, 'K') + "\r\n"));
  app.keys.PushText("QY");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.console.yesLetter, 'Y');
  EXPECT_EQ(app.console.abortLetter, 'X');
  // The message has 40 characters, of which the first 29 are kept.
  EXPECT_EQ(app.console.pressKeyText, std::string(29, 'K'));
}

TEST(StartUp, ExitLeavesTheCursorOnRow24WithRow25Cleared) {
  HeadlessLattice app;
  app.keys.PushText("VJ");
  app.Run();
  EXPECT_EQ(app.screen.CursorRow(), 24);
  EXPECT_EQ(app.screen.CursorColumn(), 1);
  EXPECT_EQ(app.Row(25), "");
}

}  // namespace
}  // namespace lattice
