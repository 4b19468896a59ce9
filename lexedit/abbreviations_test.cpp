/*
 * Tests the abbreviation list from its line parser up to the menu commands. The first tests call
 * the parser and the insertion directly; the others run on a headless lexedit with a small
 * abbreviation file, feed it keys in advance and compare the screen, the file and the list
 * afterwards. Messages appear on that screen as "#number", with the parameter in brackets where
 * one is shown. Exhausted() proves that a command read exactly the keys it was given, so a pause
 * more or less makes a test fail.
 */
#include "lexedit/abbreviations.h"

#include <gtest/gtest.h>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/main_menu.h"

namespace lexedit {
namespace {

// Covers both forms of a line: in "fam.ilier" the part before the dot also begins the expansion,
// while "fam.=familier" spells the expansion out. The long cases sit on the limit: 19 letters and
// the dot pass, 20 letters and the dot do not.
TEST(AbbreviationLine, Parse) {
  struct Case {
    const char* line;
    AbbreviationFault fault;
    const char* abbreviation;
    const char* expansion;
  } cases[] = {
      {"fam.ilier", kAbbreviationOk, "fam.", "familier"},
      {"fam.=familier", kAbbreviationOk, "fam.", "familier"},
      {"f.=x", kAbbreviationOk, "f.", "x"},
      {"qqn.=quelqu'un", kAbbreviationOk, "qqn.", "quelqu'un"},
      {".=x", kNoDotBeforeEquals, "", ""},
      {"fam=x", kNoDotBeforeEquals, "", ""},
      {"fam.", kNoValidAbbreviation, "", ""},
      {".fam", kNoValidAbbreviation, "", ""},
      {"familier", kNoValidAbbreviation, "", ""},
      {"", kEmptyAbbreviationLine, "", ""},
      {"abcdefghijklmnopqrst.=x", kAbbreviationTooLong, "", ""},
      {"abcdefghijklmnopqrs.=x", kAbbreviationOk, "abcdefghijklmnopqrs.", "x"},
      {"a.=12345678901234567890123456789012345678901", kExpansionTooLong, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Abbreviation a;
    EXPECT_EQ(ParseAbbreviationLine(c.line, a), c.fault);
    // For a refused line only the fault is checked, not what the parser left in the abbreviation.
    if (c.fault != kAbbreviationOk) continue;
    EXPECT_EQ(a.abbreviation, c.abbreviation);
    EXPECT_EQ(a.expansion, c.expansion);
  }
}

// Byte 0x82 is é in code page 437 and folds to E, so "ét." belongs between "b." and "ex.".
TEST(AbbreviationList, KeptInFoldedOrderWithoutDuplicates) {
  AbbreviationList list;
  for (const char* a : {"fam.", "adj.", "v.", "b.", "\x82t.", "ex."})
    EXPECT_EQ(InsertAbbreviation(list, {a, "x"}), kAbbreviationOk);
  std::string order;
  for (const Abbreviation& a : list.entries) order += a.abbreviation + " ";
  EXPECT_EQ(order, "adj. b. \x82t. ex. fam. v. ");
  // Duplicates are recognised by the folded form: "FAM." collides with "fam.", and "ÉT." (0x90)
  // with "ét.".
  EXPECT_EQ(InsertAbbreviation(list, {"FAM.", "y"}), kAbbreviationKnown);
  EXPECT_EQ(InsertAbbreviation(list, {"\x90T.", "y"}), kAbbreviationKnown);
  EXPECT_EQ(list.entries.size(), 6u);
}

// Starts each test with three listed abbreviations, "fam." being stored in the compact form.
class AbbreviationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file has to exist before Prepare, as the tests below use the list without loading it
    // themselves.
    lex.files.AddFile("LEXICON_.DAT", "adj.=adjectif\r\nfam.ilier\r\nv.=verbe\r\n");
    lex.Prepare();
  }
  std::string Screen() const { return lex.Screen(); }
  testing::HeadlessLexedit lex;
};

// Rows pair a text with the three result flags and the exact screen output. In "fam. xyz. v." the
// known "v." comes after the unknown one, so the row also shows that a later hit does not restore
// allKnown.
TEST_F(AbbreviationsTest, Check) {
  struct Case {
    const char* text;
    bool uses, allKnown, capitalAfter;
    const char* shown;
  } cases[] = {
      {"animal fam.", true, true, false, ""},
      {"animal Fam.", true, false, false, "#56[Fam.]\n"},
      {"fam.Chat", true, true, true, "#57[fam.]\n-> fam.Chat\n"},
      {"fam. xyz. v.", true, false, false, "#56[xyz.]\n"},
      {"sans abr\x82viation", false, false, false, ""},
      {"fin de phrase. 3.", true, false, false, "#56[phrase.]\n"},
      {".fam. xyz.", false, false, false, ""},  // a text starting with "." is not examined
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Wipes the messages of the previous row, since the screen is compared as a whole.
    lex.screen.ClearScreen();
    const AbbreviationCheck check = CheckAbbreviations(lex.state, c.text);
    EXPECT_EQ(check.usesAbbreviations, c.uses);
    EXPECT_EQ(check.allKnown, c.allKnown);
    EXPECT_EQ(check.capitalAfter, c.capitalAfter);
    EXPECT_EQ(Screen(), c.shown);
  }
}

TEST_F(AbbreviationsTest, OfferReplacesWordsAndAsksAboutLongerOnes) {
  std::string text = "tr\x8As familier";
  // An exact match takes no key, although asking is switched on.
  EXPECT_TRUE(OfferAbbreviations(lex.state, text, true, true));
  EXPECT_EQ(text, "tr\x8As fam.");
  EXPECT_EQ(Screen(), "#59tr\x8As fam.\n");

  lex.screen.ClearScreen();
  text = "familiers verbes";
  // J accepts "fam.s" for the first word and N declines "v.s" for the second, so only the first
  // word changes.
  lex.keys.PushText("JN");
  EXPECT_TRUE(OfferAbbreviations(lex.state, text, true, false));
  EXPECT_EQ(text, "fam.s verbes");
  EXPECT_NE(Screen().find("\"fam.s\"#58[familiers]"), std::string::npos) << Screen();
  EXPECT_NE(Screen().find("\"v.s\"#58[verbes]"), std::string::npos) << Screen();

  text = "familiarit\x82 Familier";  // too long a rest; case counts
  EXPECT_FALSE(OfferAbbreviations(lex.state, text, false, false));
  text = "adjectifs";
  // With `ask` off, a candidate one letter longer is replaced without any key being read.
  EXPECT_TRUE(OfferAbbreviations(lex.state, text, false, false));
  EXPECT_EQ(text, "adj.s");
  EXPECT_TRUE(lex.keys.Exhausted());
}

TEST_F(AbbreviationsTest, AddWritesTheFileInOrder) {
  // The two typed lines are the abbreviation without its dot and the expansion; the final blank
  // answers the pause after the file update.
  lex.keys.PushText("qqn\rquelqu'un\r ");
  RunMenuCommand(lex.state, 'N');
  lex.keys.PushText("b\rbas\r ");
  RunMenuCommand(lex.state, 'N');
  // "bas" begins with "b" and is stored compactly as "b.as"; "quelqu'un" does not begin with "qqn"
  // and needs the "=" form. Both land in folded order, not at the end.
  EXPECT_EQ(lex.File("LEXICON_.DAT"),
            "adj.=adjectif\r\nb.as\r\nfam.ilier\r\nqqn.=quelqu'un\r\nv.=verbe\r\n");
  // No copy file may be left over from the rewriting.
  EXPECT_EQ(lex.files.List("LEXICON_.*.COP").size(), 0u);
  EXPECT_EQ(lex.state.abbreviations.entries.size(), 5u);
  EXPECT_TRUE(lex.keys.Exhausted());
}

// The message numbers are 127 plus the fault. "adverbe" does not share the initial of "v", "fam"
// is already listed, an empty abbreviation and an empty expansion give the same fault, and 20
// letters leave no room for the dot.
TEST_F(AbbreviationsTest, AddRefusals) {
  const std::string before = lex.File("LEXICON_.DAT");
  struct Case {
    const char* keys;
    const char* fault;
  } cases[] = {
      {"v\radverbe\r ", "#136"},
      {"fam\rfamille\r ", "#133"},
      {"\r ", "#132"},
      {"x\r\r ", "#132"},
      {"abcdefghijklmnopqrst\r ", "#130"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    lex.keys.PushText(c.keys);
    RunMenuCommand(lex.state, 'N');
    EXPECT_NE(Screen().find(c.fault), std::string::npos) << Screen();
    EXPECT_TRUE(lex.keys.Exhausted());
  }
  EXPECT_EQ(lex.File("LEXICON_.DAT"), before);
  EXPECT_EQ(lex.state.abbreviations.entries.size(), 3u);
}

TEST_F(AbbreviationsTest, AddedToTheListEvenWhenTheFileCannotBeCopied) {
  // The disk is exactly full, so there is no room for the copy that the rewriting needs.
  lex.files.SetCapacity(lex.files.UsedBytes());
  lex.keys.PushText("b\rbas\r  ");
  RunMenuCommand(lex.state, 'N');
  EXPECT_EQ(lex.File("LEXICON_.DAT"), "adj.=adjectif\r\nfam.ilier\r\nv.=verbe\r\n");
  // The list grows to four entries while the file keeps its three lines.
  EXPECT_EQ(lex.state.abbreviations.entries.size(), 4u);
}

TEST_F(AbbreviationsTest, ListingPausesEvery22Lines) {
  std::string file;
  // Makes "fa0.x", "fb1.x" and so on; the letter starts again at "a" after 26 lines and the number
  // keeps the names distinct. All begin with "f", so one letter lists all 30.
  for (int i = 0; i < 30; ++i) file += "f" + std::string(1, static_cast<char>('a' + i % 26)) +
                                       std::to_string(i) + ".x\r\n";
  lex.files.AddFile("LEXICON_.DAT", file);
  ASSERT_TRUE(LoadAbbreviationList(lex.state));
  lex.keys.PushText("f");   // the letter
  lex.keys.PushText(" ");   // after 22 lines
  lex.keys.PushText(" ");   // after message 80
  RunMenuCommand(lex.state, 'A');
  EXPECT_TRUE(lex.keys.Exhausted());
  // The second page: the last 8 of the 30, then the end of the list.
  EXPECT_EQ(lex.Row(8), "fz25.                - fz25x");
  EXPECT_EQ(lex.Row(9), "#80");
  // The abort letter at the pause ends the listing.
  lex.keys.PushText("FA");
  RunMenuCommand(lex.state, 'A');
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_EQ(Screen().find("#80"), std::string::npos);
}

TEST_F(AbbreviationsTest, SwitchedOffWithK) {
  lex.state.abbreviations.loaded = false;
  lex.state.abbreviationsOff = true;
  // The single blank answers the wait after the fault message of the menu command. The two direct
  // calls below return without a message and read no key.
  lex.keys.PushText(" ");
  RunMenuCommand(lex.state, 'N');
  EXPECT_NE(Screen().find(" *** #137[]"), std::string::npos) << Screen();
  std::string text = "familier";
  EXPECT_FALSE(OfferAbbreviations(lex.state, text, false, false));
  EXPECT_FALSE(CheckAbbreviations(lex.state, "xyz.").usesAbbreviations);
  EXPECT_TRUE(lex.keys.Exhausted());
}

}  // namespace
}  // namespace lexedit
