#include "lattice/interchange/puz_format.h"

#include <vector>

#include "lattice/interchange/interchange_test_support.h"

namespace interchange {
namespace {

using testing_support::PuzzleTest;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// A .puz file of the given version, board and strings (title, author,
// copyright, the clues, notes), with the checksums of the format: from
// version 1.3 on they count the notes.
std::string PuzFile(std::string_view version, int width, int height, std::string_view solution,
                    const std::vector<std::string>& strings) {
  const int clues = static_cast<int>(strings.size()) - 4;
  const std::string cib = Bytes({width, height, clues & 0xFF, clues >> 8, 1, 0, 0, 0});
  std::string fill(solution);
  for (char& ch : fill) ch = ch == '.' ? '.' : '-';
  const bool notesCounted = version >= std::string_view("1.3");
  const auto counted = [&](std::size_t i) {
    return !strings[i].empty() && (i + 1 < strings.size() || notesCounted);
  };
  std::uint16_t text = 0;
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const bool clue = i >= 3 && i + 1 < strings.size();
    if (counted(i))
      text = PuzChecksum(clue ? strings[i] : strings[i] + std::string(1, '\0'), text);
  }
  const std::uint16_t cibSum = PuzChecksum(cib, 0);
  std::uint16_t file = PuzChecksum(fill, PuzChecksum(solution, cibSum));
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const bool clue = i >= 3 && i + 1 < strings.size();
    if (counted(i))
      file = PuzChecksum(clue ? strings[i] : strings[i] + std::string(1, '\0'), file);
  }
  const std::uint16_t parts[4] = {cibSum, PuzChecksum(solution, 0), PuzChecksum(fill, 0), text};
  std::string masked(8, '\0');
  for (int i = 0; i < 4; ++i) {
    masked[i] = static_cast<char>("ICHEATED"[i] ^ (parts[i] & 0xFF));
    masked[4 + i] = static_cast<char>("ICHEATED"[4 + i] ^ (parts[i] >> 8));
  }
  std::string bytes = Bytes({file & 0xFF, file >> 8}) + std::string("ACROSS&DOWN\0", 12) +
                      Bytes({cibSum & 0xFF, cibSum >> 8}) + masked + std::string(version) +
                      std::string(16, '\0') + cib + std::string(solution) + fill;
  for (const std::string& text : strings) bytes += text + std::string(1, '\0');
  return bytes;
}

class PuzFormat : public PuzzleTest {
 protected:
  std::string Write(const PuzzleInfo& info = {}) {
    std::string bytes;
    std::string fault;
    EXPECT_TRUE(WritePuz(s, info, bytes, notes, fault)) << fault;
    return bytes;
  }
  // The puzzle of a 3 x 3 grid with a block in the middle, all clued.
  std::string RingFile() {
    Rows({"CAT", "O#A", "WAR"});
    s.across = {{"CAT", "Pet"}, {"WAR", "Strife"}};
    s.down = {{"COW", "Milker"}, {"TAR", "Pitch"}};
    return Write({"Ring", "Me"});
  }
  Simplifications notes;
};

TEST_F(PuzFormat, ChecksumsAsWorkedOutByHand) {
  // One across word AB clued "Z", title "T"; the single letters of the
  // columns are no words of the format.
  Rows({"AB"});
  s.across = {{"AB", "Z"}};
  const std::string file = Write({"T", ""});
  // The format's checksum step: odd sums rotate their low bit to the top
  // (sum >> 1 | 0x8000), even ones shift right; then the byte is added.
  // CIB = width 2, height 1, 1 clue, bitmask 1, not scrambled:
  //   02 01 01 00 01 00 00 00
  //   0 -> 0+2=2 -> 1+1=2 -> 1+1=2 -> 1+0=1 -> 8000+1=8001 -> C000 -> 6000
  //   -> 3000                                                  CIB = 3000
  // File: from CIB over solution "AB", fill "--", "T\0", clue "Z":
  //   3000 -> 1800+41=1841 -> 8C20+42=8C62 -> 4631+2D=465E -> 232F+2D=235C
  //   -> 11AE+54=1202 -> 0901+00=0901 -> 8480+5A=84DA         file = 84DA
  // From 0: solution 0+41=41 -> 8020+42=8062; fill 2D -> 8016+2D=8043;
  //   strings 54 -> 2A+00=2A -> 15+5A=6F.
  // Masked with "ICHEATED": low bytes 49^00 43^62 48^43 45^6F,
  //   high bytes 41^30 54^80 45^80 44^00.
  const std::string expected =
      Bytes({0xDA, 0x84}) + std::string("ACROSS&DOWN\0", 12) + Bytes({0x00, 0x30}) +
      Bytes({0x49, 0x21, 0x0B, 0x2A, 0x71, 0xD4, 0xC5, 0x44}) + std::string("1.3\0", 4) +
      std::string(16, '\0') + Bytes({2, 1, 1, 0, 1, 0, 0, 0}) + "AB--" +
      std::string("T\0\0\0Z\0\0", 7);
  EXPECT_EQ(expected, file);
  EXPECT_EQ(0x84DA, PuzChecksum(file.substr(0x34, 4) + std::string("T\0Z", 3),
                                PuzChecksum(file.substr(0x2C, 8), 0)));
}

