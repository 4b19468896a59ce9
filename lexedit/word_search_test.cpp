/*
 * Plays the word and clue searches on a headless editor and checks the text they leave on its
 * screen. A test first puts letter files into the fixture, then queues the keys in advance, since
 * a search asks for a key after each entry it shows. Search() does this for a plain run from
 * pattern to empty pattern; tests of colours or of an early end queue their own keys. The number
 * of queued keys is part of what is checked.
 */
#include "lexedit/word_search.h"

#include <gtest/gtest.h>

#include <map>

#include "lexedit/lexedit_fixture.h"
#include "lexedit/screen_transcript.h"

namespace lexedit {
namespace {

constexpr char kEAcute = '\x82';  // é
constexpr char kUUml = '\x81';     // ü

// Mode '2' leaves the u umlaut because it lies outside a..z, while mode '3' expands it: "gr",
// umlaut, "sse" becomes GRUESSE, one character longer. Mode '4' folds in the same way and then
// cuts, so "Rock-'n'-Roll" stops before its first "-".
TEST(PrepareWordKey, Modes) {
  struct Case {
    char mode;
    std::string key;
    std::string prepared;
  } cases[] = {
      {'1', "Haus", "Haus"},
      {'2', std::string("gr") + kUUml + "n", std::string("GR") + kUUml + "N"},
      {'3', std::string("gr") + kUUml + "sse", "GRUESSE"},
      {'3', "St. Pauli", "ST. PAULI"},
      {'4', std::string("f") + kEAcute + "lin domestique", "FELIN"},
      {'4', "Rock-'n'-Roll", "ROCK"},
      {'4', "-minus", "-MINUS"},  // not cut at the first character
      {'4', "a/b:c", "A"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareWordKey(c.mode, c.key), c.prepared) << c.key;
}

class WordSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { lex.Prepare(); }

  // Every letter file, empty unless given, so that none is missing.
  void AddLetterFiles(const std::map<char, std::string>& files) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto it = files.find(letter);
      lex.files.AddFile(std::string("LEXICON") + letter + ".DAT",
                        it == files.end() ? "" : it->second);
    }
  }

  // One search with `pattern`, a key after each entry found and after the
  // end, then an empty pattern; the screen at the end of the search.
  std::string Search(void (*operation)(LexeditState&), std::string_view pattern, int found) {
    testing::ScreenTranscript transcript(lex);
    // The count runs on through the fixture's life and a test may search more than once, so it is
    // compared with its value before this search.
    const int pastEnd = lex.keys.ReadsPastEnd();
    lex.keys.PushText(std::string(pattern) + "\r");
    lex.keys.PushText(std::string(static_cast<std::size_t>(found), ' '));
    // For "c?a?" with 2 found the queue is the mask and Enter, two blanks for the entries, a blank
    // for the end, and Enter alone as the empty mask that leaves the loop.
    lex.keys.PushText(" \r");
    operation(lex.state);
    // Together the two checks catch a wrong `found`: keys left over fail the first, a wait with no
    // key queued fails the second.
    EXPECT_TRUE(lex.keys.Exhausted());
    EXPECT_EQ(lex.keys.ReadsPastEnd(), pastEnd);
    // The prompt for the empty pattern may come after the result, so the last screen holding the
    // end text is taken, not the last screen of all.
    return transcript.LastWith("#29");
  }

  testing::HeadlessLexedit lex;
};

// CHAT and CLAN both fit "C?A?"; CHATS begins the same way but has five letters, which shows that
// a mask fixes the length.
const std::string kCats = std::string("CHAT=f") + kEAcute + "lin\r\nCHATS=y\r\nCLAN=x\r\n";

TEST_F(WordSearchTest, MaskFixesTheLengthAndTheLetterFile) {
  // Only LEXICONC.DAT is read: the other letter files are missing.
  lex.files.AddFile("LEXICONC.DAT", kCats);
  EXPECT_EQ(Search(SearchWords, "c?a?", 2),
            "#71\n#72\n#39c?a?\n#39C?A?#404#424\n#30                                        #31\n"
            "f\x82lin                                             CHAT\n"
            "x                                                 CLAN\n"
            "#29\n");
}

