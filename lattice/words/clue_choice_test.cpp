/*
 * Checks the choice of a clue for a grid word, from the rules on a single text up to a scan of
 * whole word files. Most tests run a table of cases, each a small set of KEY=definition entries
 * with the expected result, and name the failing case in the message. The last test writes a word
 * set, reads it through ClueEntries and hands the gathered entries to the same choice and
 * vulgarity functions, so it covers how the parts fit together.
 */
#include "lattice/words/clue_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lattice/words/clue_entries.h"
#include "lattice/words/clue_ranking.h"
#include "lattice/words/words_test_support.h"

namespace words {
namespace {

using testing_support::kAe;
using testing_support::kOe;
using testing_support::kSz;
using testing_support::kUe;

config::LetterTable German() { return testing_support::ShippedGermanLetters(); }

const std::string kGefaess = std::string("Gef") + kAe + kSz;  // "Gefaess" as written

// Each case pairs clues that must be refused or ranked lower with the one expected, so a failure
// points at one rule. HAUS, for example, loses "Wohnhaus" because the spelled token WOHNHAUS
// contains the stem HAUS, while HEIM shares only the first letter and is three edits away, too far
// for a spelling variant. An empty expected clue means that no entry passes.
TEST(ClueChoice, TakesTheBestPassingClueInItsProperSpelling) {
  const config::LetterTable letters = German();
  const ClueCell cell{8, 4};
  struct Case {
    const char* what;
    std::string word;
    std::vector<std::pair<std::string, std::string>> entries;
    std::string clue;
  };
  const Case cases[] = {
      {"a reverse entry under the word's spelling gives the folded word of another: passed over",
       "ELEND", {{"elend", "KOTZUEBEL"}, {"ELEND", "Not"}, {"ELEND", "Jammer"}}, "Not"},
      {"a reverse entry naming the word gives its key, umlauts and case kept",
       "ADER", {{kGefaess, "ADER"}}, kGefaess},
      {"the word's own entries, best first, before reverse ones",
       "ADER", {{kGefaess, "ADER"}, {"ADER", "Vene"}}, "Vene"},
      {"an all-capital clue not shorter than the word is a folded word",
       "AU", {{"AU", "ABGASUNTERSUCHUNG"}, {"AU", "Wiese"}}, "Wiese"},
      {"an all-capital clue shorter than the word is an abbreviation",
       "ABGASUNTERSUCHUNG", {{"ABGASUNTERSUCHUNG", "AU"}}, "AU"},
      {"vulgar and offensive clues are passed over",
       "HAND", {{"HAND", "Pfote (derb)"}, {"HAND", "Flosse (ugs., abwertend)"}, {"HAND", "Flosse (ugs.)"}},
       "Flosse (ugs.)"},
      {"a clue holding the word or a part of it gives it away",
       "HAUS", {{"HAUS", "Haus und Hof"}, {"HAUS", "Wohnhaus"}, {"HAUS", "Heim"}}, "Heim"},
      {"a clue spelling the word with an umlaut is the word",
       "GEFAESS", {{"GEFAESS", kGefaess}, {"GEFAESS", "Beh" + std::string(1, kAe) + "lter"}},
       "Beh" + std::string(1, kAe) + "lter"},
      {"a clue too long for the cell is passed over",
       "GABORONE", {{"GABORONE", "Hauptstadt von Botsuana im Sueden Afrikas"}, {"GABORONE", "Stadt"}},
       "Stadt"},
      {"of equally good clues the first",
       "GABE", {{"GABE", "Talent"}, {"GABE", "Spende"}}, "Talent"},
      {"entries of other words are not the word's",
       "MUND", {{"MUNDART", "Dialekt"}, {"Maul (derb)", "MUND"}, {"MUND", "Maul"}}, "Maul"},
      {"no clue fits", "ARSCH", {{"Arsch (derb)", "HUNDESOHN"}, {"ARSCH", "Hintern (derb)"}}, ""},
  };
  for (const Case& c : cases) {
    std::vector<WordFileEntry> entries;
    // The entries hold views into the strings of `c`; binding by reference matters, since views
    // into copied pairs would dangle after each turn.
    for (const auto& [key, definition] : c.entries) entries.push_back({key, definition});
    EXPECT_EQ(ChooseClue(c.word, entries, {cell}, letters), c.clue) << c.what;
  }
}

// The width limits whole printed lines, blanks and the hyphen included: "am Meer" is seven wide,
// so at width 6 "Land am Meer" needs three lines and fails with two.
TEST(ClueChoice, FitsAClueAsTheArrowPrintSplitsIt) {
  struct Case {
    const char* clue;
    ClueCell cell;
    bool fits;
  };
  const Case cases[] = {
      {"Stadt", {5, 1}, true},
      {"Hauptstadt", {8, 4}, false},        // one word longer than a line
      {"Haupt|stadt", {6, 2}, true},        // broken at the soft hyphen: "Haupt-"
      {"Haupt|stadt", {5, 2}, false},       // "Haupt-" is six wide
      {"Land am Meer", {6, 3}, true},
      {"Land am Meer", {6, 2}, false},
      {"ein Land am Meer", {4, 4}, true},
      {"ein Land am Meer gelegen", {4, 4}, false},  // the fourth line keeps the rest
      {"", {8, 4}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClueFits(c.clue, c.cell), c.fits) << c.clue << " " << c.cell.width << "x" << c.cell.lines;
}

TEST(ClueChoice, KnowsTheMarkersOfVulgarAndOffensiveTexts) {
  // The vector type is spelled out because the list mixes literals with built strings, from which
  // a bare braced list deduces no type. The hyphenated case matches because '-' counts as a word
  // boundary before "abwertend".
  for (const std::string& text : std::vector<std::string>{"Maul (derb)", "Penner (ugs., abwertend)", "X (vulg.)", "Y (vulg" + std::string(1, kAe) + "r)",
        "Z (leicht abwertend)", "Q (nationalsozialistisch-abwertend)", "R (Schimpfwort)",
        "S (beleidigend)", "T (offensive)", "U (ver" + std::string(1, kAe) + "chtlich)"})
    EXPECT_TRUE(MarkedOffensive(text)) << text;
  // A marker counts only inside parentheses: "derb" alone and the "derb" within "Verderben" leave
  // the text unmarked.
  for (const char* text : {"Mund", "Mund (ugs.)", "derb", "Verderben (geh.)", "Salat (Gericht)"})
    EXPECT_FALSE(MarkedOffensive(text)) << text;
}

// Only keys outside word syntax are evidence. MAUL=Mund is skipped and both "Maul (derb)" keys are
// marked, so MAUL is vulgar; one unmarked "Pfote" key is enough to clear PFOTE; HAND has no key
// spelling it apart from its forward entry, and no evidence means not vulgar.
TEST(ClueChoice, AWordIsVulgarWhenEveryEntrySpellingItIsMarked) {
  const config::LetterTable letters = German();
  struct Case {
    std::string word;
    std::vector<std::pair<std::string, std::string>> entries;
    bool vulgar;
  };
  const Case cases[] = {
      {"MAUL", {{"MAUL", "Mund"}, {"Maul (derb)", "MUND"}, {"Maul (derb)", "GOSCHE"}}, true},
      {"PFOTE", {{"Pfote (derb)", "HAND"}, {"Pfote", "PRANKE"}}, false},
      {"HAND", {{"HAND", "Pfote (derb)"}}, false},  // only its clue is vulgar
      {"SCHEISSE", {{"Schei" + std::string(1, kSz) + "e (derb)", "MIST"}}, true},
  };
  for (const Case& c : cases) {
    std::vector<WordFileEntry> entries;
    for (const auto& [key, definition] : c.entries) entries.push_back({key, definition});
    EXPECT_EQ(IsVulgar(c.word, entries, letters), c.vulgar) << c.word;
  }
}

TEST(ClueEntries, GathersTheEntriesOfEachWordFromOneScanOfTheWordSets) {
  testing_support::WordsBench b;
  b.letters = German();
  // Reverse entries filed under their clue, forward ones under their word;
  // a compact line continues the key before it.
  b.AddWordSet("W", {{"A", "ADER=Vene\r\n=Blutbahn\r\n"},
                     {"G", kGefaess + "=ADER\r\n"},
                     {"M", "Maul (derb)=MUND\r\nMAUL=Mund\r\nMUND=Maul\r\n"},
                     {"_", ""}});
  b.FillLetters("W");
  b.UseWordSet("W");
  ClueEntries entries;
  ASSERT_TRUE(entries.Read(b.store));
  // These views point into the text held by `entries`, which must stay unchanged while they are
  // used.
  std::vector<std::string_view> words = entries.Words();
  // GEFAESS is missing because it is only spelled by a reverse key, neither a forward key nor
  // named by an entry. MUND appears once although two lines name it.
  EXPECT_EQ(words, (std::vector<std::string_view>{"ADER", "MAUL", "MUND"}));
  std::vector<std::string> ader;
  for (const WordFileEntry& e : entries.Of("ADER"))
    ader.push_back(std::string(e.key) + "=" + std::string(e.definition));
  // Reading order is kept within a word: both lines of file A come before the reverse entry from
  // file G.
  EXPECT_EQ(ader, (std::vector<std::string>{"ADER=Vene", "ADER=Blutbahn", kGefaess + "=ADER"}));
  EXPECT_EQ(ChooseClue("ADER", entries.Of("ADER"), {{8, 4}}, b.letters), "Vene");
  EXPECT_EQ(entries.Of("MAUL").size(), 2u);  // its forward entry and the reverse one spelling it
  // MUND stays out: the marked key "Maul (derb)" names it as the answer but spells MAUL.
  EXPECT_EQ(VulgarWords(entries, b.letters), (std::vector<std::string>{"MAUL"}));
}

}  // namespace
}  // namespace words
