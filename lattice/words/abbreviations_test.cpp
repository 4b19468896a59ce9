/*
 * Checks the line parser directly and the rest through a word store that loads abbreviation files
 * from a simulated disk. A test adds a word set, selects it, queues a key for each expected
 * warning and loads before it looks anything up or changes a text. The bench shows messages as "#"
 * and their number, which is what the screen checks search for.
 */
#include "lattice/words/abbreviations.h"

#include <gtest/gtest.h>

#include "lattice/words/words_test_support.h"

namespace words {
namespace {

using testing_support::WordsBench;
using Fault = AbbreviationLine::Fault;

TEST(AbbreviationLine, FullAndCompactFormsAndFaults) {
  // The compact form joins both sides of the dot, so "ST.EVE" yields STEVE, while "fam." has
  // nothing to join and is malformed. The expansion with 41 characters is one longer than the 40
  // accepted in a later test.
  struct Case {
    const char* line;
    Fault fault;
    const char* key;
    const char* expansion;
  } cases[] = {
      {"ST.=SAINT", Fault::kNone, "ST.", "SAINT"},
      {"ST.EVE", Fault::kNone, "ST.", "STEVE"},
      {"fam.ilier", Fault::kNone, "fam.", "familier"},
      {"f.=x", Fault::kNone, "f.", "x"},
      {"ST=SAINT", Fault::kMalformed, "", ""},
      {".ABC", Fault::kMalformed, "", ""},
      {".=x", Fault::kMalformed, "", ""},
      {"fam.", Fault::kMalformed, "", ""},
      {"ABCDEFGHIJKLMNOPQRSTU.=x", Fault::kKeyTooLong, "", ""},
      {"A.=12345678901234567890123456789012345678901", Fault::kExpansionTooLong, "", ""},
  };
  for (const Case& c : cases) {
    AbbreviationLine parsed = ParseAbbreviationLine(c.line);
    EXPECT_EQ(parsed.fault, c.fault) << c.line;
    if (c.fault == Fault::kNone) {
      EXPECT_EQ(parsed.key, c.key) << c.line;
      EXPECT_EQ(parsed.expansion, c.expansion) << c.line;
    }
  }
}

TEST(LoadAbbreviations, SortedByLetterDuplicatesWarnedAndEmptyLineEnds) {
  WordsBench b;
  // St. comes three times: first with Sankt, then with Stadt, which is warned about and not
  // stored, then with Sankt again, which passes silently. The lower-case st. is a key of its own.
  // The other warning is for 1a., which starts with a digit.
  b.AddWordSet("D/LATTICE", {{"_", "vgl.=vergleiche\r\nSt.=Sankt\r\nst.=stark\r\nSt.=Stadt\r\n"
                           "St.=Sankt\r\n1a.=erste\r\nugs.=umgangssprachlich\r\n\r\nz.=zu\r\n"}});
  b.UseWordSet("D/");
  b.h.keyboard.PushText("  ");  // the keys after the two warnings
  b.store.LoadAbbreviations();
  EXPECT_EQ(b.errorFlag, 0);
  const AbbreviationLists& lists = b.store.Slot(1).abbreviations;
  ASSERT_EQ(lists.byLetter['S' - 'A'].size(), 2u);
  EXPECT_EQ(lists.byLetter['S' - 'A'][0].key, "St.");  // equal sort keys keep their order
  EXPECT_EQ(lists.byLetter['S' - 'A'][0].expansion, "Sankt");
  EXPECT_EQ(lists.byLetter['S' - 'A'][1].key, "st.");
  EXPECT_EQ(lists.Find('V', "vgl.")->expansion, "vergleiche");
  EXPECT_EQ(lists.Find('Z', "z."), nullptr);  // after the empty line
  const std::string screen = b.Screen();
  EXPECT_NE(screen.find("St. = Sankt, <> Stadt"), std::string::npos) << screen;
  EXPECT_NE(screen.find("#107"), std::string::npos);  // 1a. does not begin with A..Z
  EXPECT_EQ(screen.find("St. = Sankt, <> Sankt"), std::string::npos);
}

// Entries before the bad line stay loaded, and reading stops there: a. is found, b. is not.
TEST(LoadAbbreviations, MalformedLineStopsTheLoadWithTheErrorFlag) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"_", "a.=eins\r\nST=SAINT\r\nb.=zwei\r\n"}});
  b.UseWordSet("D/");
  b.h.keyboard.PushText(" ");
  b.store.LoadAbbreviations();
  EXPECT_EQ(b.errorFlag, 1);
  EXPECT_NE(b.store.Slot(1).abbreviations.Find('A', "a."), nullptr);
  EXPECT_EQ(b.store.Slot(1).abbreviations.Find('B', "b."), nullptr);
  EXPECT_NE(b.Screen().find(" *** #170\nST=SAINT"), std::string::npos) << b.Screen();
  // The file must be closed even though the load broke off.
  EXPECT_EQ(b.store.OpenLetter(), kNoFileOpen);
}

