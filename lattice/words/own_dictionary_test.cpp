/*
 * Checks that a kept clue lands in both letter files at its sorted place, that keeping it again
 * changes nothing, and that a later ranking puts it before the shipped clue.
 */
#include "lattice/words/own_dictionary.h"

#include <gtest/gtest.h>

#include "lattice/words/clue_entries.h"
#include "lattice/words/clue_ranking.h"
#include "lattice/words/words_test_support.h"

namespace words {
namespace {

// A shipped word set and the own dictionary after it, as the path lists
// name them.
struct OwnBench : testing_support::WordsBench {
  OwnBench() {
    letters = testing_support::ShippedGermanLetters();
    AddWordSet("DEWORT", {{"L", "Larve=RAUPE\r\n"}, {"R", "RAUPE=Larve\r\n"}, {"_", ""}});
    FillLetters("DEWORT");
    // RABE and ROSE leave a gap for RAUPE, so the test can see an insertion between two lines.
    AddWordSet("OWN/LEXICON", {{"R", "RABE=Vogel\r\nROSE=Blume\r\n"}, {"_", ""}});
    FillLetters("OWN/LEXICON");
    UseWordSet("DEWORT");
    UseWordSet("OWN/LEXICON");
  }
};

TEST(OwnDictionary, AKeptClueIsFiledBothWaysAndWinsInTheNextPuzzle) {
  OwnBench b;
  const std::optional<WordSetName> own = OwnDictionary(b.store);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(KeepOwnClue(b.fs, *own, "RAUPE", "Blattfresser"), OwnClueOutcome::kAdded);
  EXPECT_EQ(*b.fs.Content("OWN/LEXICONR.DAT"),
            "RABE=Vogel\r\nRAUPE=Blattfresser\r\nROSE=Blume\r\n");
  EXPECT_EQ(*b.fs.Content("OWN/LEXICONB.DAT"), "Blattfresser=RAUPE\r\n");
  // Both directions are found this time, which is what kKnown demands; one missing entry would
  // give kAdded.
  EXPECT_EQ(KeepOwnClue(b.fs, *own, "RAUPE", "Blattfresser"), OwnClueOutcome::kKnown);
  EXPECT_EQ(*b.fs.Content("OWN/LEXICONR.DAT"),
            "RABE=Vogel\r\nRAUPE=Blattfresser\r\nROSE=Blume\r\n");

  ClueEntries entries;
  ASSERT_TRUE(entries.Read(b.store));
  const std::vector<std::string> ranked = RankClues(
      "RAUPE", [&](std::string_view w) { return entries.Of(w); }, ClueRules({12, 4}), b.letters);
  // Larve comes from the word set used first, yet the clue from the own dictionary is ranked ahead
  // of it.
  EXPECT_EQ(ranked, (std::vector<std::string>{"Blattfresser", "Larve"}));
}

TEST(OwnDictionary, NoneAmongTheWordSets) {
  testing_support::WordsBench b;
  // No word set in use has the base name that marks the own dictionary.
  b.UseWordSet("DEWORT");
  EXPECT_FALSE(OwnDictionary(b.store).has_value());
}

}  // namespace
}  // namespace words
