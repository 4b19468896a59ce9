/*
 * Runs the pair commit and its recovery on a MemoryFileSystem. Two tests go through CommitPair,
 * once to success and once into a full disk; the other two lay out by hand what a dead process
 * would leave and call FinishInterruptedPair.
 */
#include "platform/pair_replacement.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace platform {
namespace {

// A process number no process has (above the largest Linux hands out).
constexpr const char* kGoneProcess = "4194400";

TEST(PairReplacement, CommitReplacesBothAndLeavesNothingBeside) {
  MemoryFileSystem fs;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "old definitions");
  int error = 0;
  auto grid = FileReplacement::Begin(fs, "G.RTL", &error);
  auto definitions = FileReplacement::Begin(fs, "G.RTD", &error);
  grid->Write("new grid");
  definitions->Write("new definitions");
  EXPECT_EQ(CommitPair(*grid, *definitions), 0);
  EXPECT_EQ(fs.Content("G.RTL"), "new grid");
  EXPECT_EQ(fs.Content("G.RTD"), "new definitions");
  EXPECT_EQ(fs.List("G.*").size(), 2u);
}

TEST(PairReplacement, AFailedWriteReplacesNeither) {
  MemoryFileSystem fs;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "old definitions");
  // The old files take 8 + 15 = 23 bytes, which leaves 17 for the 108 new ones, so the second
  // write cannot fit.
  fs.SetCapacity(40);
  int error = 0;
  auto grid = FileReplacement::Begin(fs, "G.RTL", &error);
  auto definitions = FileReplacement::Begin(fs, "G.RTD", &error);
  grid->Write("new grid");
  definitions->Write(std::string(100, 'x'));
  EXPECT_NE(CommitPair(*grid, *definitions), 0);
  EXPECT_EQ(fs.Content("G.RTL"), "old grid");
  EXPECT_EQ(fs.Content("G.RTD"), "old definitions");
  EXPECT_EQ(fs.List("G.*").size(), 2u);
}

// What a process killed between the two renames leaves: the definitions
// renamed, the grid still under its temporary name, the pair file.
TEST(PairReplacement, AnInterruptedPairIsFinished) {
  MemoryFileSystem fs;
  const std::string pid = kGoneProcess;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "new definitions");
  fs.AddFile("G.RTL." + pid + ".$$$", "new grid");
  fs.AddFile("G.RTL." + pid + ".PR$",
             "G.RTD." + pid + ".$$$|G.RTD\r\nG.RTL." + pid + ".$$$|G.RTL\r\nEND\r\n");
  // The definitions' temporary file is missing and counts as renamed already; only the grid is
  // moved, and the pair counts as finished.
  EXPECT_EQ(FinishInterruptedPair(fs, "G.RTL"), 1);
  EXPECT_EQ(fs.Content("G.RTL"), "new grid");
  EXPECT_EQ(fs.Content("G.RTD"), "new definitions");
  EXPECT_EQ(fs.List("G.*").size(), 2u);
  // The pair file went with the first call, so there is nothing left to finish.
  EXPECT_EQ(FinishInterruptedPair(fs, "G.RTL"), 0);
}

TEST(PairReplacement, AnIncompletePairFileChangesNoFile) {
  MemoryFileSystem fs;
  const std::string pid = kGoneProcess;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "old definitions");
  fs.AddFile("G.RTL." + pid + ".$$$", "new grid");
  fs.AddFile("G.RTD." + pid + ".$$$", "new defini");
  // The text stops inside its second line, before END. Even the complete first line must not be
  // carried out, though its temporary file exists.
  fs.AddFile("G.RTL." + pid + ".PR$", "G.RTD." + pid + ".$$$|G.RTD\r\nG.RTL");
  EXPECT_EQ(FinishInterruptedPair(fs, "G.RTL"), 0);
  EXPECT_EQ(fs.Content("G.RTL"), "old grid");
  EXPECT_EQ(fs.Content("G.RTD"), "old definitions");
  EXPECT_FALSE(fs.Exists("G.RTL." + pid + ".PR$"));
}

}  // namespace
}  // namespace platform