TEST_F(PuzFormat, WrittenPuzzleReadsBackWithItsCluesInFormatOrder) {
  const std::string file = RingFile();
  ImportedPuzzle p;
  std::string fault;
  ASSERT_TRUE(ReadPuz(file, letters, p, notes, fault)) << fault;
  EXPECT_EQ("CAT/O#A/WAR/", RowsOf(p.grid));
  ASSERT_EQ(2u, p.across.size());
  EXPECT_EQ("WAR", p.across[1].word);
  EXPECT_EQ("Strife", p.across[1].definition);
  ASSERT_EQ(2u, p.down.size());
  EXPECT_EQ("TAR", p.down[1].word);
  EXPECT_EQ("Ring", p.info.title);
  EXPECT_EQ("Me", p.info.author);
  // 1 across, 1 down, 2 down, 3 across.
  const std::size_t clues = 0x34 + 18 + 5 + 3 + 1;
  EXPECT_EQ(std::string("Pet\0Milker\0Pitch\0Strife\0", 24), file.substr(clues, 24));
  EXPECT_FALSE(notes.Any());
}

TEST_F(PuzFormat, WhatTheFormatCannotHoldIsSimplifiedAndCounted) {
  // A blank cell, a word without an entry, an entry of a one-letter word,
  // an umlaut letter of an extended alphabet.
  letters.allowed += "\x8E";
  letters.Derive();
  Rows({"AB#C", "\x8E" "X D"});
  s.across = {{"AB", "first"}, {"C", "single"}};
  s.down = {{"A\x8E", "umlaut"}};
  const std::string file = Write();
  EXPECT_EQ("AB.C\xC4X.D", file.substr(0x34, 8));
  EXPECT_EQ(1, notes.unfilledCells);
  EXPECT_EQ(3, notes.uncluedWords);  // \x8EX, BX, CD
  EXPECT_EQ(1, notes.droppedClues);  // C
  ImportedPuzzle p;
  std::string fault;
  ASSERT_TRUE(ReadPuz(file, letters, p, notes, fault)) << fault;
  EXPECT_EQ("AB#C/\x8EX#D/", RowsOf(p.grid));
  EXPECT_EQ(1u, p.across.size());  // the empty clues give no entries
  ASSERT_EQ(1u, p.down.size());
  EXPECT_EQ("A\x8E", p.down[0].word);
}

TEST_F(PuzFormat, StringsOfVersion2AreUtf8) {
  // Phi, a-umlaut and the euro sign in UTF-8; the same bytes are read as
  // Windows-1252 in a file of version 1.3.
  const std::vector<std::string> strings = {"Ph\xCF\x86", "", "",
                                            "\xCF\x86 or \xC3\xA4 \xE2\x82\xAC", ""};
  const struct {
    std::string_view version;
    std::string title;
    std::string clue;
    int replaced;
  } cases[] = {
      {std::string_view("2.0\0", 4), "Ph\xED", "\xED or \x84 EUR", 1},
      {std::string_view("1.3\0", 4), "PhI+", "I+ or A$ \x83,\xAA", 7},
  };
  for (const auto& c : cases) {
    ImportedPuzzle p;
    std::string fault;
    notes = {};
    ASSERT_TRUE(ReadPuz(PuzFile(c.version, 2, 1, "AB", strings), letters, p, notes, fault))
        << fault;
    EXPECT_EQ(c.title, p.info.title) << c.version;
    ASSERT_EQ(1u, p.across.size());
    EXPECT_EQ(c.clue, p.across[0].definition) << c.version;
    EXPECT_EQ(c.replaced, notes.replacedCharacters) << c.version;
  }
  // Bytes that are not UTF-8 in a version 2.0 string are replaced and counted.
  ImportedPuzzle p;
  std::string fault;
  notes = {};
  ASSERT_TRUE(ReadPuz(PuzFile(std::string_view("2.0\0", 4), 2, 1, "AB",
                              {"", "", "", "Gr\xFC\xDF", ""}),
                      letters, p, notes, fault))
      << fault;
  ASSERT_EQ(1u, p.across.size());
  EXPECT_EQ("Gr??", p.across[0].definition);
  EXPECT_EQ(2, notes.replacedCharacters);
}

// Before version 1.3 the checksums leave the notes out, from 1.3 on they
// count them: files of both kinds with notes are read.
TEST_F(PuzFormat, NotesCountInTheChecksumsFromVersion13On) {
  for (const std::string_view version :
       {std::string_view("1.2\0", 4), std::string_view("1.3\0", 4), std::string_view("2.0\0", 4)}) {
    ImportedPuzzle p;
    std::string fault;
    EXPECT_TRUE(ReadPuz(PuzFile(version, 2, 1, "AB", {"T", "", "", "Clue", "A note"}), letters, p,
                        notes, fault))
        << version << ": " << fault;
  }
}

