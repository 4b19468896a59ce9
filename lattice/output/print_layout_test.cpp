#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "lattice/output/arrow_layout.h"
#include "lattice/output/print_test_support.h"

namespace output {
namespace {

using testing_support::PrintBench;

// Compares with the golden file; UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& name, const std::string& bytes) {
  if (std::getenv("UPDATE_GOLDEN") != nullptr) {
    std::ofstream(testing_support::GoldenPath(name), std::ios::binary) << bytes;
    return;
  }
  EXPECT_EQ(bytes, testing_support::GoldenFile(name)) << name;
}

struct GoldenCase {
  const char* file;
  PrintOptions options;
};

PrintOptions Numbered(bool withLengths, bool onePerLine) {
  PrintOptions o;
  o.layout = Layout::kNumbered;
  o.withLengths = withLengths;
  o.onePerLine = onePerLine;
  return o;
}

PrintOptions Coordinate() {
  PrintOptions o;
  o.layout = Layout::kCoordinate;
  o.columnLetters = true;
  o.countBlocks = true;
  o.doubleLines = true;
  o.withTitle = true;
  o.title = "KOORD.RTF";
  return o;
}

TEST(PrintLayout, ByteStreamsMatchTheGoldenFiles) {
  PrintOptions solution = Numbered(false, false);
  solution.withSolution = true;
  PrintOptions letters = Coordinate();
  letters.rowLetters = true;
  letters.drawBlocks = true;
  letters.countBlocks = false;
  const GoldenCase cases[] = {
      {"numbered.golden", Numbered(false, false)},
      {"numbered_lengths.golden", Numbered(true, false)},
      {"numbered_one_per_line.golden", Numbered(false, true)},
      {"numbered_solution.golden", solution},
      {"coordinate_counts.golden", Coordinate()},
      {"coordinate_letters_blocks.golden", letters},
  };
  for (const GoldenCase& c : cases) {
    PrintBench b;
    ExpectGolden(c.file, b.Print(c.options));
  }
}

// A printer whose character is 2 horizontal units wide (the widths of the
// constants doubled with it) prints every character where the 1-unit one
// does: the filler spaces count 2 units each.
TEST(PrintLayout, TwoUnitCharactersPrintInTheSameColumns) {
  std::string twoUnits = std::regex_replace(
      testing_support::kTestPrinter, std::regex("CONSTANTS: 36 40 3 1 8 1 4 4 1 3 5 60"),
      "CONSTANTS: 36 40 3 1 8 2 8 8 2 6 10 60");
  // The width of each one-piece figure (after its count and pitch) doubled.
  twoUnits = std::regex_replace(twoUnits, std::regex(": 1 12 5 "), ": 1 12 10 ");
  twoUnits = std::regex_replace(twoUnits, std::regex(": 1 10 1 "), ": 1 10 2 ");
  PrintOptions arrow;
  arrow.layout = Layout::kArrow;
  for (const PrintOptions& o : {Numbered(true, false), Coordinate(), arrow}) {
    PrintBench one, two;
    two.printer = testing_support::ParsedPrinter(twoUnits);
    ASSERT_EQ(two.printer.Constant(config::kCharacterUnits), 2);
    EXPECT_EQ(two.Print(o), one.Print(o));
  }
}

TEST(PrintLayout, TitleIsTheNameWithoutDirectoryAndExtension) {
  for (const char* name : {"RAETSEL", "RAETSEL.RTL", "..\\GRIDS\\RAETSEL.RTL", "C:RAETSEL.PDF",
                           "/home/anna/raetsel/RAETSEL.ipuz"}) {
    PrintBench b;
    PrintOptions o = Numbered(false, false);
    o.withTitle = true;
    o.withSolution = true;
    o.title = name;
    const std::string bytes = b.Print(o);
    // Above the puzzle and above the solution.
    EXPECT_NE(bytes.find("<12>RAETSEL\r\n\r\n"), std::string::npos) << name << ": " << bytes;
    EXPECT_NE(bytes.find("<10>RAETSEL\r\n\r\n"), std::string::npos) << name << ": " << bytes;
    EXPECT_EQ(bytes.find("RAETSEL."), std::string::npos) << name << ": " << bytes;
  }
}

// A title typed by the user stands as it is, dots and slashes included.
TEST(PrintLayout, AnOwnTitleIsPrintedAsTyped) {
  PrintBench b;
  PrintOptions o = Numbered(false, false);
  o.withTitle = true;
  o.withSolution = true;
  o.title = "RAETSEL.RTL";
  o.ownTitle = "Nr. 7/2026";
  const std::string bytes = b.Print(o);
  EXPECT_NE(bytes.find("<12>Nr. 7/2026\r\n\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("<10>Nr. 7/2026\r\n\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("RAETSEL"), std::string::npos) << bytes;
}

TEST(PrintLayout, ArrowLayoutWithSolutionWordMatchesItsGoldenFile) {
  PrintBench b;
  PrintOptions o;
  o.layout = Layout::kArrow;
  o.withSolution = true;
  o.solutionWord = "TOR";
  platform::Random random(7);
  ASSERT_TRUE(PlaceSolutionWord(b.puzzle, 3, 4, o.solutionWord, random, o.solutionPositions));
  ExpectGolden("arrow_solution_word.golden", b.Print(o));
}

// + + + +   Three blocks carry the clues of TOR, TAL and RE; the other
// + T O R   blocks carry none, and the blank cell belongs to no word (the
// + A   E   one-letter words have no entries): all of them print filled.
// + L + +
void PutFilledCellsPuzzle(puzzle::Puzzle& p) {
  p = puzzle::Puzzle(*p.letters);
  const char* rows[] = {"++++", "+TOR", "+A E", "+L++"};
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 4; ++x) p.working.Set(x, y, static_cast<unsigned char>(rows[y - 1][x - 1]));
  p.across = {{"TOR", "Eingang"}};
  p.down = {{"TAL", "Senke"}, {"RE", "Tonsilbe"}};
  p.MarkExtentStale();
  puzzle::UpdateExtent(p);
}

TEST(PrintLayout, ArrowLayoutFillsBlocksWithoutClueAndBlankCells) {
  PrintBench b;
  PutFilledCellsPuzzle(b.puzzle);
  PrintOptions o;
  o.layout = Layout::kArrow;
  const std::string bytes = b.Print(o);
  ExpectGolden("arrow_filled_cells.golden", bytes);
  // The block figure of the test printer, once for each of the six idle
  // blocks and the blank cell.
  std::size_t figures = 0;
  for (std::size_t at = 0; (at = bytes.find("#####", at)) != std::string::npos; at += 5) ++figures;
  EXPECT_EQ(figures, 7u) << bytes;

  // A printer without fine line feed prints the figure in both text lines
  // of the cell, cut to the cell: no line returns to print over itself.
  b.printer = testing_support::ParsedPrinter(config::testing_support::BuiltDataFile("TEXT.PRT"));
  const std::string text = b.Print(o);
  std::size_t lineStart = 0;
  std::vector<std::string> lines;
  for (std::size_t end; (end = text.find("\r\n", lineStart)) != std::string::npos; lineStart = end + 2)
    lines.push_back(text.substr(lineStart, end - lineStart));
  for (const std::string& line : lines) EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  ASSERT_GE(lines.size(), 11u) << text;
  EXPECT_EQ(lines[1], "\xb3####\xb3    \xb3####\xb3    \xb3") << text;
  EXPECT_EQ(lines[2], "\xb3####\xb3Senk\xb3####\xb3Tons\xb3") << text;
  // The third row: an idle block, A, the blank cell, E.
  EXPECT_EQ(lines[9], "\xb3####\xb3    \xb3####\xb3    \xb3") << text;
  EXPECT_EQ(lines[10], "\xb3####\xb3    \xb3####\xb3    \xb3") << text;
}

}  // namespace
}  // namespace output

namespace output {
namespace {

TEST(PrintLayout, DefinitionWithoutValuesOrWithZeroConstantsStillPrints) {
  for (const char* definition : {"", "CONSTANTS: 0 0 0 0 0 0 0 0 0 0 0 0\r\nEMPTYZR: 9 12 5\r\n",
                                 "CONSTANTS: 1 0 0 0 0 0 0 0 0 0 0 0\r\nDOWN: 2 10 1 0 0 0 250\r\n"}) {
    for (Layout layout : {Layout::kNumbered, Layout::kArrow, Layout::kCoordinate}) {
      testing_support::PrintBench b;
      b.printer = testing_support::ParsedPrinter(definition);
      PrintOptions o;
      o.layout = layout;
      o.withSolution = true;
      o.countBlocks = true;
      const std::string bytes = b.Print(o);
      EXPECT_NE(bytes.find("R O T E"), std::string::npos) << definition;
    }
  }
}

}  // namespace
}  // namespace output
