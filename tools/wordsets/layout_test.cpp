#include "tools/wordsets/layout.h"

#include <gtest/gtest.h>

#include "common/wordfile/entry_order.h"
#include "common/wordfile/folds.h"

namespace wordsets {
namespace {

std::vector<WordClues> SampleWords() {
  return {
      {"AAL", {"Fisch", "Torpedo", "Aalraupe"}, 0},
      {"ABEND", {"Tagesende", "Feierabend"}, 0},
      {"ACHT", {"Zahl", "Obacht", "Acht geben"}, 0},
      {"ADLER", {"Greifvogel", "Aar"}, 0},
      {"FISCH", {"Tier"}, 0},
      {"TIER", {"Fisch"}, 0},  // both ways the same lines as FISCH once folded
  };
}

void ExpectFilesInWordFileOrder(const std::vector<WordClues>& words, const WordSetLayout& layout,
                                std::size_t limit) {
  for (const LetterFiles& set : layout.sets) {
    for (int letter = 0; letter < 26; ++letter) {
      const std::vector<EntryRef>& file = set[letter];
      EXPECT_LE(file.size(), limit);
      for (std::size_t i = 0; i < file.size(); ++i) {
        const std::string_view key = EntryKey(words, file[i]);
        EXPECT_EQ(wordfile::SortFold(static_cast<unsigned char>(key.front())), 'A' + letter);
        if (i > 0) {
          EXPECT_LT(wordfile::CompareEntries(EntryKey(words, file[i - 1]),
                                             EntryDefinition(words, file[i - 1]), key,
                                             EntryDefinition(words, file[i])),
                    0);
        }
      }
    }
  }
}

TEST(LayoutTest, OneWordSetWhenEverythingFits) {
  const std::vector<WordClues> words = SampleWords();
  WordSetLayout layout;
  std::string error;
  ASSERT_TRUE(LayOutWordSets(words, 8000, 9, layout, &error));
  // One set per clue rank; the reverse entries Fisch=TIER and Tier=FISCH
  // fold like the forward entries FISCH=Tier and TIER=Fisch and are left out.
  EXPECT_EQ(layout.setsPerRank, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(layout.forwardEntries, 12);
  EXPECT_EQ(layout.reverseEntries, 10);
  EXPECT_EQ(layout.duplicateEntries, 2);
  ExpectFilesInWordFileOrder(words, layout, 8000);
}

TEST(LayoutTest, SplitsFullLettersOverWordSetsKeepingClueRankOrder) {
  const std::vector<WordClues> words = SampleWords();
  WordSetLayout layout;
  std::string error;
  // Letter A holds 4 entries of the best clues, 5 of the second ones (the
  // reverse Aar=ADLER among them) and 4 of the third: with 2 entries per
  // file they take 2, 3 and 2 word sets.
  ASSERT_TRUE(LayOutWordSets(words, 2, 9, layout, &error)) << error;
  EXPECT_EQ(layout.setsPerRank, (std::vector<int>{2, 3, 2}));
  ASSERT_EQ(layout.sets.size(), 7u);
  ExpectFilesInWordFileOrder(words, layout, 2);

  // Reading letter A through the word sets in order meets each word's
  // forward entries best clue first.
  for (const WordClues& word : words) {
    int lastRank = -1;
    for (const LetterFiles& set : layout.sets)
      for (EntryRef entry : set[word.word[0] - 'A'])
        if (!entry.reverse && words[entry.word].word == word.word) {
          EXPECT_GT(entry.clue, lastRank) << word.word;
          lastRank = entry.clue;
        }
  }
}

TEST(LayoutTest, RefusesMoreThanTheWordSetsThatCanBeRead) {
  WordSetLayout layout;
  std::string error;
  EXPECT_FALSE(LayOutWordSets(SampleWords(), 1, 9, layout, &error));
  EXPECT_NE(error.find("need 13 word sets"), std::string::npos) << error;
}

}  // namespace
}  // namespace wordsets