TEST_F(PuzFormat, LockedPuzzleKeepsTheSolutionAndTheSolversLetters) {
  Rows({"CAT"});
  s.across = {{"CAT", "Pet"}};
  puzzle::LockPuzzle(s);
  s.working.Set(2, 1, 'O');
  EXPECT_EQ("CAT-O-", Write().substr(0x34, 6));
}

TEST_F(PuzFormat, BytesBeforeTheHeaderAreSkipped) {
  // Some download sites put the file name before the header; the header
  // is found by its magic string, two bytes after the file checksum.
  const std::string file = RingFile();
  for (const std::string& prefix : {std::string("RING.PUZ\r\n\0\0\0", 13), std::string("xy")}) {
    ImportedPuzzle p;
    std::string fault;
    ASSERT_TRUE(ReadPuz(prefix + file, letters, p, notes, fault)) << fault;
    EXPECT_EQ("CAT/O#A/WAR/", RowsOf(p.grid));
    EXPECT_EQ(2u, p.across.size());
  }
  ImportedPuzzle p;
  std::string fault;
  EXPECT_FALSE(ReadPuz(file.substr(1), letters, p, notes, fault));  // no room for the checksum
  EXPECT_EQ("wrong magic: not a .puz file", fault);
}

TEST_F(PuzFormat, RebusAndCircledCellsAreReadPlainAndCounted) {
  std::string file = RingFile();
  const auto section = [](std::string name, std::string data) {
    const std::uint16_t sum = PuzChecksum(data, 0);
    return name + Bytes({static_cast<int>(data.size()), 0, sum & 0xFF, sum >> 8}) + data +
           std::string(1, '\0');
  };
  file += section("GRBS", Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0}));
  file += section("RTBL", " 0:CAT;");
  file += section("GEXT", Bytes({0x80, 0, 0, 0, 0, 0, 0, 0, 0x80}));
  ImportedPuzzle p;
  std::string fault;
  ASSERT_TRUE(ReadPuz(file, letters, p, notes, fault)) << fault;
  EXPECT_EQ(1, notes.rebusCells);
  EXPECT_EQ(2, notes.markedCells);
  EXPECT_EQ("CAT/O#A/WAR/", RowsOf(p.grid));
}

TEST_F(PuzFormat, BadFilesAreRefusedWithTheirFault) {
  const std::string good = RingFile();
  const auto with = [&good](std::size_t at, int byte) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(byte);
    return bytes;
  };
  struct Case {
    std::string name;
    std::string bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"empty", "", "truncated"},
      {"header cut", good.substr(0, 40), "truncated"},
      {"boards cut", good.substr(0, 0x34 + 10), "truncated in the grids"},
      {"no last terminator", good.substr(0, good.size() - 1), "without its terminating NUL"},
      {"clues cut", good.substr(0, good.size() - 12), "without its terminating NUL"},
      {"magic", with(0x02, 'a'), "wrong magic"},
      {"width 0", with(0x2C, 0), "grid of 0 x 3"},
      {"width 61", with(0x2C, 61), "grid of 61 x 3"},
      {"height 51", with(0x2D, 51), "grid of 3 x 51"},
      {"clue count", with(0x2E, 5), "counts 5 clues, the grid has 4 words"},
      {"scrambled", with(0x32, 4), "scrambled"},
      {"file checksum", with(0x00, good[0] ^ 1), "wrong file checksum"},
      {"header checksum", with(0x0E, good[0x0E] ^ 1), "wrong header checksum"},
      {"masked checksum", with(0x13, good[0x13] ^ 1), "wrong masked checksums"},
      {"solution changed", with(0x34, 'D'), "wrong file checksum"},
      {"over-long", good + "xyz", "unexpected bytes after the strings"},
      {"section cut", good + "GEXT" + Bytes({9, 0, 0, 0}) + "abc", "GEXT is truncated"},
      {"section checksum", good + "LTIM" + Bytes({1, 0, 0, 0}) + "7" + std::string(1, '\0'),
       "wrong checksum of extra section LTIM"},
  };
  for (const Case& c : cases) {
    ImportedPuzzle p;
    std::string fault;
    EXPECT_FALSE(ReadPuz(c.bytes, letters, p, notes, fault)) << c.name;
    EXPECT_NE(std::string::npos, fault.find(c.fault)) << c.name << ": " << fault;
  }
}

TEST_F(PuzFormat, EmptyGridIsNotWritten) {
  std::string bytes;
  std::string fault;
  EXPECT_FALSE(WritePuz(s, {}, bytes, notes, fault));
  EXPECT_EQ("the grid is empty", fault);
}

}  // namespace
}  // namespace interchange
