/*
 * Runs word look-up, typing in and import on a headless lexedit. Letter files are added and keys
 * queued first, then the look-up or menu command runs, so the queued keys must follow the order of
 * the questions. Afterwards the tests compare the screen or the letter files with exact text;
 * messages appear on that screen as # and their number. Keys left over at the end mean that fewer
 * questions were asked than expected.
 */
#include "lexedit/entry_input.h"

#include <gtest/gtest.h>

#include "lexedit/extract_file.h"
#include "lexedit/lexedit_fixture.h"
#include "lexedit/main_menu.h"

namespace lexedit {
namespace {

class EntryInputTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }
  bool Shown(std::string_view text) const { return lex.Screen().find(text) != std::string::npos; }
  // Googletest builds a new fixture for each test, so files, keys and screen carry over only
  // between steps of one test.
  testing::HeadlessLexedit lex;
};

TEST_F(EntryInputTest, LookUpShowsTheEntriesOfAWord) {
  // The key with \x8B matches because it folds to I. MAISON only starts with the word and is not
  // shown.
  lex.files.AddFile("LEXICONM.DAT", "MAI=w\r\nMAIS=x\r\nMAISON=y\r\nMA\x8BS=z\r\nMAIT=t\r\n");
  LookUpWord(lex.state, "MAIS");
  EXPECT_EQ(lex.Screen(), "MAIS=x\nMA\x8BS=z\n#88\n");
}

TEST_F(EntryInputTest, LookUpCutsKeysAndExpandsUmlauts) {
  // \x99l expands to OEL, and OEL-FARBE is cut at the hyphen to OEL. OELE stays a different key.
  lex.files.AddFile("LEXICONO.DAT", "OEL=a\r\n\x99l=b\r\nOEL-FARBE=c\r\nOELE=d\r\n");
  LookUpWord(lex.state, "OEL");
  EXPECT_EQ(lex.Screen(), "OEL=a\n\x99l=b\nOEL-FARBE=c\n#88\n");
}

TEST_F(EntryInputTest, LookUpNotFound) {
  struct Case {
    const char* file;
    const char* word;
  } cases[] = {
      {"", "CHAT"},
      {"CHAS=x\r\n\r\nCHAT=y\r\n", "CHAT"},  // an empty line ends the search
      {"CAB=x\r\nCZ=y\r\nCHAT=z\r\n", "CHAT"},  // CZ has passed CHAT
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The whole screen is compared, so output of the previous case has to go first.
    lex.screen.ClearScreen();
    lex.files.AddFile("LEXICONC.DAT", c.file);
    LookUpWord(lex.state, c.word);
    EXPECT_EQ(lex.Screen(), "   CHAT (4)#48\n");
  }
  lex.screen.ClearScreen();
  // No file for X exists here, so message 48 follows the file name instead of the word and its
  // length.
  LookUpWord(lex.state, "XYZ");
  EXPECT_EQ(lex.Screen(), "LEXICONX.DAT#48\n");
}

TEST_F(EntryInputTest, TypedEntryIsStoredBothWaysAndExtracted) {
  lex.files.AddFile("OUT.TXT", "OLD=x\r\n");
  lex.keys.PushText("out\rJ");  // P: append to the existing extract file
  RunMenuCommand(lex.state, 'P');
  ASSERT_TRUE(lex.state.extract.IsOpen());
  lex.keys.PushText("chat\rJf\x82lin\r");
  lex.keys.PushText("\x99l\rN");  // looked up as OEL, not added
  // An empty word ends the type-in.
  lex.keys.PushText("\r");
  RunMenuCommand(lex.state, 'S');
  EXPECT_EQ(lex.File("LEXICONF.DAT"), "f\x82lin=CHAT\r\n");
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHAT=f\x82lin\r\n");
  EXPECT_TRUE(Shown("#117\x99l\nLEXICONO.DAT#48")) << lex.Screen();
  CloseExtractFile(lex.state);
  // The extract gets the entry once, under its word; the mirrored line goes only to the letter
  // file of F.
  EXPECT_EQ(lex.File("OUT.TXT"), "OLD=x\r\nCHAT=f\x82lin\r\n");
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, TypedWordsAreFoldedAndChecked) {
  // The literal is split because \xe1e would be read as a single hex escape. The word becomes
  // GRUESSE (\x81 to UE, \xe1 to SS), while the definition keeps its spelling.
  lex.keys.PushText("gr\x81\xe1" "e\rJGru\xe1\r");
  lex.keys.PushText("pomme de terre\r");
  lex.keys.PushText("\r");
  RunMenuCommand(lex.state, 'S');
  EXPECT_EQ(lex.File("LEXICONG.DAT"), "GRUESSE=Gru\xe1\r\nGru\xe1=GRUESSE\r\n");
  EXPECT_TRUE(Shown("#91")) << lex.Screen();
}

