#include "lexedit/find_replace.h"

#include <gtest/gtest.h>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/screen_transcript.h"

namespace lexedit {
namespace {

constexpr char kEAcute = '\x82';  // é
const std::string kFelin = std::string("f") + kEAcute + "lin";

TEST(FindReplaceText, ReplaceFirstAndLineNumbers) {
  EXPECT_EQ(ReplaceFirst("CHAT=chat chat", "chat", "matou"), "CHAT=matou chat");
  EXPECT_EQ(ReplaceFirst("CHAT=x", "chien", "y"), "CHAT=x");
  EXPECT_EQ(ReplaceFirst("CHAT=x", "", "y"), "CHAT=x");
  EXPECT_EQ(LineNumberOf("12"), 12);
  EXPECT_EQ(LineNumberOf("007"), 7);
  EXPECT_EQ(LineNumberOf("1a"), 0);
  EXPECT_EQ(LineNumberOf("99999999999999999999"), 0);
}

// Key letters of the test message file: 1 J yes, 2 N no, 6 A abort,
// 10 E end of file, 11 L delete, 12 N edit, 13 T replace. After every edit
// or replacement a waiting key is read (the abort letter would turn the
// questions on): PushIdle(1) lets the script's next key wait for the next
// question instead.
class FindReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }
  std::string C() { return lex.File("LEXICONC.DAT"); }
  void Done() {
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
  }
  testing::HeadlessLexedit lex;
};

TEST_F(FindReplaceTest, DeleteMatchesTheCaseAsTyped) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\n");
  lex.files.AddFile("LEXICONF.DAT", kFelin + "=chat sauvage\r\n" + kFelin + "=CHAT\r\n");
  // "chat" is found in the clue only; the line is deleted.
  lex.keys.PushText("chat\rFL");
  lex.keys.PushText("J");      // another letter: C
  lex.keys.PushText("C");      // nothing matches there
  lex.keys.PushText("N");      // no other letter
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICONF.DAT"), kFelin + "=CHAT\r\n");
  EXPECT_EQ(C(), "CHAT=" + kFelin + "\r\n");
  EXPECT_NE(lex.Screen().find("#66F\n#84\nF\n" + kFelin + "=chat sauvage\n#109L\n"),
            std::string::npos) << lex.Screen();
}

// Another program replaces the file while lines are being deleted: its
// version is scanned again and the question asked again.
TEST_F(FindReplaceTest, DeletingFromAFileReplacedMeanwhileAsksAgainOnTheNewVersion) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=a\r\nCHIEN=b\r\n");
  int renames = 0;
  lex.files.beforeRename = [&] {
    if (++renames == 1) lex.files.AddFile("LEXICONC.DAT", "CHAT=a\r\nCHIEN=b\r\nCHOU=c\r\n");
  };
  lex.keys.PushText("CHAT\rC");
  lex.keys.PushText("L");  // delete CHAT=a
  lex.keys.PushText("L");  // asked again on the other's version
  lex.keys.PushText("N");
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(renames, 2);
  EXPECT_EQ(C(), "CHIEN=b\r\nCHOU=c\r\n");
  EXPECT_NE(lex.Screen().find("LEXICONC.DAT#118"), std::string::npos) << lex.Screen();
}

TEST_F(FindReplaceTest, KeepingEveryLineLeavesTheFileAsItWas) {
  const std::string before = "CHAT=a\n=b\r\n\r\nCHIEN=c\r\n";  // LF, compact, empty line
  lex.files.AddFile("LEXICONC.DAT", before);
  lex.keys.PushText("CH\rC");
  lex.keys.PushText("xxx");  // keep all three
  lex.keys.PushText("N");
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(C(), before);
  // The empty line is reported as one, with its number.
  EXPECT_NE(lex.Screen().find(" *** 3#34"), std::string::npos) << lex.Screen();
}