TEST(LoadAbbreviations, MissingFileSetsTheErrorFlagAndOptionKSkipsIt) {
  WordsBench b;
  b.UseWordSet("NOWHERE/");
  b.h.keyboard.PushText(" ");
  b.store.LoadAbbreviations();
  EXPECT_NE(b.errorFlag, 0);
  EXPECT_NE(b.Screen().find("NOWHERE/LATTICE_.DAT#44"), std::string::npos);
  b.abbreviationsOff = true;
  b.store.LoadAbbreviations();
  // The flag was set by the failed load above, so loading with the option on must also clear it.
  EXPECT_EQ(b.errorFlag, 0);
}

TEST(ExpandAbbreviations, KnownKeysReplacedInPlace) {
  WordsBench b;
  // The 40-character expansion of x. is there to push a text over the length limit further down.
  b.AddWordSet("D/LATTICE", {{"_", "ST.=SAINT\r\nugs.=umgangssprachlich\r\nx.=" + std::string(40, 'y') +
                               "\r\n"}});
  b.UseWordSet("D/");
  b.store.LoadAbbreviations();
  struct Case {
    std::string text;
    std::string expanded;
  } cases[] = {
      {"VGL. ST.EVE", "VGL. SAINTEVE"},
      {"ugs. Haus", "umgangssprachlich Haus"},
      {".ST. x", ".ST. x"},         // a text beginning with "." is left alone
      {"no dots", "no dots"},
      {"BEST.", "BEST."},           // the run before the dot is BEST, not ST
      {"1ST.", "1SAINT"},           // a digit ends the run
  };
  for (Case& c : cases) {
    b.store.ExpandAbbreviations(c.text);
    EXPECT_EQ(c.text, c.expanded);
  }
  // Replacing x. leaves 251 characters before the expansion and would give 291 in all; the result
  // is cut to 255.
  std::string longText = std::string(250, 'a') + " x.";
  EXPECT_TRUE(b.store.ExpandAbbreviations(longText));
  EXPECT_EQ(longText.size(), 255u);
  // With the option on, even a known key is left alone and the call reports no replacement.
  b.abbreviationsOff = true;
  std::string off = "ST.";
  EXPECT_FALSE(b.store.ExpandAbbreviations(off));
}

TEST(ShortenAbbreviatedWords, LettersAfterAKnownKeyAreDropped) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"_", "fam.ilier\r\n"}});
  b.UseWordSet("D/");
  b.store.LoadAbbreviations();
  // Three cases in one text: letters after a known key are dropped, letters ended by another dot
  // are kept, and an unknown key leaves its word as it is.
  std::string text = "fam.ilier Wort, fam.il. rest, unk.nown";
  b.store.ShortenAbbreviatedWords(text);
  EXPECT_EQ(text, "fam. Wort, fam.il. rest, unk.nown");
}

TEST(CheckAbbreviations, FlagsDescribeTheLastCandidate) {
  WordsBench b;
  b.AddWordSet("D/LATTICE", {{"_", "ST.=SAINT\r\n"}});
  b.UseWordSet("D/");
  b.store.LoadAbbreviations();
  // Both candidates are examined: the unknown XY. rings the bell once and leaves its key as
  // message text, but the flags returned are those of ST., the last one.
  AbbreviationCheck check = b.store.CheckAbbreviations("XY. ST.");
  EXPECT_TRUE(check.present);
  EXPECT_TRUE(check.known);
  EXPECT_EQ(b.Bells(), 1);  // XY. is unknown
  EXPECT_EQ(b.h.console.messageText, "XY.");
  check = b.store.CheckAbbreviations("ST. XY.");
  EXPECT_FALSE(check.known);
  // A text without a dot is not examined, so the flags keep their false defaults.
  check = b.store.CheckAbbreviations("no abbreviation");
  EXPECT_FALSE(check.present);
}

}  // namespace
}  // namespace words
