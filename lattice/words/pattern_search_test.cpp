/*
 * Runs the searches against small word files built in the test, with all keys pushed before the
 * call and the screen read back as text. Messages appear there as "#" and their number, such as
 * #123 for a search that ran to its end. An exhausted keyboard proves that a search waited for
 * exactly the expected keys. The later tests call the lookup functions directly and check their
 * results and what is remembered between calls.
 */
#include "lattice/words/pattern_search.h"

#include <gtest/gtest.h>

#include "common/console/wildcard.h"
#include "lattice/words/key_preparation.h"
#include "lattice/words/words_test_support.h"

namespace words {
namespace {

using testing_support::kAe;
using testing_support::kUe;
using testing_support::WordsBench;

// The same key is prepared in several modes: mode 1 keeps the case, 2 raises it, 3 also spells out
// umlauts, and 4 cuts the key at a separator as well.
TEST(KeyPreparation, ModesAgainstPatterns) {
  WordsBench b;
  const CharForms& forms = b.store.Forms();
  struct Case {
    int mode;
    std::string key;
    const char* pattern;
    bool match;
  } cases[] = {
      {1, "Haus", "HAUS", false},
      {1, "Haus", "Haus", true},
      {2, "Haus", "HAUS", true},
      {2, std::string("M") + kAe + "rz", "M?RZ", true},       // ä stays one character
      {3, std::string("M") + kAe + "rz", "MAERZ", true},      // ä becomes AE
      {3, "St. Pauli", "ST. PAULI", true},
      {4, "St. Pauli", "ST.", true},                         // cut before the blank
      {4, "Rock-'n'-Roll", "ROCK", true},
      {4, "-minus", "-MINUS", true},                         // not cut at the first character
      {4, std::string("Gr") + kUe + "n/Blau", "GRUEN", true},
  };
  std::string prepared;
  for (const Case& c : cases) {
    PrepareKey(c.mode, c.key, forms, prepared);
    EXPECT_EQ(console::WildcardMatch(prepared, c.pattern), c.match)
        << c.mode << " " << c.key << " -> " << prepared;
  }
}

// A word set with forward and reverse entries and an abbreviation.
struct SearchBench : WordsBench {
  SearchBench() {
    // The "_" file holds the abbreviations. "=Familie" has no key of its own and counts as a
    // second definition of HAUS. MUENCHEN is filed both ways, with the abbreviation once in the
    // key and once behind the "=".
    AddWordSet("D/LATTICE",
               {{"_", "Hptst.=Hauptstadt\r\n"},
                {"H", "HAUS=Geb" + std::string(1, kAe) + "ude\r\n=Familie\r\nHAUT=Organ\r\n"
                      "Hptst. von Bayern=MUENCHEN\r\n"},
                {"M", "MAUS=Nager\r\nMUENCHEN=Hptst. von Bayern\r\n"},
                {"S", "Stadt am Rhein=KOELN\r\nSTADT=Ort\r\n"},
                {"K", "KOELN=Stadt am Rhein\r\n"}});
    FillLetters("D/LATTICE");
    UseWordSet("D/");
    store.LoadAbbreviations();
  }
};

TEST(PatternSearch, WordPatternListsMatchesInTwoColumns) {
  SearchBench b;
  // pattern, a key after each of the three entries, the end key, empty line
  b.h.keyboard.PushText("?aus\r   x");
  PatternSearchOnce(b.store, SearchMode::kWord);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  const std::string screen = b.Screen();
  EXPECT_NE(screen.find("#116\n?AUS#120\n4\n#113\n4\n"), std::string::npos) << screen;
  // Each left part is filled up to 50 characters, 7 + 43 for the first and 5 + 45 for Nager, so
  // the word starts at column 51. HAUT does not fit the pattern.
  const std::string haus = "Geb" + std::string(1, kAe) + "ude" + std::string(43, ' ') + "HAUS\n" +
                           "Familie" + std::string(43, ' ') + "HAUS\n" + "Nager" +
                           std::string(45, ' ') + "MAUS\n";
  EXPECT_NE(screen.find(haus), std::string::npos) << screen;
}

// Bytes below 32 in a word file are shown as their glyphs: a backspace or
// bell in a definition neither moves the cursor nor rings.
TEST(PatternSearch, ControlBytesOfEntriesAreShownAsGlyphs) {
  // The first run holds plain letters in place of the control bytes and gives the number of bells
  // the search itself rings. Both definitions have 9 characters, hence 41 blanks in either run.
  int bells[2] = {};
  for (int run = 0; run < 2; ++run) {
    const std::string definition = run == 0 ? "Gebxxxude" : "Ge\bb\a\x01ude";
    WordsBench b;
    b.AddWordSet("D/LATTICE", {{"_", ""}, {"H", "HAUS=" + definition + "\r\n"}});
    b.FillLetters("D/LATTICE");
    b.UseWordSet("D/");
    b.store.LoadAbbreviations();
    b.h.keyboard.PushText("HAUS\r x");
    PatternSearchOnce(b.store, SearchMode::kWord);
    bells[run] = b.h.screen.BellCount();
    EXPECT_NE(b.Screen().find(definition + std::string(41, ' ') + "HAUS\n"), std::string::npos)
        << b.Screen();
  }
  EXPECT_EQ(bells[1], bells[0]);
}

TEST(PatternSearch, StarIsRefusedInWordPatterns) {
  SearchBench b;
  // The refused pattern still gets the closing message, which the x answers.
  b.h.keyboard.PushText("HA*S\rx");
  PatternSearchOnce(b.store, SearchMode::kWord);
  EXPECT_NE(b.Screen().find("#119"), std::string::npos);
}

TEST(PatternSearch, DefinitionPatternExpandsAbbreviationsAndListsBothKinds) {
  SearchBench b;
  // The three blanks answer the three hits: the expanded key "Hauptstadt von Bayern" from file H,
  // then "Stadt am Rhein" and STADT from file S.
  b.h.keyboard.PushText("*STADT*\r   x");
  PatternSearchOnce(b.store, SearchMode::kDefinition);
  const std::string screen = b.Screen();
  // The reverse entry's key was expanded; the forward entry's definition too.
  EXPECT_NE(screen.find("Hauptstadt von Bayern"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Stadt am Rhein" + std::string(36, ' ') + "KOELN"), std::string::npos);
  EXPECT_NE(screen.find("Ort" + std::string(47, ' ') + "STADT"), std::string::npos);
}

TEST(PatternSearch, UnknownAbbreviationSearchesNothing) {
  SearchBench b;
  b.h.keyboard.PushText("*xyz.*\rx");
  // The pattern holds an abbreviation missing from the "_" file; the message carries it without
  // the stars.
  PatternSearchOnce(b.store, SearchMode::kDefinition);
  EXPECT_NE(b.Screen().find("#112"), std::string::npos);
  EXPECT_EQ(b.h.console.messageText, "xyz.");
}

TEST(PatternSearch, AbortLetterAfterAnEntryEndsTheSearch) {
  SearchBench b;
  // An aborted search waits for no closing key, so the last Enter is read as an empty pattern and
  // leaves the dialogue.
  b.h.keyboard.PushText("?AU?\rA\r");  // abort after the first entry, then leave
  PatternSearch(b.store, SearchMode::kWord);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_EQ(b.Screen().find("#123"), std::string::npos);
}

TEST(PatternSearch, ExclusionStringsHideLines) {
  SearchBench b;
  b.exclusions.Add("Organ");
  // Two blanks are enough for the two HAUS lines, since HAUT=Organ is hidden and waits for no key.
  b.h.keyboard.PushText("HAU?\r  x");
  PatternSearchOnce(b.store, SearchMode::kWord);
  const std::string screen = b.Screen();
  EXPECT_EQ(screen.find("Organ"), std::string::npos);
  EXPECT_NE(screen.find("#114"), std::string::npos);
}

TEST(PatternSearch, AbortAtAHundredLineMark) {
  WordsBench b;
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "AB" + std::to_string(i) + "=x\r\n";
  b.AddWordSet("D/LATTICE", {{"A", lines}});
  b.UseWordSet("D/");
  // All 300 keys have at least three characters and cannot fit two cells, so no entry asks for a
  // key before the Esc is seen.
  b.h.keyboard.PushText("?Q\r");
  b.h.keyboard.PushKey(27);  // Esc waiting at the first mark
  b.h.keyboard.PushText("\r");
  PatternSearch(b.store, SearchMode::kWord);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_EQ(b.Screen().find("#123"), std::string::npos);
}

TEST(ClueLookup, DefinitionsOfForwardAndReverseEntries) {
  SearchBench b;
  // The reverse entry for MUENCHEN lies in file H, while the lookup reads just the file of the
  // word's own initial, M. That is why the second clue stays empty.
  const auto& clues = LookUpClues(b.store, "MUENCHEN");
  // The forward entry gives its definition, abbreviations expanded.
  EXPECT_EQ(clues[0], "Hauptstadt von Bayern");
  EXPECT_EQ(clues[1], "");
  // This call refills the same array that clues refers to, so the checks on clues have to come
  // before it.
  const auto& haus = LookUpClues(b.store, "haus");
  EXPECT_EQ(haus[0], "Geb" + std::string(1, kAe) + "ude");
  EXPECT_EQ(haus[1], "Familie");
  b.settings.expandAbbreviations = false;
  EXPECT_EQ(LookUpClues(b.store, "MUENCHEN")[0], "Hptst. von Bayern");
}

TEST(ClueLookup, AReverseEntryRepeatingTheWordGivesTheOtherSide) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"_", ""}, {"H", "Heim=HAUS\r\nHEIM=Zuhause\r\n"}});
  b.UseWordSet("D/");
  const auto& clues = LookUpClues(b.store, "HEIM");
  // The key Heim only repeats the word asked for, so the other side, HAUS, is given in lower case.
  EXPECT_EQ(clues[0], "haus");
  EXPECT_EQ(clues[1], "Zuhause");
}