// The screen lists the files in order, so the entry from LEXICONX.DAT must stand between the
// reports for the missing W and Y. LEXICONC.DAT holds no three-letter word and adds nothing.
TEST_F(WordSearchTest, MaskStartingWithAJokerReadsEveryLetterFile) {
  lex.files.AddFile("LEXICONC.DAT", kCats);
  lex.files.AddFile("LEXICONX.DAT", "XYZ=a\r\n");
  const std::string screen = Search(SearchWords, "???", 1);
  EXPECT_NE(screen.find("LEXICONW.DAT#48\n"
                        "a                                                 XYZ\n"
                        "LEXICONY.DAT#48\nLEXICONZ.DAT#48\n#29"),
            std::string::npos) << screen;
}

TEST_F(WordSearchTest, MaskWithOtherCharactersReadsNothing) {
  lex.files.AddFile("LEXICONC.DAT", kCats);
  // The refused mask still leads to the headings, the end text and one wait for a key, which is
  // why Search() fits with 0 entries found.
  EXPECT_EQ(Search(SearchWords, "CHAT*", 0),
            "#71\n#72\n#39CHAT*\n#92\n#30                                        #31\n#29\n");
}

TEST_F(WordSearchTest, KeyPreparationModeDecidesWhatMatches) {
  lex.files.AddFile("LEXICONF.DAT", std::string("f") + kEAcute + "lin domestique=CHAT\r\n");
  lex.files.AddFile("LEXICONG.DAT", std::string("GR") + kUUml + "SSE=a\r\nGRUSSE=b\r\n");
  // The reverse entry: the clue (the key) white, the word green.
  int clueColor = 0;
  int wordColor = 0;
  // The colours are sampled just before a key is read, while the entry is still on row 6; reads at
  // which the row lacks CHAT are passed over.
  lex.keys.SetBeforeRead([&] {
    if (lex.Row(6).find("CHAT") == std::string::npos) return;
    // The low four bits of the attribute are the foreground colour. The clue starts in column 1
    // and the word in column 51.
    clueColor = lex.screen.At(1, 6).attr & 0x0F;
    wordColor = lex.screen.At(51, 6).attr & 0x0F;
  });
  // Mask, a key for the entry, a key for the end, then the empty mask. FELIN finds the
  // 16-character key because the fold is cut before its blank.
  lex.keys.PushText("FELIN\r  \r");
  SearchWords(lex.state);
  EXPECT_EQ(clueColor, 15);
  EXPECT_EQ(wordColor, 2);
  // As written, the key keeps its accent, its small letters and its second word, so the five
  // capitals no longer fit.
  lex.state.keyMode = '1';
  EXPECT_EQ(Search(SearchWords, "FELIN", 0).find("domestique"), std::string::npos);
  lex.state.keyMode = '3';
  // In mode '3' the key with the umlaut expands to GRUESSE, seven letters, and misses the
  // six-letter mask; GRUSSE stays as it is and fits.
  const std::string screen = Search(SearchWords, "GRUSSE", 1);
  EXPECT_NE(screen.find("b                                                 GRUSSE\n"),
            std::string::npos) << screen;
  EXPECT_EQ(screen.find("GR\x81SSE"), std::string::npos) << screen;
}

TEST_F(WordSearchTest, DefinitionPatternChoosesTheLetterFiles) {
  AddLetterFiles({{'C', kCats},
                  {'F', std::string("f") + kEAcute + "lin=CHAT\r\n"},
                  {'S', std::string("sauvage et f") + kEAcute + "lin=LYNX\r\n"}});
  // CHAT=félin is found by its key only.
  std::string screen = Search(SearchDefinitions, std::string("*f") + kEAcute + "lin*", 2);
  EXPECT_NE(screen.find("f\x82lin                                             CHAT\n"
                        "sauvage et f\x82lin                                  LYNX\n#29"),
            std::string::npos) << screen;
  // Only LEXICONF.DAT: a missing one would be reported.
  lex.files.Remove("LEXICONS.DAT");
  screen = Search(SearchDefinitions, std::string("f") + kEAcute + "l*", 1);
  EXPECT_EQ(screen.find("#48"), std::string::npos) << screen;
  EXPECT_NE(screen.find("f\x82lin                                             CHAT\n#29"),
            std::string::npos) << screen;
}

