#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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
