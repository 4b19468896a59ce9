#include "lexedit/merge.h"

#include <gtest/gtest.h>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/screen_transcript.h"

namespace lexedit {
namespace {

// Key letters of the test message file: 9 S abandon the file, 14 F finish
// it, 15 P send the other line to the extract file.
class MergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lex.Prepare();
    pastEnd_ = lex.keys.ReadsPastEnd();
  }

  // A refusal's four-second pause runs out without a key.
  void PauseRunsOut() { lex.keys.PushIdle(5); }
  void Done() {
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.keys.ReadsPastEnd(), pastEnd_);
  }

  testing::HeadlessLexedit lex;
  int pastEnd_ = 0;
};

TEST_F(MergeTest, DifferencesAreDecidedInOrder) {
  lex.files.AddFile("LEXICONA.DAT", "A=1\r\nAC=3\r\n");
  lex.files.AddFile("OTHER/LEXICONA.DAT", "A=1\r\nAB=2\r\nAC=3\r\n");
  testing::ScreenTranscript transcript(lex);
  lex.keys.PushText("other\rA");
  lex.keys.PushText("A");  // the own line AC=3 sorts after AB=2: refused
  PauseRunsOut();
  lex.keys.PushText("E");  // AB=2 is taken
  lex.keys.PushText("N");  // no other file
  MergeDirectory(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICONA.DAT"), "A=1\r\nAB=2\r\nAC=3\r\n");
  EXPECT_EQ(lex.files.List("LEXICONA.*.COP").size(), 0u);
  const std::string separator(49, '\xC4');
  // The screen at the difference, with the refusal at its foot.
  const std::string screen = transcript.LastWith("#87");
  EXPECT_EQ(screen,
            separator + " #43\n"
            "    1: A=1\n" +
            separator + " #44\n"
            "    1: A=1\n"
            "    2> AC=3\n" +
            separator + " #45\n"
            "    2> AB=2\n" +
            separator + " #46\n"
            "#113\n"
            "#87\n") << screen;
}

TEST_F(MergeTest, ExhaustedSidesFinishAndAbandon) {
  lex.files.AddFile("LEXICONB.DAT", "BA=1\r\nBB=2\r\nBC=3\r\n");
  lex.files.AddFile("OTHER/LEXICONB.DAT", "BA=1\r\n");
  lex.files.AddFile("LEXICONC.DAT", "CA=1\r\n");
  lex.files.AddFile("OTHER/LEXICONC.DAT", "CA=1\r\nCB=2\r\n=3\r\n");
  lex.files.AddFile("LEXICOND.DAT", "DA=1\r\n");
  lex.files.AddFile("OTHER/LEXICOND.DAT", "DB=1\r\n");
  lex.keys.PushText("OTHER\rB");
  lex.keys.PushText("A");      // BB=2 against the exhausted other file
  lex.keys.PushText("F");      // finish: BC=3 taken with the rest
  lex.keys.PushText("J");      // another file
  lex.keys.PushText("C");
  lex.keys.PushText("EE");     // CB=2 and CB=3, the compact line in full
  lex.keys.PushText("J");
  lex.keys.PushText("D");
  lex.keys.PushText("S");      // abandon: the own file stays
  lex.keys.PushText(" ");      // the key after it
  MergeDirectory(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICONB.DAT"), "BA=1\r\nBB=2\r\nBC=3\r\n");
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CA=1\r\nCB=2\r\n=3\r\n");
  EXPECT_EQ(lex.File("LEXICOND.DAT"), "DA=1\r\n");
  EXPECT_EQ(lex.files.List("LEXICOND.*.COP").size(), 0u);
}

TEST_F(MergeTest, EditAndExtract) {
  lex.files.AddFile("LEXICONC.DAT", "CHIEN=a\r\n");
  lex.files.AddFile("OTHER/LEXICONC.DAT", "CHAT=b\r\nCHIEN=c\r\n");
  lex.keys.PushText("OTHER\rC");
  lex.keys.PushText("P");               // no extract file yet: open one?
  lex.keys.PushText("J");
  lex.keys.PushText("OUT\r");           // its name
  lex.keys.PushIdle(3);                 // the pause after opening runs out
  lex.keys.PushText("P");               // CHAT=b to the extract file
  lex.keys.PushText("M");               // edit the other line, CHIEN=c
  lex.keys.PushText("DOG=chien\r");     // refused: not a C line
  lex.keys.PushText("CHIEN=ami\r");
  lex.keys.PushText("A");               // CHIEN=a taken: the own side is done
  lex.keys.PushText("E");               // CHIEN=ami taken
  lex.keys.PushText("N");
  MergeDirectory(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHIEN=a\r\n=ami\r\n");
  EXPECT_EQ(lex.File("OUT.TXT"), "CHAT=b\r\n");
}

TEST_F(MergeTest, AbbreviationFileRefusesExtractAndEdit) {
  lex.files.AddFile("LEXICON_.DAT", "fam.ilier\r\n");
  lex.files.AddFile("OTHER/LEXICON_.DAT", "adj.=adjectif\r\nqqn.=quelqu'un\r\n");
  testing::ScreenTranscript transcript(lex);
  lex.keys.PushText("OTHER\r@");
  lex.keys.PushText("P");   // refused with message 85
  lex.keys.PushText("NM");  // refused: no entry line fits an abbreviation file
  lex.keys.PushText("E");   // adj.=adjectif
  lex.keys.PushText("A");   // fam.ilier
  lex.keys.PushText("E");   // qqn.=quelqu'un
  lex.keys.PushText("N");
  MergeDirectory(lex.state);
  Done();
  EXPECT_EQ(lex.File("LEXICON_.DAT"), "adj.=adjectif\r\nfam.ilier\r\nqqn.=quelqu'un\r\n");
  EXPECT_EQ(lex.Row(24), "#116N");
  EXPECT_NE(transcript.LastWith("#85").find("#113\n#85\n"), std::string::npos);
}

}  // namespace
}  // namespace lexedit
