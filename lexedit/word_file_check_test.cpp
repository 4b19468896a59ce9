#include "lexedit/word_file_check.h"

#include <gtest/gtest.h>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/screen_transcript.h"

namespace lexedit {
namespace {

class WordFileCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }

  // A check of letter B with a report file, or without one in or out of
  // the correction mode; the screen at its end.
  std::string CheckB(bool report, bool correction, std::string_view extraKeys = {}) {
    testing::ScreenTranscript transcript(lex);
    // J answers yes and N no: with a report the file name follows the first answer, without one
    // the second answer settles the correction mode.
    lex.keys.PushText(report ? "JREPORT\r" : (correction ? "NJ" : "NN"));
    lex.keys.PushText("B");
    lex.keys.PushIdle(1);    // no key waiting at line 1
    lex.keys.PushText(std::string(extraKeys));
    lex.keys.PushText(" ");  // the key at the end
    CheckWordFiles(lex.state);
    // Keys left over would mean that the check asked fewer questions or paused less often than the
    // script expects.
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.files.List("LEXICONB.*.COP").size(), 0u);
    return transcript.Screens().back();
  }

  testing::HeadlessLexedit lex;
};

TEST_F(WordFileCheckTest, ReportsEveryKindOfFaultyLine) {
  lex.files.AddFile("LEXICONB.DAT", "BA=x\r\n\r\nBB\r\nBC =y\r\nBE=z\r\nBD=w\r\nBD=w\r\n");
  const std::string screen = CheckB(/*report=*/true, false);
  const std::string expected =
      "LEXICONB \r\n"
      "2#34\r\n"
      "3#61\r\n-> BB\r\n"
      "4#62\r\n-> BC =y\r\n"
      "6#63\r\n-> BD=w\r\n"
      "\r\n";
  EXPECT_EQ(lex.File("REPORT.TXT"), expected);
  EXPECT_NE(screen.find("#68\nLEXICONB\n2#34\n3#61\n-> BB\n4#62\n-> BC =y\n6#63\n-> BD=w\n"),
            std::string::npos) << screen;
}

TEST_F(WordFileCheckTest, CorrectionPutsEntriesOutOfOrderBack) {
  lex.files.AddFile("LEXICONB.DAT", "BB=x\r\nBA=y\r\n");
  const std::string screen = CheckB(false, /*correction=*/true);
  EXPECT_EQ(lex.File("LEXICONB.DAT"), "BA=y\r\nBB=x\r\n");
  // Reported once: the second scan finds the file in order.
  EXPECT_NE(screen.find("2#63\n-> BA=y\n#99\n#75\nBA=y\nBB=x\n#81\n#76\nLEXICONB\n"),
            std::string::npos) << screen;
}

// The empty line is there because a rewrite would drop it; without the correction mode no copy is
// even begun.
TEST_F(WordFileCheckTest, WithoutCorrectionTheFileStays) {
  const std::string before = "BB=x\r\nBA=y\r\n\r\n";
  lex.files.AddFile("LEXICONB.DAT", before);
  CheckB(false, false);
  EXPECT_EQ(lex.File("LEXICONB.DAT"), before);
}

TEST_F(WordFileCheckTest, AbbreviationsPossibleOrUnknownAreReportedButNotWritten) {
  // fam. = familier is listed in the fixture's abbreviation file.
  const std::string before = "BA=tr\x8As familier\r\nBB=animal zz.\r\nBC=fam.Chat\r\n";
  lex.files.AddFile("LEXICONB.DAT", before);
  CheckB(/*report=*/true, false);
  EXPECT_EQ(lex.File("LEXICONB.DAT"), before);
  EXPECT_EQ(lex.File("REPORT.TXT"),
            "LEXICONB \r\n"
            "1#64 BA=tr\x8As fam.\r\n"
            "2#33 BB=animal zz.\r\n"
            "3#32 BC=fam.Chat\r\n"
            "\r\n");
  // Without a report file each one pauses; the abort letter ends the check.
  const std::string screen = CheckB(false, false, " A");
  EXPECT_NE(screen.find("#59BA=tr\x8As fam.\n#102\n#56[zz.]\n#102\n"), std::string::npos)
      << screen;
}

TEST_F(WordFileCheckTest, MissingLetterFileAndMarks) {
  std::string lines;
  // The definitions run from 1000 to 1200, all four digits long, so their text order is their
  // number order and no fault breaks up the row of marks.
  for (int i = 0; i < 201; ++i) lines += "XA=" + std::to_string(1000 + i) + "\r\n";
  lex.files.AddFile("LEXICONX.DAT", lines);
  lex.files.AddFile("LEXICONY.DAT", "YA=x\r\n");
  testing::ScreenTranscript transcript(lex);
  lex.keys.PushText("NN*");
  lex.keys.PushText(" ");
  CheckWordFiles(lex.state);
  const std::string screen = transcript.Screens().back();
  EXPECT_NE(screen.find("LEXICONW #48\nLEXICONX ..\nLEXICONY\nLEXICONZ #48\n"), std::string::npos)
      << screen;
}

TEST_F(WordFileCheckTest, CountShowsEveryFileInTwoColumns) {
  lex.files.AddFile("LEXICONA.DAT", "AB=x\r\n=y\r\n\r\nAC\r\n");
  lex.files.AddFile("LEXICONN.DAT", "NA=x\r\n");
  testing::ScreenTranscript transcript(lex);
  lex.keys.PushIdle(2);   // the two faults' waits run out
  lex.keys.PushText(" ");
  CountEntries(lex.state);
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_EQ(lex.Row(1), "LEXICON_     2#41#28     2");
  EXPECT_EQ(lex.Row(2), "");
  EXPECT_EQ(lex.Row(3).substr(0, 27), "LEXICONA     4#41#28     4 ");
  EXPECT_EQ(lex.Row(3).substr(40), "LEXICONN     1#41#28     5");
  EXPECT_EQ(lex.Row(24), " *** 4#61");
  EXPECT_NE(transcript.LastWith(" *** 3#34").find(" *** 3#34"), std::string::npos);
}

// Without '@' nothing is written on row 1, and A sets row 3 by itself.
TEST_F(WordFileCheckTest, CountWithoutAbbreviationsStartsAtRowThree) {
  lex.state.abbreviationsOff = true;
  lex.keys.PushText(" ");
  CountEntries(lex.state);
  EXPECT_EQ(lex.Row(1), "");
  EXPECT_EQ(lex.Row(3).substr(0, 9), "LEXICONA ");
}

}  // namespace
}  // namespace lexedit