TEST_F(EntryInputTest, ClueAskedAgainUntilItIsADefinition) {
  // 1er does not start with a letter and the second clue holds an equals sign, so only the third
  // is stored.
  lex.keys.PushText("CHAT\rJ1er\rf\x82lin=x\rf\x82lin\r\r");
  RunMenuCommand(lex.state, 'S');
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHAT=f\x82lin\r\n");
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, AbortLetterEndsTheTypeIn) {
  // No empty word follows the A: it ends the whole type-in, not just this entry.
  lex.keys.PushText("CHAT\rA");
  RunMenuCommand(lex.state, 'S');
  EXPECT_FALSE(lex.files.Exists("LEXICONC.DAT"));
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, AbbreviationsOfferedAndUnknownOnesStopTheEntry) {
  // "familier" becomes "fam."; "xyz." is unknown: N adds it, then the
  // entry is checked again and stored after the question about abbreviations.
  lex.keys.PushText("CHAT\rJanimal familier xyz.\r");
  lex.keys.PushText("N");                  // message 122: add an abbreviation
  lex.keys.PushText("xyz\rxyzzy\r ");     // N's questions and its key wait
  lex.keys.PushText("J");                  // message 126: store it
  lex.keys.PushText("\r");
  RunMenuCommand(lex.state, 'S');
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHAT=animal fam. xyz.\r\n");
  EXPECT_EQ(lex.File("LEXICONA.DAT"), "animal fam. xyz.=CHAT\r\n");
  // The typed pair xyz and xyzzy is stored as one word with a dot where the short form ends.
  EXPECT_EQ(lex.File("LEXICON_.DAT"), "fam.ilier\r\nadj.=adjectif\r\nxyz.zy\r\n");
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, SkipLetterAtUnknownAbbreviation) {
  lex.keys.PushText("CHAT\rJbon xyz.\rqS\r");  // q is no answer there
  RunMenuCommand(lex.state, 'S');
  EXPECT_FALSE(lex.files.Exists("LEXICONC.DAT"));
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, ImportWithReportFile) {
  // Five of the ten lines go to the report. The second RAT line is trimmed, folded and stored, and
  // the final duplicate is neither stored again nor reported.
  lex.files.AddFile("IN.TXT",
                    "chat=f\x82lin\r\n"
                    "2CV=voiture\r\n"
                    "f\x82lin\r\n"
                    "chien=\r\n"
                    "LOUP=1er\r\n"
                    "RAT=bon xyz.\r\n"
                    "  rat  =  rongeur \r\n" +
                        std::string("BIG=") + std::string(100000, 'x') + "\n" +
                        std::string("NUL=a\0b", 7) + "\r\n"
                    "chat=f\x82lin");  // a duplicate, and no final line end
  lex.keys.PushText("in\rJrep\r");
  lex.keys.PushText(" ");  // the key wait at the end
  RunMenuCommand(lex.state, 'R');
  EXPECT_EQ(lex.File("REP.TXT"),
            "2CV=voiture\r\n=f\x82lin\r\nCHIEN=\r\nLOUP=1er\r\nRAT=bon xyz.\r\n");
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHAT=f\x82lin\r\n");
  EXPECT_EQ(lex.File("LEXICONF.DAT"), "f\x82lin=CHAT\r\n");
  EXPECT_EQ(lex.File("LEXICONR.DAT"), "RAT=rongeur\r\nrongeur=RAT\r\n");
  const std::string big = lex.File("LEXICONB.DAT");
  // The stored line is cut to 255 characters: four for BIG= and 251 of the definition.
  EXPECT_EQ(big, "BIG=" + std::string(251, 'x') + "\r\n");
  // The explicit length 9 keeps the zero byte in the expected text; a plain literal would end at
  // it.
  EXPECT_EQ(lex.File("LEXICONN.DAT"), std::string("NUL=a\0b\r\n", 9));
  EXPECT_TRUE(lex.keys.Exhausted());
  // Together with Exhausted this shows that the import asked for exactly the queued keys.
  EXPECT_EQ(lex.keys.ReadsPastEnd(), 0);
}

TEST_F(EntryInputTest, ImportWithoutReportAsksAndTheAbortLetterEnds) {
  // Without a report file each entry is put to the user. Entries stored before the abort stay.
  lex.files.AddFile("IN.TXT", "chat=f\x82lin\r\nrat=rongeur\r\nloup=canid\x82\r\n");
  lex.keys.PushText("in\rN");
  lex.keys.PushText("JJ");   // chat: add, take the clue
  lex.keys.PushText("JNsouris\r");  // rat: add, own clue
  lex.keys.PushText("A");    // loup: abort at message 119
  RunMenuCommand(lex.state, 'R');
  EXPECT_EQ(lex.File("LEXICONC.DAT"), "CHAT=f\x82lin\r\n");
  EXPECT_EQ(lex.File("LEXICONR.DAT"), "RAT=souris\r\n");
  EXPECT_FALSE(lex.files.Exists("LEXICONL.DAT"));
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(EntryInputTest, ImportFileMissingOrReportRefused) {
  lex.keys.PushText("nothere\r ");
  RunMenuCommand(lex.state, 'R');
  EXPECT_TRUE(Shown("NOTHERE.TXT#48") || Shown("nothere.TXT#48")) << lex.Screen();
  lex.files.AddFile("IN.TXT", "chat=f\x82lin\r\n");
  lex.files.AddFile("REP.TXT", "keep\r\n");
  // The last N refuses to overwrite REP.TXT, which ends the import before any entry is stored.
  lex.keys.PushText("in\rJrep\rN");
  RunMenuCommand(lex.state, 'R');
  EXPECT_EQ(lex.File("REP.TXT"), "keep\r\n");
  EXPECT_FALSE(Shown("#50")) << lex.Screen();
  EXPECT_FALSE(lex.files.Exists("LEXICONC.DAT"));
  EXPECT_TRUE(lex.keys.Exhausted());
}

}  // namespace
}  // namespace lexedit
