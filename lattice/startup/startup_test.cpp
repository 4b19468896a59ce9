#include "lattice/startup/startup.h"

#include <gtest/gtest.h>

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
  three.keys.PushText("VJ");
  EXPECT_EQ(three.Run(), 0);
}

TEST(StartUp, MissingConfigurationEndsWithCode8) {
  HeadlessLattice app;
  app.files.Remove("LATTICE.CFG");
  EXPECT_EQ(app.Run(), 8);
  EXPECT_EQ(app.Row(1), "LATTICE.CFG ???");
}

TEST(StartUp, ConfigurationDirectoryFromTheCommandLine) {
  HeadlessLattice app;
  app.files.AddFile("CFG/LATTICE.CFG", testing::DefaultConfiguration());
  app.files.Remove("LATTICE.CFG");
  app.files.AddFile("CFG/LATTICE.HLP", testing::TestMessageFile());
  app.files.AddFile("CFG/HPDJ500.PRT", "INIT:27\r\n");
  app.files.AddFile("CFG/AMERICA.LCT", app.files.Content("AMERICA.LCT").value());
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

TEST(StartUp, MissingMessageFileEndsWithCode0WithoutMenu) {
  HeadlessLattice app;
  app.files.Remove("LATTICE.HLP");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.Row(1), "LATTICE.HLP ???");
  EXPECT_EQ(app.screen.Text().find("PC/MS-DOS"), std::string::npos);
}

TEST(StartUp, KeyLettersOfAnotherLengthEndSilently) {
  HeadlessLattice app;
  app.files.AddFile("LATTICE.HLP", testing::TestMessageFile() + testing::Msg(175, "JNW\r\n"));
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.screen.Text().find("PC/MS-DOS"), std::string::npos);
}

TEST(StartUp, KeyLettersAndPressKeyTextComeFromTheMessageFile) {
  HeadlessLattice app;
  app.files.AddFile("LATTICE.HLP", testing::TestMessageFile() +
                                       testing::Msg(175, "YNWSQZKVELKZZSIX\r\n") +
                                       testing::Msg(172, std::string(40, 'K') + "\r\n"));
  app.keys.PushText("QY");
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.console.yesLetter, 'Y');
  EXPECT_EQ(app.console.abortLetter, 'X');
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
