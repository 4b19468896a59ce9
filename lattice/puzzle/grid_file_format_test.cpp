/*
 * Tests the two file formats at the level of bytes, the key line, and the letter replacement.
 * Expected scrambled text is worked out from the permutation and the shift rather than copied from
 * output, and round trips check that reading undoes writing. The GridFiles fixture supplies a
 * puzzle to write from and a file system in memory to read from, so no real files are touched.
 */
#include "lattice/puzzle/grid_file_format.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/memory_file_system.h"

namespace puzzle {
namespace {

config::LetterTable UpperCaseLetters() {
  config::LetterTable t;
  t.allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  t.Derive();
  return t;
}

TEST(ScrambleKey, KeyLineRoundTrip) {
  // The keys include bytes above 127 and control characters. The last one gives its length
  // explicitly.
  for (std::string key : {std::string("A"), std::string("GEHEIM"), std::string("\x8E\x99 z~"),
                          std::string(26, 'Q'), std::string("\x01\xFF\x10\x80", 4)}) {
    const std::string line = EncodeKeyLine(key);
    EXPECT_EQ(line.size(), 1 + 2 * key.size());
    EXPECT_TRUE(IsScrambleKeyLine(line)) << line;
    // A line end inside the key line would split it when it is read back.
    EXPECT_EQ(line.find_first_of("\r\n\x1A="), std::string::npos) << line;
    EXPECT_EQ(DecodeKeyLine(line), key);
  }
}

TEST(ScrambleKey, KeyIsWrittenFromItsLastCharacter) {
  // 'A' is 0x41: low four bits 1, high four bits 4.
  EXPECT_EQ(EncodeKeyLine("A"), "@Bv");
  // B is 0x42 and comes first as "Cv"; the "Bv" of A follows.
  EXPECT_EQ(EncodeKeyLine("AB"), "@CvBv");
}

// A lone "@" has odd length but no pair, and "@BvB" has a pair and a half, so neither is a key
// line.
TEST(ScrambleKey, KeyLineShapes) {
  struct Case {
    std::string line;
    bool key;
  } cases[] = {{"@Bv", true},  {"@BvBv", true}, {"@", false},  {"@B", false},
               {"@BvB", false}, {"Bv@", false}, {"-", false},  {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsScrambleKeyLine(c.line), c.key) << c.line;
  // Any characters decode to some byte each.
  EXPECT_EQ(DecodeKeyLine("@\x01\xFE\r\n").size(), 2u);
}

TEST(LetterScrambler, PermutationSwapsByKeyCharacters) {
  // Every step l exchanges positions l and (k mod 26) + 1; 'A' is 65, and
  // 65 mod 26 = 13: each step swaps with position 14 as it then stands.
  std::string expected = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Index 13 counts from 0 and is the position 14 named above.
  for (std::size_t l = 0; l < 26; ++l) std::swap(expected[l], expected[13]);
  EXPECT_EQ(LetterScrambler("A").Permutation(), expected);
  // The key is used cyclically from its first character.
  std::string two = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // A selects index 13 and B, which is 66, index 14. A takes the even steps because the key starts
  // with it.
  for (std::size_t l = 0; l < 26; ++l) std::swap(two[l], two[l % 2 == 0 ? 13 : 14]);
  EXPECT_EQ(LetterScrambler("AB").Permutation(), two);
  for (const char* key : {"A", "GEHEIM", "\x8E\x99", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"}) {
    const std::string p = LetterScrambler(key).Permutation();
    // Swaps can neither lose nor repeat a letter, so 26 different ones must remain whatever the
    // key.
    EXPECT_EQ(std::set<char>(p.begin(), p.end()).size(), 26u) << key;
  }
}

TEST(LetterScrambler, ShiftedReplacementRoundTrip) {
  const LetterScrambler s("GEHEIM");
  const std::string p = s.Permutation();
  // Letter c at shift n becomes P[(c - 'A' + n) mod 26 + 1].
  EXPECT_EQ(s.Scramble('A', 0), p[0]);
  EXPECT_EQ(s.Scramble('C', 3), p[5]);
  // The shift 110 belongs to the last cell, column 60 and row 50. The sum 135 wraps to index 5,
  // the same letter as for C at shift 3.
  EXPECT_EQ(s.Scramble('Z', 110), p[(25 + 110) % 26]);
  // All 256 byte values are tried, so characters that pass unchanged are checked along with the
  // letters.
  for (int shift : {0, 1, 2, 25, 26, 61, 110})
    for (int ch = 0; ch < 256; ++ch) {
      const unsigned char c = static_cast<unsigned char>(ch);
      const unsigned char scrambled = s.Scramble(c, shift);
      if (c < 'A' || c > 'Z') {
        EXPECT_EQ(scrambled, c);
      }
      EXPECT_EQ(s.Unscramble(scrambled, shift), c);
    }
  EXPECT_EQ(UnscrambleWord(ScrambleWord("KREUZ-WORT", s), s), "KREUZ-WORT");
}

class GridFiles : public ::testing::Test {
 protected:
  // The extent is brought up to date after each change because GridFileText takes the number of
  // rows from it.
  void Put(int x, int y, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
      s.working.Set(x + static_cast<int>(i), y, static_cast<unsigned char>(text[i]));
    s.MarkExtentStale();
    puzzle::UpdateExtent(s);
  }
  // The caller owns the returned file. Used as *Open(...), it lives until the end of the full
  // statement, which covers the whole read.
  std::unique_ptr<platform::InputFile> Open(std::string_view content) {
    fs.AddFile("IN.TXT", content);
    int error = 0;
    return fs.OpenRead("IN.TXT", &error);
  }

  // Declared before the puzzle, since members are built in order and the puzzle is constructed
  // from it.
  config::LetterTable letters = UpperCaseLetters();
  puzzle::Puzzle s{letters};
  platform::MemoryFileSystem fs;
};

// The unused row 2 still gives a line end, so row 3 keeps its place. Blanks before a letter are
// written, those after the last one are not: the Z in column 60 follows 59 blanks.
TEST_F(GridFiles, GridFileHoldsUsedRowsUpToTheirLastCell) {
  Put(1, 1, "AB#");
  Put(3, 3, "C D  ");
  Put(60, 4, "Z");
  EXPECT_EQ(GridFileText(s, nullptr),
            "AB#\r\n\r\n  C D\r\n" + std::string(59, ' ') + "Z\r\n");
  puzzle::ClearGrid(s);
  EXPECT_EQ(GridFileText(s, nullptr), "");
}

TEST_F(GridFiles, ScrambledGridShiftsByColumnAndRow) {
  Put(1, 1, "AB#");
  Put(2, 2, "a");
  const LetterScrambler key("K");
  const std::string p = key.Permutation();
  // A at (1,1) has shift 2 and B at (2,1) shift 3, giving indices 2 and 4. The '#', the blank and
  // the lower-case a pass unchanged.
  std::string expected = {p[0 + 2], p[1 + 3], '#', '\r', '\n', ' ', 'a', '\r', '\n'};
  EXPECT_EQ(GridFileText(s, &key), expected);
}

TEST_F(GridFiles, DefinitionsFileListsBothDirections) {
  s.across = {{"AB", "Erstes Paar"}, {"CD", "x=y"}};
  s.down = {{"AC", ""}};
  // Later '=' signs belong to the definition, and an empty definition still keeps its '='.
  EXPECT_EQ(DefinitionsFileText(s, ""), "-\r\nAB=Erstes Paar\r\nCD=x=y\r\n|\r\nAC=\r\n");
  s.across.clear();
  s.down.clear();
  EXPECT_EQ(DefinitionsFileText(s, ""), "-\r\n|\r\n");
}

TEST_F(GridFiles, ScrambledDefinitionsCarryTheKeyLine) {
  s.across = {{"AB", "Paar"}};
  const LetterScrambler key("KEY");
  const std::string p = key.Permutation();
  // Positions count from 1, so A moves to index 1 and B to index 3. The definition "Paar" stays
  // readable.
  const std::string word = {p[0 + 1], p[1 + 2]};
  EXPECT_EQ(DefinitionsFileText(s, "KEY"),
            EncodeKeyLine("KEY") + "\r\n-\r\n" + word + "=Paar\r\n|\r\n");
}

// Every line is longer than a row, and neighbouring rows have different letters. If the cut-off
// tail of a line were taken as a row of its own, the rows below would hold the wrong letter.
TEST_F(GridFiles, GridReaderCutsRowsAndColumns) {
  std::string content;
  for (int y = 1; y <= 52; ++y)
    content += std::string(70, static_cast<char>('A' + y % 26)) + "\r\n";
  puzzle::Grid g;
  ReadGridFile(*Open(content), g);
  for (int y = 1; y <= 50; ++y) {
    EXPECT_EQ(g.At(1, y), 'A' + y % 26);
    EXPECT_EQ(g.At(60, y), 'A' + y % 26);
  }
}

// CR, LF and CR LF each end one line, so "\r\r" leaves an empty row between. A last line without
// an end still counts, and zero bytes are stored like other characters.
TEST_F(GridFiles, GridReaderTakesAnyLineEndsAndBytes) {
  struct Case {
    std::string content;
    std::vector<std::string> rows;
  } cases[] = {
      {"AB\nC\n\nD", {"AB", "C", "", "D"}},
      {"AB\rC\r\rD\r", {"AB", "C", "", "D"}},
      {"AB\r\nC", {"AB", "C"}},
      {std::string("A\0B\x01\xFF", 5), {std::string("A\0B\x01\xFF", 5)}},
      {"", {}},
  };
  for (const Case& c : cases) {
    puzzle::Grid g;
    ReadGridFile(*Open(c.content), g);
    puzzle::Grid expected;
    for (std::size_t y = 0; y < c.rows.size(); ++y)
      for (std::size_t x = 0; x < c.rows[y].size(); ++x)
        expected.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1,
                     static_cast<unsigned char>(c.rows[y][x]));
    EXPECT_TRUE(g == expected) << c.content;
  }
}

// Section lines must match exactly: a trailing blank or a small first letter makes them refused.
// The long case is cut to 40 and 120 characters.
TEST_F(GridFiles, DefinitionLines) {
  using Kind = DefinitionLine::Kind;
  struct Case {
    std::string line;
    Kind kind;
    std::string word, definition;
  } cases[] = {
      {"-", Kind::kAcross, "", ""},
      {"Waagrecht", Kind::kAcross, "", ""},
      {"|", Kind::kDown, "", ""},
      {"Senkrecht", Kind::kDown, "", ""},
      {"HAUS=Gebaeude", Kind::kEntry, "HAUS", "Gebaeude"},
      {"A=b=c", Kind::kEntry, "A", "b=c"},
      {"=ohne Wort", Kind::kEntry, "", "ohne Wort"},
      {"WORT=", Kind::kEntry, "WORT", ""},
      {std::string(50, 'W') + "=" + std::string(130, 'd'), Kind::kEntry, std::string(40, 'W'),
       std::string(120, 'd')},
      {"waagrecht", Kind::kRefused, "", ""},
      {"- ", Kind::kRefused, "", ""},
      {"", Kind::kRefused, "", ""},
      {"nur Text", Kind::kRefused, "", ""},
  };
  for (const Case& c : cases) {
    const DefinitionLine d = ParseDefinitionLine(c.line);
    EXPECT_EQ(d.kind, c.kind) << c.line;
    EXPECT_EQ(d.word, c.word) << c.line;
    EXPECT_EQ(d.definition, c.definition) << c.line;
  }
}

// VOR stands before any section and so goes to the across list. Coming back to a section appends
// to its list, and "kaputt" is the one refused line.
TEST_F(GridFiles, DefinitionsReaderSections) {
  DefinitionsFile d = ReadDefinitionsFile(
      *Open("VOR=davor\r\nSenkrecht\r\nAB=ab\r\nkaputt\r\nWaagrecht\r\nCD=cd\r\n|\r\nEF=ef\r\n"));
  EXPECT_FALSE(d.scrambled);
  ASSERT_EQ(d.across.size(), 2u);
  EXPECT_EQ(d.across[0].word, "VOR");
  EXPECT_EQ(d.across[1].word, "CD");
  ASSERT_EQ(d.down.size(), 2u);
  EXPECT_EQ(d.down[1].definition, "ef");
  EXPECT_EQ(d.refusedLines, 1);

  d = ReadDefinitionsFile(*Open("Senkrecht\nAB=ab\nCD=cd\n"));
  EXPECT_TRUE(d.across.empty());
  EXPECT_EQ(d.down.size(), 2u);
}

TEST_F(GridFiles, DefinitionsReaderUnscramblesWordsAfterAKeyLine) {
  s.across = {{"KREUZ", "Zeichen"}};
  s.down = {{"WORT", "Begriff"}};
  // The writer's output is fed straight to the reader, so the key is taken from the file and not
  // passed along.
  DefinitionsFile d = ReadDefinitionsFile(*Open(DefinitionsFileText(s, "GEHEIM")));
  EXPECT_TRUE(d.scrambled);
  EXPECT_EQ(d.key, "GEHEIM");
  ASSERT_EQ(d.across.size(), 1u);
  EXPECT_EQ(d.across[0].word, "KREUZ");
  EXPECT_EQ(d.across[0].definition, "Zeichen");
  EXPECT_EQ(d.down[0].word, "WORT");
  EXPECT_EQ(d.refusedLines, 0);
}

// The five surplus across entries vanish without being counted as refused, and the section line
// after them still opens the down list.
TEST_F(GridFiles, DefinitionsReaderKeepsABoundedNumberOfEntries) {
  std::string content;
  for (std::size_t i = 0; i < kEntriesReadPerDirection + 5; ++i) content += "AB=x\n";
  content += "|\nCD=y\n";
  const DefinitionsFile d = ReadDefinitionsFile(*Open(content));
  EXPECT_EQ(d.across.size(), kEntriesReadPerDirection);
  EXPECT_EQ(d.down.size(), 1u);
  EXPECT_EQ(d.refusedLines, 0);
}

// An "@" line that is not accepted as a key holds no '=' here, so it shows up as a refused line
// instead.
TEST_F(GridFiles, KeyLineCountsOnlyFirst) {
  struct Case {
    std::string content;
    bool scrambled;
    int refused;
  } cases[] = {
      {"@Bv\r\n-\r\n", true, 0},
      {"@BvB\r\n-\r\n", false, 1},  // even length: no key line
      {"-\r\n@Bv\r\n", false, 1},   // not first
      {"@" + std::string(400, 'B') + "\r\n", true, 0},
  };
  for (const Case& c : cases) {
    const DefinitionsFile d = ReadDefinitionsFile(*Open(c.content));
    EXPECT_EQ(d.scrambled, c.scrambled) << c.content;
    EXPECT_EQ(d.refusedLines, c.refused) << c.content;
  }
  // A key of 200 characters makes a line of 401, well within the length read for a definitions
  // line and above the limit for saved keys.
  EXPECT_EQ(ReadDefinitionsFile(*Open(EncodeKeyLine(std::string(200, 'K')))).key,
            std::string(200, 'K'));
}

}  // namespace
}  // namespace puzzle