TEST_F(FindReplaceTest, LineNumberAndEditWithRestart) {
  lex.files.AddFile("LEXICONC.DAT", "CANARD=oiseau\r\nCHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.keys.PushText("2\rC");
  lex.keys.PushText("N");                     // edit line 2 (CHAT)
  lex.keys.PushText("COQ=oiseau\r");
  lex.keys.PushIdle(1);
  lex.keys.PushText("E");                     // line 2 is CHIEN now: keep the rest
  lex.keys.PushText("N");
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(C(), "CANARD=oiseau\r\nCHIEN=ami\r\nCOQ=oiseau\r\n");
}

TEST_F(FindReplaceTest, EditedLineMovesToItsLetterFile) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.keys.PushText("CHAT\rC");
  lex.keys.PushText("N");
  lex.keys.PushText("x\r");                  // too short: asked again
  lex.keys.PushText("MATOU=" + kFelin + "\r");
  lex.keys.PushIdle(1);
  lex.keys.PushText("N");
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(C(), "CHIEN=ami\r\n");
  EXPECT_EQ(lex.File("LEXICONM.DAT"), "MATOU=" + kFelin + "\r\n");
}

TEST_F(FindReplaceTest, ReplaceUnconfirmedRewritesAndRescans) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.keys.PushText(kFelin + "\rchat\rN");
  lex.keys.PushText("C");
  lex.keys.PushIdle(1);
  lex.keys.PushText("N");
  FindAndReplace(lex.state);
  Done();
  EXPECT_EQ(C(), "CHAT=chat\r\nCHIEN=ami\r\n");
  EXPECT_NE(lex.Screen().find("CHAT=chat\n#75"), std::string::npos) << lex.Screen();
}

TEST_F(FindReplaceTest, ReplacementMovesTheLineToAnotherLetterFile) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.keys.PushText("CHAT\rMATOU\rJ");
  lex.keys.PushText("C");
  lex.keys.PushText("T");   // replace
  lex.keys.PushIdle(1);
  lex.keys.PushText("N");
  FindAndReplace(lex.state);
  Done();
  EXPECT_EQ(C(), "CHIEN=ami\r\n");
  EXPECT_EQ(lex.File("LEXICONM.DAT"), "MATOU=" + kFelin + "\r\n");
}

