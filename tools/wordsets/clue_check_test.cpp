/*
 * Checks clue texts, given in code page 437, against solution words, and the abbreviation lists
 * such clues rely on. CheckClue is tested by a table of clues with the fault expected,
 * GivesWordAway by single pairs of clue and word. The abbreviation tests go from finding
 * abbreviations in a text to the lines of the abbreviation file and the rules the shipped lists
 * must keep.
 */
#include "tools/wordsets/clue_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "common/wordfile/folds.h"

namespace wordsets {
namespace {

// A case must pass the checks that come before its own, or an earlier fault would be returned. In
// the last case the literal is split after \xE1 because the e would otherwise be read as a further
// hex digit.
TEST(CheckClueTest, FindsTheFirstFault) {
  const AbbreviationList german = AbbreviationList::ForLanguage(Language::kGerman);
  const std::string longClue(121, 'a');
  // With the clue of 120 characters the entry line is 40 + 1 + 120 = 161, one over the limit,
  // although the clue alone is allowed.
  const std::string longWord(40, 'X');
  const struct {
    std::string clue;
    std::string word;
    ClueFault fault;
  } cases[] = {
      {"Geb\x84ude", "HAUS", ClueFault::kNone},
      {"Bude (ugs.)", "HAUS", ClueFault::kNone},
      {"\x84hnlich", "GLEICH", ClueFault::kNone},  // ä folds to a letter
      {"anno (...)", "JAHR", ClueFault::kPlaceholder},
      {"(den) Knopf", "TASTE", ClueFault::kNotLetterStart},
      {"1. Liga", "OBERHAUS", ClueFault::kNotLetterStart},
      {"a=b", "GLEICH", ClueFault::kEqualsSign},
      {longClue, "WORT", ClueFault::kTooLong},
      {std::string(120, 'a'), longWord, ClueFault::kEntryTooLong},
      {"z. B. lachen", "FREUEN", ClueFault::kUnknownAbbreviation},
      {"Hausbau", "HAUS", ClueFault::kContainsAnswer},
      {"Quappe", "AALQUAPPE", ClueFault::kContainsAnswer},
      {"Stra\xE1" "e", "STRASSE", ClueFault::kContainsAnswer},  // ß as SS
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clue + " for " + c.word);
    EXPECT_EQ(CheckClue(c.clue, c.word, german), c.fault);
  }
}

// Folding can lengthen a word: Erdöl becomes ERDOEL, which contains OEL. ORT is part of WORTE but
// has three letters in a clue of several words, so it does not count; AAL, equally short, counts
// as the whole clue.
TEST(GivesWordAwayTest, ComparesWordsOfTheClueFoldedLikeSolutionWords) {
  EXPECT_TRUE(GivesWordAway("elektronische Post (E-Mail)", "EMAIL"));
  EXPECT_TRUE(GivesWordAway("\x99l", "OEL"));              // Öl
  EXPECT_TRUE(GivesWordAway("Erd\x94l", "OEL"));           // Erdöl
  EXPECT_FALSE(GivesWordAway("Abfahrt", "AB"));            // two letters: whole words only
  EXPECT_TRUE(GivesWordAway("ab sofort", "AB"));
  EXPECT_FALSE(GivesWordAway("Ort und Zeit", "WORTE"));    // parts under four letters
  EXPECT_TRUE(GivesWordAway("Aal", "SUESSWASSERAAL"));      // unless the clue is one word
  EXPECT_FALSE(GivesWordAway("Fahrbahn", "STRASSE"));
}

TEST(AbbreviationsTest, FindsRunsOfLettersBeforeADot) {
  // The 3 is no letter, so its dot yields nothing, and of the three dots after Mai just the first
  // belongs to the match.
  const std::vector<std::string_view> found = AbbreviationsIn("Bude (ugs., \x94sterr.) usw. 3. Mai...");
  EXPECT_EQ(found, (std::vector<std::string_view>{"ugs.", "\x94sterr.", "usw.", "Mai."}));
}

// When the expansion begins with the letters of the abbreviation, the line holds the rest after
// the dot: "Adj." and "ektiv". "umgangssprachlich" does not begin with "ugs", so that line keeps
// the equals sign.
TEST(AbbreviationsTest, FileLinesTakeTheCompactFormAndTheFoldedOrder) {
  const AbbreviationList list({{"ugs.", "umgangssprachlich"},
                               {"fachspr.", "fachsprachlich"},
                               {"Adj.", "Adjektiv"},
                               {"geh.", "gehoben"}});
  EXPECT_EQ(list.FileLines(), (std::vector<std::string>{"Adj.ektiv", "fachspr.achlich",
                                                        "geh.oben", "ugs.=umgangssprachlich"}));
  EXPECT_TRUE(list.Knows("ugs."));
  EXPECT_FALSE(list.Knows("Ugs."));
}

// An abbreviation that does not begin with A..Z would be refused by a
// letter table without accented letters: clues spell it out instead.
TEST(AbbreviationsTest, SpellsOutAbbreviationsThatCannotBeListed) {
  const AbbreviationList list({{"ugs.", "umgangssprachlich"},
                               {"\x94sterr.", "\x94sterreichisch"}});
  EXPECT_EQ(list.FileLines(), (std::vector<std::string>{"ugs.=umgangssprachlich"}));
  EXPECT_FALSE(list.Knows("\x94sterr."));
  // "ugs." can be listed and stays; "österr." is replaced together with its dot, in both places.
  EXPECT_EQ(list.SpellOut("Bude (ugs., \x94sterr.), \x94sterr."),
            "Bude (ugs., \x94sterreichisch), \x94sterreichisch");
}

// Each shipped list must load in every program: abbreviation and expansion
// within their limits and starting with the same letter, no two
// abbreviations equal once folded.
TEST(AbbreviationsTest, ShippedListsKeepTheRulesOfTheAbbreviationFile) {
  for (Language language : {Language::kGerman, Language::kEnglish, Language::kFrench}) {
    // A new set for each language, so the same abbreviation may occur in two lists.
    std::set<std::string> folded;
    const AbbreviationList list = AbbreviationList::ForLanguage(language);
    for (const Abbreviation& entry : list.Entries()) {
      SCOPED_TRACE(entry.abbreviation);
      EXPECT_GE(entry.abbreviation.size(), 2u);
      EXPECT_LE(entry.abbreviation.size(), 20u);
      EXPECT_LE(entry.expansion.size(), 40u);
      EXPECT_EQ(entry.abbreviation.back(), '.');
      EXPECT_EQ(entry.abbreviation.front(), entry.expansion.front());
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(entry.abbreviation.front())));
      // An entry such as "z. B." would be found as two abbreviations and could not be looked up as
      // one.
      EXPECT_EQ(AbbreviationsIn(entry.abbreviation).size(), 1u);
      std::string key;
      for (char c : entry.abbreviation) key.push_back(static_cast<char>(wordfile::SortFold(static_cast<unsigned char>(c))));
      // insert reports false when the key is already there, as for "geh." beside "Geh.".
      EXPECT_TRUE(folded.insert(key).second);
    }
  }
}

}  // namespace
}  // namespace wordsets