TEST(ClueLookup, StopsAfterThreeDefinitions) {
  WordsBench b;
  // Lines without a key go on with OHR, which makes four definitions; the third ends the scan
  // before d is read.
  b.AddWordSet("D/LATTICE", {{"O", "OHR=a\r\n=b\r\n=c\r\n=d\r\n"}});
  b.UseWordSet("D/");
  const auto& clues = LookUpClues(b.store, "OHR");
  EXPECT_EQ(clues[2], "c");
  EXPECT_EQ(b.h.Row(1), "***");
}

TEST(FindWordForPattern, OpenCellsAndShorterWords) {
  SearchBench b;
  std::string pattern = "H  S";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kFound);
  EXPECT_EQ(pattern, "HAUS");
  pattern = "M   ";  // M*: MAUS comes first
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, true, 0), FindResult::kFound);
  EXPECT_EQ(pattern, "MAUS");
  const std::vector<std::string> used = {"HAUS", "MAUS"};
  // With eight cells MUENCHEN fits, and MAUS is passed over as used. The four cells below make the
  // same "M*" but are too short for it.
  pattern = "M       ";
  EXPECT_EQ(FindWordForPattern(b.store, used, pattern, true, 0), FindResult::kFound);
  EXPECT_EQ(pattern, "MUENCHEN");
  pattern = "M   ";
  EXPECT_EQ(FindWordForPattern(b.store, used, pattern, true, 0), FindResult::kNotFound);
  pattern = "X";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kFound);
  pattern = "";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kNotFound);
  // Four cells cannot hold the five letters demanded, although HAUS fits the pattern itself.
  pattern = "H   ";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 5), FindResult::kNotFound);
}