TEST_F(FindReplaceTest, ReplacementHoldingItsSearchTextStopsAfterOneRound) {
  // Each line is replaced once, also where the new line lands in a letter
  // file scanned later.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    lex.files.AddFile(std::string("LEXICON") + letter + ".DAT", "");
  lex.files.AddFile("LEXICONA.DAT", "ABC=x\r\nAZ=y\r\n");
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\n");
  lex.keys.PushText("A\rBA\rN");
  lex.keys.PushText("*");    // every letter
  lex.keys.PushIdle(3);
  lex.keys.PushText(" ");    // the key at the end
  FindAndReplace(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICONA.DAT"), "");
  EXPECT_EQ(lex.File("LEXICONB.DAT"), "BABC=x\r\nBAZ=y\r\n");
  EXPECT_EQ(C(), "CHBAT=" + kFelin + "\r\n");
}

TEST_F(FindReplaceTest, AbortLetterAtAQuestionLeavesTheFile) {
  const std::string before = "CHAT=a\r\nCHIEN=b\r\n";
  lex.files.AddFile("LEXICONC.DAT", before);
  lex.keys.PushText("CH\rC");
  lex.keys.PushText("L");   // delete CHAT
  lex.keys.PushText("A");   // abort at CHIEN
  lex.keys.PushText(" ");   // the key after it
  FindToDeleteOrEdit(lex.state);
  Done();
  EXPECT_EQ(C(), before);
}

TEST_F(FindReplaceTest, AbortLetterDuringAnUnconfirmedRunTurnsTheQuestionsOn) {
  std::string before;
  for (int i = 0; i < 149; ++i) before += "CA=" + std::to_string(1000 + i) + "\r\n";
  before += "CAQ=x\r\n";
  lex.files.AddFile("LEXICONC.DAT", before);
  // Replacing without questions; the abort letter waiting at the mark of
  // line 100 turns them on, and the abort letter at the question about
  // line 150 ends the operation with the file as it was.
  lex.keys.PushText("Q\rR\rN");
  lex.keys.PushText("C");
  lex.keys.PushText("a");
  lex.keys.PushText("A");
  lex.keys.PushText(" ");
  FindAndReplace(lex.state);
  Done();
  EXPECT_EQ(C(), before);
  EXPECT_NE(lex.Screen().find("CAQ=x\n#108A"), std::string::npos) << lex.Screen();
}

TEST_F(FindReplaceTest, CommandFileRunsEveryCommandOverAllLetters) {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    lex.files.AddFile(std::string("LEXICON") + letter + ".DAT", "");
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.files.AddFile("LEXICONM.DAT", "MOINEAU=oiseau\r\n");
  // Two commands, the second confirmed; a third cut short is not run.
  lex.files.AddFile("CMD.TXT", "ami\r\ncompagnon\r\nN\r\noiseau\r\npasserau\r\nJ\r\nCHAT\r\n");
  lex.keys.PushText("CMD.TXT\r");
  lex.keys.PushIdle(1);
  lex.keys.PushText("T");   // replace in MOINEAU
  lex.keys.PushIdle(1);
  lex.keys.PushText(" ");   // the key at the end
  ReplaceFromCommandFile(lex.state);
  Done();
  EXPECT_EQ(C(), "CHAT=" + kFelin + "\r\nCHIEN=compagnon\r\n");
  EXPECT_EQ(lex.File("LEXICONM.DAT"), "MOINEAU=passerau\r\n");
}

// A replacement that makes the line longer than a line is read gives the
// line back cut, as the restarted scan reads it: the run ends, whatever the
// line's length. (A disk that fills after a few dozen rewrites ends a run
// that would not.)
TEST_F(FindReplaceTest, AReplacementGrowingTheLineEndsAlsoForCutLines) {
  const struct {
    int length;  // of the line; one x more, up to 255 characters
    int renames;
  } cases[] = {{255, 0}, {254, 1}, {40, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string line = "KATZE=" + std::string(c.length - 6, 'x');
    lex.files.AddFile("LEXICONK.DAT", line + "\r\n");
    lex.files.AddFile("CMD.TXT", "x\r\nxx\r\nN\r\n");
    int renames = 0;
    lex.files.SetCapacity(SIZE_MAX);
    lex.files.beforeRename = [&] {
      if (++renames == 40) lex.files.SetCapacity(0);
    };
    lex.keys.PushText("CMD.TXT\r");
    lex.keys.PushIdle(1);
    lex.keys.PushText(" ");
    ReplaceFromCommandFile(lex.state);
    EXPECT_EQ(renames, c.renames);
    const std::string expected =
        c.length == 255 ? line : "KATZE=" + std::string(std::min(c.length - 5, 249), 'x');
    EXPECT_EQ(lex.File("LEXICONK.DAT"), expected + "\r\n");
    EXPECT_EQ(lex.files.List("*.COP").size(), 0u);
  }
}

// A line whose change files it under another letter is never out of both
// files: the new line is in its file before the old one leaves.
TEST_F(FindReplaceTest, AMovedLineIsInOneOfTheFilesAtEveryRewrite) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=" + kFelin + "\r\nCHIEN=ami\r\n");
  lex.files.AddFile("LEXICONM.DAT", "MOINEAU=oiseau\r\n");
  int renames = 0;
  lex.files.beforeRename = [&] {
    ++renames;
    const std::string both = lex.File("LEXICONC.DAT") + lex.File("LEXICONM.DAT");
    EXPECT_NE(both.find("=" + kFelin), std::string::npos) << "rename " << renames;
  };
  lex.keys.PushText("CHAT\rMATOU\rN");
  lex.keys.PushText("C");
  lex.keys.PushIdle(1);
  lex.keys.PushText("N");  // no other letter
  FindAndReplace(lex.state);
  Done();
  EXPECT_EQ(renames, 2);
  EXPECT_EQ(C(), "CHIEN=ami\r\n");
  EXPECT_EQ(lex.File("LEXICONM.DAT"), "MATOU=" + kFelin + "\r\nMOINEAU=oiseau\r\n");
}

TEST_F(FindReplaceTest, MissingCommandFileIsReported) {
  lex.keys.PushText("NONE.TXT\r ");
  ReplaceFromCommandFile(lex.state);
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_NE(lex.Screen().find("NONE.TXT#48"), std::string::npos) << lex.Screen();
}

}  // namespace
}  // namespace lexedit
