/*
 * Runs the program headless from start-up to exit. Each test builds its own HeadlessLexedit,
 * adjusts files where needed, scripts the keys and only then calls Run, which must find a leaving
 * key in the script unless start-up fails. Checks on exhausted keys and reads past the end show
 * that the program took just the scripted keys.
 */
#include "lexedit/startup.h"

#include <gtest/gtest.h>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/main_menu.h"

namespace lexedit {
namespace {

using testing::HeadlessLexedit;
using testing::Msg;
using testing::TestMessageFile;

TEST(LexeditStartup, LeavesTheMenuWithStatusZero) {
  HeadlessLexedit lex;
  lex.keys.PushText("v");
  EXPECT_EQ(lex.Run(), kExitNormal);
  EXPECT_EQ(lex.Row(1),
            "LEXEDIT   g\x82rer les donn\x82" "es de m.c.   2.14   26-VIII-1997   direct");
  EXPECT_EQ(lex.Row(2), "#65");
  EXPECT_EQ(lex.Row(3), "#123V");
  EXPECT_TRUE(lex.state.abbreviations.loaded);
  ASSERT_EQ(lex.state.abbreviations.entries.size(), 2u);
  // The list does not keep the file's order: adj. comes first although fam.ilier stands before it,
  // and the dot in fam.ilier is gone from the expansion.
  EXPECT_EQ(lex.state.abbreviations.entries[0].abbreviation, "adj.");
  EXPECT_EQ(lex.state.abbreviations.entries[1].expansion, "familier");
}

TEST(LexeditStartup, EnterAndEscLeave) {
  for (unsigned char key : {13, 27}) {
    HeadlessLexedit lex;
    lex.keys.PushKey(key);
    EXPECT_EQ(lex.Run(), kExitNormal);
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.keys.ReadsPastEnd(), 0);
  }
}

TEST(LexeditStartup, MessageFileMissingGivesStatusTwo) {
  HeadlessLexedit lex;
  lex.files.Remove("LEXEDIT.HLP");
  EXPECT_EQ(lex.Run(), kExitMessageFile);
  EXPECT_FALSE(lex.state.menuShown);
}

TEST(LexeditStartup, MessageFileFoundAlongPath) {
  HeadlessLexedit lex;
  lex.files.Remove("LEXEDIT.HLP");
  lex.files.AddFile("/opt/lex/LEXEDIT.HLP", TestMessageFile());
  // The first directory holds no such file, so the search has to go on to the second.
  lex.system.pathVariable = "/nowhere;/opt/lex";
  lex.keys.PushText("V");
  EXPECT_EQ(lex.Run(), kExitNormal);
}

TEST(LexeditStartup, AbbreviationFileMissingGivesStatusOne) {
  HeadlessLexedit lex;
  lex.files.Remove("LEXICON_.DAT");
  EXPECT_EQ(lex.Run(), kExitAbbreviationFile);
  EXPECT_NE(lex.Screen().find("LEXICON_.DAT#48"), std::string::npos) << lex.Screen();
  EXPECT_EQ(lex.keys.ReadsPastEnd(), 0);
}

TEST(LexeditStartup, FaultyAbbreviationLineGivesStatusOneAfterAKey) {
  HeadlessLexedit lex;
  // The fixture's LEXICON_.DAT without a prefix is well formed, so status 1 has to come from this
  // file, which shows that the argument words became the prefix WORDS/.
  lex.files.AddFile("WORDS/LEXICON_.DAT", "fam.ilier\r\nfam=x\r\n");
  lex.keys.PushText("  ");
  EXPECT_EQ(lex.Run({"words"}), kExitAbbreviationFile);
  // Fault 11, then fault 4, each waiting for a key.
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_EQ(lex.keys.ReadsPastEnd(), 0);
  EXPECT_NE(lex.Screen().find(" *** #131[fam=x]"), std::string::npos) << lex.Screen();
  EXPECT_FALSE(lex.state.abbreviations.loaded);
  EXPECT_TRUE(lex.state.abbreviations.entries.empty());
}

TEST(LexeditStartup, NoAbbreviationsWithK) {
  HeadlessLexedit lex;
  // With the file gone, a normal exit shows that /k kept the load from being tried; otherwise
  // status 1 would follow.
  lex.files.Remove("LEXICON_.DAT");
  lex.keys.PushText("AV");  // A reports that abbreviations are off
  lex.keys.PushText(" ");
  lex.keys.PushText("V");
  EXPECT_EQ(lex.Run({"/k"}), kExitNormal);
  EXPECT_FALSE(lex.state.abbreviations.loaded);
}

TEST(LexeditStartup, IncompleteKeyLettersKeepTheDefaultsAndSkipTheAbbreviations) {
  HeadlessLexedit lex;
  lex.files.AddFile("LEXEDIT.HLP", TestMessageFile("ONHVQ"));
  // Removed to show that the load is skipped when five key letters arrive instead of fifteen. The
  // yes letter then stays J and does not become the O that starts the short text.
  lex.files.Remove("LEXICON_.DAT");
  lex.keys.PushKey(27);
  EXPECT_EQ(lex.Run(), kExitNormal);
  EXPECT_EQ(lex.console.yesLetter, 'J');
  EXPECT_FALSE(lex.state.abbreviations.loaded);
}

TEST(LexeditStartup, KeyLettersFromTheMessageFile) {
  HeadlessLexedit lex;
  lex.files.AddFile("LEXEDIT.HLP", TestMessageFile("ONHVQAANSFEMRTX"));
  // The fifth key letter is Q here, so q leaves.
  lex.keys.PushText("vq");  // V is no menu letter here: a beep
  EXPECT_EQ(lex.Run({"/b"}), kExitNormal);
  EXPECT_EQ(lex.console.yesLetter, 'O');
  EXPECT_EQ(lex.screen.BellCount(), 1);
  EXPECT_EQ(lex.Row(1).substr(lex.Row(1).size() - 7), "   bios");
}

TEST(LexeditMenu, SoundFlipsAndHelpAndOptions) {
  HeadlessLexedit lex;
  lex.keys.PushText("I");        // sound off: no beep
  lex.keys.PushExtended(0x3B);   // F1: help
  lex.keys.PushText(" ");
  lex.keys.PushText("O2x");      // mode 2, x beeps silently
  lex.keys.PushKey(27);
  lex.keys.PushText("I");        // sound on again: a beep
  lex.keys.PushText("V");
  EXPECT_EQ(lex.Run(), kExitNormal);
  EXPECT_EQ(lex.state.keyMode, '2');
  EXPECT_TRUE(lex.console.sound);
  // One bell in all, from the last I: a second would mean that the x was heard while the sound was
  // off.
  EXPECT_EQ(lex.screen.BellCount(), 1);
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST(LexeditMenu, HelpEndedByTheAbortLetterAtAPageWait) {
  HeadlessLexedit lex;
  std::string messages = TestMessageFile();
  messages += Msg(79, "PAGE ONE\r\n\xF8PAGE TWO\r\n");
  lex.files.AddFile("LEXEDIT.HLP", messages);
  // After the abort ShowHelp has to skip its closing pause, which would otherwise take the V meant
  // for the menu.
  lex.keys.PushText("Ha");  // the abort letter at the page wait
  lex.keys.PushText("V");
  EXPECT_EQ(lex.Run(), kExitNormal);
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST(LexeditMenu, LeavingClosesTheExtractFile) {
  HeadlessLexedit lex;
  lex.keys.PushText("Pnew\r");
  lex.keys.PushText("V");
  EXPECT_EQ(lex.Run(), kExitNormal);
  EXPECT_FALSE(lex.state.extract.IsOpen());
  // Empty content instead of the fixture's missing marker: the typed name became NEW.TXT, and the
  // file exists without a line in it.
  EXPECT_EQ(lex.File("NEW.TXT"), "");
  EXPECT_NE(lex.Screen().find("#51"), std::string::npos) << lex.Screen();
}

}  // namespace
}  // namespace lexedit