TEST_F(WordSearchTest, DefinitionPatternTakesTheAbbreviations) {
  AddLetterFiles({{'A', "animal fam.=CHAT\r\nanimal familier=CHIEN\r\n"}});
  // The pattern word "familier" is matched in its abbreviated form "fam.", so the entry that
  // spells it out is the one not found.
  const std::string screen = Search(SearchDefinitions, "*familier*", 1);
  EXPECT_NE(screen.find("animal fam.                                       CHAT\n#29"),
            std::string::npos) << screen;
  EXPECT_EQ(screen.find("CHIEN"), std::string::npos) << screen;
  // An unknown abbreviation searches nothing.
  EXPECT_NE(Search(SearchDefinitions, "*zz.*", 0).find("#56[zz.]"), std::string::npos);
}

TEST_F(WordSearchTest, LongTextsAreCutIntoColumns) {
  const std::string clue =
      "premier mot deuxieme mot troisieme mot quatrieme mot cinquieme mot";  // 66
  lex.files.AddFile("LEXICONM.DAT", "MOTS=" + clue + "\r\n");
  const std::string screen = Search(SearchWords, "MOTS", 1);
  // The first row takes 48 characters of the clue, up to "quatrieme", and two blanks lead to the
  // word in column 51. The other 18 characters, starting with the blank, go to the next row.
  EXPECT_NE(screen.find("premier mot deuxieme mot troisieme mot quatrieme  MOTS\n"
                        " mot cinquieme mot\n#29"),
            std::string::npos) << screen;
}

TEST_F(WordSearchTest, FaultyLinesAreReportedWithTheirNumbers) {
  lex.files.AddFile("LEXICONC.DAT", "CHAT=a\r\n\r\nCHIEN\r\nCLOU=b\r\n");
  const std::string screen = Search(SearchWords, "C???", 2);
  EXPECT_NE(screen.find("a                                                 CHAT\n"
                        " *** 2#34\n *** 3#61\n"
                        "b                                                 CLOU\n"),
            std::string::npos) << screen;
}

TEST_F(WordSearchTest, AbortLetterEndsTheWholeSearch) {
  std::string many;
  for (int i = 0; i < 250; ++i) many += "CAT=x\r\n";
  lex.files.AddFile("LEXICONC.DAT", many);
  lex.files.AddFile("LEXICOND.DAT", "DOG=y\r\n");
  // Search() does not fit here, since it queues a key for the end text, which an ended search does
  // not show.
  testing::ScreenTranscript transcript(lex);
  lex.keys.PushText("???\r");
  lex.keys.PushText(" ");      // the first CAT
  lex.keys.PushKey(27);        // Esc at the second: no more entries, no #29
  lex.keys.PushText("\r");
  SearchWords(lex.state);
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_EQ(transcript.LastWith("#29"), "");
  EXPECT_EQ(transcript.LastWith("DOG"), "");
  // A key waiting at a mark ends the search too.
  lex.keys.PushText("C??\r");
  for (int i = 0; i < 99; ++i) lex.keys.PushText(" ");
  lex.keys.PushIdle(1);       // nothing waiting at the first mark (line 100)
  for (int i = 0; i < 100; ++i) lex.keys.PushText(" ");
  lex.keys.PushText("a\r");   // waiting at line 200
  SearchWords(lex.state);
  EXPECT_TRUE(lex.keys.Exhausted());
  EXPECT_EQ(transcript.Screens().back().find("#29"), std::string::npos);
}

}  // namespace
}  // namespace lexedit
