/*
 * Tests the scoring from the shape bits up to the finished lines. The fixture writes small lists
 * into a memory file system and loads them with the real readers, so folding, ranks and shapes are
 * exercised together. Its German and English sources hold the same lists, and the score table then
 * checks the rules one by one.
 */
#include "tools/wordsets/word_scoring.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace wordsets {
namespace {

// "A" is kCapitalForm because kCapsForm takes at least two capitals. In "ÖL" the two bytes of Ö
// count as one capital, which with L makes two.
TEST(FormShape, Table) {
  struct Case {
    const char* form;
    std::uint8_t shape;
  } cases[] = {
      {"haus", kLowerForm}, {"Haus", kCapitalForm}, {"Tm", kCapitalForm},
      {"NATO", kCapsForm},  {"SS", kCapsForm},      {"\xC3\x96L", kCapsForm},  // ÖL
      {"\xC3\xA4rger", kLowerForm},  // ärger
      {"A", kCapitalForm},  {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FormShape(c.form), c.shape) << c.form;
}

// The marker is searched with its parentheses anywhere in the term; "(ugs.)" is not among the
// restricting ones.
TEST(HasRestrictingMarker, TechnicalRegionalDatedButNotColloquial) {
  EXPECT_TRUE(HasRestrictingMarker("Urtiter (fachspr.)"));
  EXPECT_TRUE(HasRestrictingMarker("Gendarm (\xC3\xB6sterr.)"));
  EXPECT_TRUE(HasRestrictingMarker("Oheim (veraltet)"));
  EXPECT_FALSE(HasRestrictingMarker("Bude (ugs.)"));
  EXPECT_FALSE(HasRestrictingMarker("Haus"));
}

class ScoreWordTest : public ::testing::Test {
 protected:
  ScoreWordTest() {
    // The file system may be local because the readers copy the folded words into the sources.
    platform::MemoryFileSystem fs;
    // Ranks are line numbers: haus 9, usa 300, cm 1000, mi 3000, ärger
    // 30000, rarer 30001.
    std::string frequency;
    // Runs one line past rank 30000 to cover both sides of the familiar limit, where the score
    // goes from 50 to 49.
    for (int rank = 1; rank <= 30001; ++rank) {
      const char* word = rank == 9       ? "haus"
                         : rank == 300   ? "usa"
                         : rank == 1000  ? "cm"
                         : rank == 3000  ? "mi"
                         : rank == 30000 ? "\xC3\xA4rger"
                         : rank == 30001 ? "rarer"
                                         : "x1";  // no word: not folded
      frequency += std::string(word) + " 1\n";
    }
    fs.AddFile("freq", frequency);
    // "USA" stands here only in capitals and so does not count as spelled, while "Tm" counts as a
    // word in German but is too short for that in English.
    fs.AddFile("spell", "Haus\nAbfahrt\nUSA\nTm\nmi\nParis\ncm\n");
    // The CR must be off the line before it is folded, or the list would be refused as holding no
    // word.
    fs.AddFile("ban", "SS\r\n");
    SourceError error;
    // EXPECT rather than ASSERT, since the fatal macros cannot be used in a constructor.
    EXPECT_TRUE(ReadFrequencyList(fs, "freq", german_, error));
    EXPECT_TRUE(ReadSpellingList(fs, "spell", german_, error));
    EXPECT_TRUE(ReadBanList(fs, "ban", german_, error));
    // Copied only after all three lists are loaded, so that the two sources differ in nothing but
    // the language.
    english_ = german_;
    english_.language = Language::kEnglish;
  }
  ScoringSources german_;
  ScoringSources english_;
};

// TM in English shows the rules combined: not spelled as a word and not frequent gives 30, the
// symbol penalty makes it 10, and no proper name penalty follows.
TEST_F(ScoreWordTest, Table) {
  struct Case {
    const char* word;
    std::uint8_t forms;  // from the thesaurus
    bool english;
    int score;
  } cases[] = {
      {"HAUS", kCapitalForm | kPlainForm, false, 97},  // rank 9: 92, spelled: +5
      {"AERGER", kLowerForm | kPlainForm, false, 50},  // rank 30000: just familiar
      {"RARER", kLowerForm | kPlainForm, false, 49},   // rank 30001: just not
      {"CM", kLowerForm | kPlainForm, true, 52},       // frequent, spelled, no vowel: 72 - 20
      {"CM", kLowerForm | kPlainForm, false, 52},
      {"ABFAHRT", kCapitalForm | kPlainForm, false, 50},  // spelled only
      {"KELSTERBACH", kCapitalForm | kPlainForm, false, 30},  // the thesaurus alone
      {"MTTF", kCapsForm | kPlainForm, false, 10},        // abbreviation
      {"USA", kCapsForm | kPlainForm, false, 54},      // frequent abbreviation: 74 - 20
      {"URTITER", kCapitalForm | kMarkedForm, false, 15},  // only technical
      {"SS", kCapsForm | kPlainForm, false, 0},        // banned
      {"TM", kCapitalForm | kPlainForm, true, 10},     // English symbol
      {"MI", kLowerForm | kCapsForm | kPlainForm, true, 67},
      {"PARIS", kCapitalForm | kPlainForm, true, 40},  // English proper name
  };
  for (const Case& c : cases) {
    // ScoreWord reads only the word and its forms, so the clue and the count of 1 are fillers.
    WordClues word{c.word, {"clue"}, 1, c.forms};
    EXPECT_EQ(ScoreWord(word, c.english ? english_ : german_), c.score) << c.word;
  }
}

TEST_F(ScoreWordTest, BandsCountEveryWordOnce) {
  const WordScoring scoring =
      ScoreWords({{"HAUS", {"x"}, 1, kCapitalForm}, {"SS", {"x"}, 1, kCapsForm}}, german_);
  // A banned word still gets its line and its place in the lowest band, besides being counted in
  // banned. HAUS reaches 97 without kPlainForm because the marker penalty needs kMarkedForm.
  EXPECT_EQ(scoring.lines, (std::vector<std::string>{"HAUS;97", "SS;0"}));
  EXPECT_EQ(scoring.bands[9], 1);
  EXPECT_EQ(scoring.bands[0], 1);
  EXPECT_EQ(scoring.banned, 1);
}

}  // namespace
}  // namespace wordsets
