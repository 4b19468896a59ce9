/*
 * Tests the score and ban list reader from single lines up to whole path lists. The line parser is
 * checked by a table, the score store by direct calls, and the file readers on an in-memory file
 * system. The readers write into a WordScores that the caller passes in, so the tests look both at
 * the returned reading and at the scores afterwards.
 */
#include "lattice/words/word_scores.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace words {
namespace {

// Word and score are compared only where the fault is kNone; the "" and 0 of the failing rows are
// fillers. The 20-digit score must come out as kOutOfRange, not wrap into a valid number, and the
// last word is too long with 41 letters.
TEST(ParseScoreLine, Table) {
  struct Case {
    const char* line;
    const char* word;
    int score;
    ScoreLineFault fault;
  } cases[] = {
      {"HAUS;90", "HAUS", 90, ScoreLineFault::kNone},
      {"haus;90", "HAUS", 90, ScoreLineFault::kNone},  // lists from elsewhere are lower case
      {" AAL ; 0 ", "AAL", 0, ScoreLineFault::kNone},
      {"ZEBRA;100", "ZEBRA", 100, ScoreLineFault::kNone},
      {"HAUS", "", 0, ScoreLineFault::kNoSeparator},
      {"HAUS;", "", 0, ScoreLineFault::kBadScore},
      {"HAUS;9x", "", 0, ScoreLineFault::kBadScore},
      {"HAUS;-1", "", 0, ScoreLineFault::kOutOfRange},
      {"HAUS;101", "", 0, ScoreLineFault::kOutOfRange},
      {"HAUS;99999999999999999999", "", 0, ScoreLineFault::kOutOfRange},
      {"H\x84US;50", "", 0, ScoreLineFault::kNotAWord},  // CP437 a umlaut: not folded
      {"ICE CREAM;50", "", 0, ScoreLineFault::kNotAWord},
      {";50", "", 0, ScoreLineFault::kNotAWord},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNO;50", "", 0, ScoreLineFault::kNotAWord},
  };
  for (const Case& c : cases) {
    ScoreLine parsed = ParseScoreLine(c.line);
    EXPECT_EQ(parsed.fault, c.fault) << c.line;
    if (c.fault == ScoreLineFault::kNone) {
      EXPECT_EQ(parsed.word, c.word) << c.line;
      EXPECT_EQ(parsed.score, c.score) << c.line;
    }
  }
}

TEST(WordScores, UnknownWordsTakeTheDefaultAndBannedNeverPass) {
  WordScores scores;
  scores.Set("HAUS", 90);
  scores.Set("MTTF", 10);
  scores.Ban("SS");
  EXPECT_EQ(scores.Score("HAUS"), 90);
  EXPECT_EQ(scores.Score("EIGENWORT"), kUnknownWordScore);
  EXPECT_FALSE(scores.Known("EIGENWORT"));
  EXPECT_TRUE(scores.Banned("SS"));
  EXPECT_TRUE(scores.Passes("HAUS", kMagazineMinScore));
  EXPECT_TRUE(scores.Passes("EIGENWORT", kMagazineMinScore));
  EXPECT_FALSE(scores.Passes("MTTF", kMagazineMinScore));
  // MTTF passes because 10 >= 0. SS has 0, which also reaches the minimum 0, and is held back only
  // by the separate test for a banned word.
  EXPECT_TRUE(scores.Passes("MTTF", 0));
  EXPECT_FALSE(scores.Passes("SS", 0));
}

TEST(ReadScoreFile, BadLinesAreNamedCountedAndSkipped) {
  platform::MemoryFileSystem fs;
  fs.AddFile("DEUTSCH.SCO",
             "# scores\r\nHAUS;90\r\nHAUS 90\r\n\r\nAAL;200\nTM;5\nGR\x9A\x9ASSE;40\r\nBAUM;x\r\n");
  WordScores scores;
  ScoreFileReading reading = ReadScoreFile(fs, "DEUTSCH.SCO", scores);
  EXPECT_EQ(reading.error, 0);
  EXPECT_EQ(reading.words, 2);
  EXPECT_EQ(reading.badCount, 4);
  ASSERT_EQ(reading.bad.size(), 4u);
  EXPECT_EQ(reading.bad[0].lineNumber, 3);
  EXPECT_EQ(reading.bad[1].lineNumber, 5);
  EXPECT_EQ(reading.bad[3].lineNumber, 8);
  EXPECT_EQ(DescribeBadLine(reading, reading.bad[1]),
            "DEUTSCH.SCO:5: the score is not within 0..100: AAL;200");
  EXPECT_EQ(scores.Score("TM"), 5);
  EXPECT_FALSE(scores.Known("AAL"));
}

TEST(ReadScoreFile, KeepsOnlyTheFirstBadLinesButCountsAll) {
  platform::MemoryFileSystem fs;
  std::string text;
  for (int i = 0; i < 30; ++i) text += "BAD\r\n";
  fs.AddFile("X.SCO", text);
  WordScores scores;
  ScoreFileReading reading = ReadScoreFile(fs, "X.SCO", scores);
  EXPECT_EQ(reading.badCount, 30);
  EXPECT_EQ(reading.bad.size(), kMaxBadLinesKept);
}

TEST(ReadScoreFile, MissingFileReportsTheError) {
  platform::MemoryFileSystem fs;
  WordScores scores;
  EXPECT_EQ(ReadScoreFile(fs, "NONE.SCO", scores).error, platform::doserr::kFileNotFound);
}

// SS goes from 70 to 0 because the ban list is read second, and "sa" must be upper-cased to hit
// SA.
TEST(LoadPathListScores, TheBanListOverridesTheScores) {
  platform::MemoryFileSystem fs;
  fs.AddFile("D/DEUTSCH.SCO", "SS;70\r\nSA;60\r\nHAUS;90\r\n");
  fs.AddFile("D/DEUTSCH.BAN", "# never printed\r\nSS\r\nsa\r\n");
  WordScores scores;
  std::vector<ScoreFileReading> readings = LoadPathListScores(fs, "D/DEUTSCH", scores);
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_TRUE(scores.Banned("SS"));
  EXPECT_TRUE(scores.Banned("SA"));
  EXPECT_EQ(scores.Score("HAUS"), 90);
  // A later score file rescores a word.
  fs.AddFile("USER.SCO", "HAUS;40\r\n");
  ReadScoreFile(fs, "USER.SCO", scores);
  EXPECT_EQ(scores.Score("HAUS"), 40);
  // Having neither file is no error: the result is just empty.
  EXPECT_TRUE(LoadPathListScores(fs, "NONE", scores).empty());
}

}  // namespace
}  // namespace words
