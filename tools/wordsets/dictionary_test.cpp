/*
 * Runs small thesaurus and list sources through a Dictionary and checks which clues survive, in
 * what order, and how the drops are counted. The tests pass AddSource true for thesaurus text and
 * false for WORD=clue lines, then call Finish and compare its words by way of Clues. Counts are
 * read after Finish, which adds the last of them.
 */
#include "tools/wordsets/dictionary.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/wordsets/test_support.h"

namespace wordsets {
namespace {

using testing::AddSource;
using testing::Fixture;

// Keyed by word so that a test can compare everything at once or look up one word; occurrences and
// forms are left out.
std::map<std::string, std::vector<std::string>> Clues(const std::vector<WordClues>& words) {
  std::map<std::string, std::vector<std::string>> clues;
  for (const WordClues& word : words) clues[word.word] = word.clues;
  return clues;
}

class DictionaryTest : public ::testing::Test {
 protected:
  // Dictionary keeps a reference to its abbreviation list, so the lists live in the fixture and
  // outlast the dictionaries made in the test bodies.
  const AbbreviationList german_ = AbbreviationList::ForLanguage(Language::kGerman);
  const AbbreviationList english_ = AbbreviationList::ForLanguage(Language::kEnglish);
};

TEST_F(DictionaryTest, RanksGermanCluesBestFirst) {
  Dictionary dictionary(german_, Dictionary::OptionsFor(Language::kGerman));
  AddSource(dictionary, Fixture("thesaurus_de.dat"), true);
  const auto clues = Clues(dictionary.Finish());
  const std::map<std::string, std::vector<std::string>> expected = {
      // The broader term of the plain sense before the synonyms of the
      // sense in which AAL is only colloquial.
      {"AAL", {"Fisch", "Torpedo", "Unterwassergeschoss"}},
      // The main form of a group first, then the shortest plain synonym of
      // each meaning; the narrower term Bungalow never gets that far.
      {"HAUS", {"Familie", "Heim", "Sippe"}},
      {"STRASSE", {"Fahrbahn", "Weg", "Verkehrsweg"}},
      // Erdöl gives the word away.
      {"OEL", {"Schmierstoff", "Fl\x81ssigkeit"}},
      {"HEIM", {"Haus", "Zuhause", "Wohnung"}},
      {"CAFE", {"Kaffeehaus", "Kaffeestube", "Lokal"}},
      // Antonym, placeholder and unknown abbreviation dropped; the known
      // usage marker stays.
      {"FREUEN", {"jubeln", "frohlocken (geh.)"}},
  };
  // Compares the whole map, so a word too many fails the test just as a wrong clue does.
  EXPECT_EQ(clues, expected);
  const DictionaryCounts& counts = dictionary.Counts();
  EXPECT_EQ(counts.headwords, 8);
  EXPECT_EQ(counts.notSingleWord, 1);  // "& co."
  EXPECT_EQ(counts.clueFaults[static_cast<int>(ClueFault::kAntonym)], 1);
  EXPECT_EQ(counts.clueFaults[static_cast<int>(ClueFault::kPlaceholder)], 1);
  EXPECT_EQ(counts.clueFaults[static_cast<int>(ClueFault::kUnknownAbbreviation)], 1);
}

// A candidate ends as kept, repeated, beyond the maximum or under one fault. A clue that is kept
// at first and pushed out by a later merge is counted at that moment, so the sum still holds.
TEST_F(DictionaryTest, CountsEveryCandidateOnce) {
  Dictionary dictionary(german_, Dictionary::OptionsFor(Language::kGerman));
  AddSource(dictionary, Fixture("thesaurus_de.dat"), true);
  long kept = 0;
  for (const WordClues& word : dictionary.Finish()) kept += static_cast<long>(word.clues.size());
  const DictionaryCounts& counts = dictionary.Counts();
  long dropped = counts.duplicateClues + counts.cluesBeyondMax;
  for (long faults : counts.clueFaults) dropped += faults;
  EXPECT_EQ(kept + dropped, counts.termsRead);
}

TEST_F(DictionaryTest, RanksEnglishCluesByMeaningFirst) {
  Dictionary dictionary(english_, Dictionary::OptionsFor(Language::kEnglish));
  AddSource(dictionary, Fixture("thesaurus_en.dat"), true);
  const auto clues = Clues(dictionary.Finish());
  const std::map<std::string, std::vector<std::string>> expected = {
      // The best clue of each meaning in turn, most frequent meaning first.
      {"CAT", {"felid", "guy", "CT"}},
      {"FAST", {"quick", "abstain", "speedy"}},
  };
  EXPECT_EQ(clues, expected);
}

// The list is read after the thesaurus and still leads, because its kind ranks first whenever it
// is merged.
TEST_F(DictionaryTest, ListCluesComeFirstAndInListOrder) {
  Dictionary dictionary(german_, Dictionary::OptionsFor(Language::kGerman));
  AddSource(dictionary, Fixture("thesaurus_de.dat"), true);
  AddSource(dictionary, Fixture("words.txt"), false);
  const auto clues = Clues(dictionary.Finish());
  EXPECT_EQ(clues.at("KATZE"), (std::vector<std::string>{"Stubentiger", "Haustier"}));
  EXPECT_EQ(clues.at("AEPFEL"), (std::vector<std::string>{"Obst"}));
  // Speisefisch takes the first of three places and pushes out Unterwassergeschoss, third in the
  // thesaurus alone.
  EXPECT_EQ(clues.at("AAL"), (std::vector<std::string>{"Speisefisch", "Fisch", "Torpedo"}));
  EXPECT_EQ(dictionary.Counts().listLines, 5);
  EXPECT_EQ(dictionary.Counts().notSingleWord, 2);  // "& co.", "pomme de terre"
}

TEST_F(DictionaryTest, MergesHeadwordsOfTheSameWordAndDropsRepeatedClues) {
  Dictionary::Options options = Dictionary::OptionsFor(Language::kGerman);
  options.maxClues = 2;
  Dictionary dictionary(german_, options);
  // Both headwords fold to STRASSE and share one record. The second merge sorts Weg and Allee
  // (round 0 of meanings 0 and 1) ahead of Gasse and gasse (round 1). Two places are taken, so
  // Gasse is beyond the maximum and gasse a repeat.
  AddSource(dictionary,
            "UTF-8\nstrasse|1\n-|Strasse|Weg|Gasse\nstraße|1\n-|Straße|Allee|gasse\n", true);
  const auto clues = Clues(dictionary.Finish());
  EXPECT_EQ(clues.at("STRASSE"), (std::vector<std::string>{"Weg", "Allee"}));
  EXPECT_EQ(dictionary.Counts().duplicateClues, 1);  // gasse and Gasse fold alike
  EXPECT_EQ(dictionary.Counts().cluesBeyondMax, 1);
}

TEST_F(DictionaryTest, KeepsWordsWithinTheLengthLimits) {
  Dictionary::Options options = Dictionary::OptionsFor(Language::kGerman);
  options.maxWordLength = 5;
  Dictionary dictionary(german_, options);
  // A has one letter, below the default minimum of 2, and STRASSE has seven, above 5; only HAUS
  // passes.
  AddSource(dictionary, "A=Buchstabe\nHAUS=Heim\nSTRASSE=Weg\n", false);
  const auto clues = Clues(dictionary.Finish());
  EXPECT_EQ(clues.size(), 1u);
  EXPECT_EQ(dictionary.Counts().badLength, 2);
}

}  // namespace
}  // namespace wordsets