TEST(FindWordForPattern, FailedPatternsAreAnsweredWithoutReading) {
  SearchBench b;
  std::string pattern = " XYZ";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kNotFound);
  EXPECT_EQ(b.store.lastFailedPattern, "?XYZ");
  // A word that would fit now: the cache still answers.
  b.fs.AddFile("D/LATTICEA.DAT", "AXYZ=neu\r\n");
  pattern = " XYZ";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kNotFound);
  // Another failure in between: the cache, not the last pattern, answers.
  std::string other = "Q  ";
  // This failure overwrites lastFailedPattern, so the next answer for " XYZ" has to come from the
  // cache.
  EXPECT_EQ(FindWordForPattern(b.store, {}, other, false, 0), FindResult::kNotFound);
  pattern = " XYZ";
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kNotFound);
  // After the change the files are read again, and the AXYZ added above is found.
  b.store.WordSetsChanged();
  EXPECT_EQ(FindWordForPattern(b.store, {}, pattern, false, 0), FindResult::kFound);
  EXPECT_EQ(pattern, "AXYZ");
}

TEST(NoMatchCache, FullCacheGivesUpTheLeastUsedSlot) {
  NoMatchCache cache;
  // Each Add lowers the slots it passes: after 50 texts ?0 is at 128 - 49 = 79 and ?1 at 80. Two
  // hits raise ?0 to 81, and the next Add lowers them to 80 and 79, so ?1 goes.
  for (int i = 0; i < 50; ++i) cache.Add("?" + std::to_string(i));
  EXPECT_TRUE(cache.Lookup("?0"));
  EXPECT_TRUE(cache.Lookup("?0"));
  cache.Add("?new");  // ?0 was raised twice: ?1 has the smallest counter now
  EXPECT_TRUE(cache.Lookup("?new"));
  EXPECT_FALSE(cache.Lookup("?1"));
  EXPECT_TRUE(cache.Lookup("?0"));
  // One character over the limit of 60, so the text is not stored.
  cache.Add(std::string(61, '?'));
  EXPECT_FALSE(cache.Lookup(std::string(61, '?')));
}

TEST(InExclusionList, StopsAtAGreaterInitial) {
  const std::vector<std::string> list = {"AB", "BC", "CD"};
  EXPECT_TRUE(InExclusionList(list, "BC"));
  // BB would stand before BC, but equal initials do not stop the walk; it ends at CD.
  EXPECT_FALSE(InExclusionList(list, "BB"));
  EXPECT_FALSE(InExclusionList({}, "AB"));
}

}  // namespace
}  // namespace words
