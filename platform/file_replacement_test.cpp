#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include "platform/memory_file_system.h"

namespace platform {
namespace {

TEST(FileReplacement, CommitReplacesTheFileAndLeavesNoTemporaryFile) {
  MemoryFileSystem fs;
  fs.AddFile("GRID.RTL", "old\r\n");
  int error = -1;
  auto out = FileReplacement::Begin(fs, "GRID.RTL", &error);
  ASSERT_TRUE(out);
  out->Write("new\r\n");
  EXPECT_EQ(fs.Content("GRID.RTL"), "old\r\n");  // untouched until the commit
  EXPECT_EQ(out->Commit(), 0);
  EXPECT_EQ(fs.Content("GRID.RTL"), "new\r\n");
  EXPECT_FALSE(fs.Exists(ReplacementNameFor("GRID.RTL")));
}

TEST(FileReplacement, FailedWriteKeepsTheOldFile) {
  MemoryFileSystem fs;
  fs.AddFile("GRID.RTL", "old content\r\n");
  fs.SetCapacity(20);
  int error = 0;
  auto out = FileReplacement::Begin(fs, "GRID.RTL", &error);
  ASSERT_TRUE(out);
  out->Write("0123456789");
  EXPECT_NE(out->Write("0123456789"), 0);
  EXPECT_NE(out->Commit(), 0);
  EXPECT_EQ(fs.Content("GRID.RTL"), "old content\r\n");
  EXPECT_FALSE(fs.Exists(ReplacementNameFor("GRID.RTL")));
}

TEST(FileReplacement, DroppedWithoutCommitKeepsTheOldFile) {
  MemoryFileSystem fs;
  fs.AddFile("A.EBR", "old");
  {
    int error = 0;
    auto out = FileReplacement::Begin(fs, "A.EBR", &error);
    out->Write("half");
  }
  EXPECT_EQ(fs.Content("A.EBR"), "old");
  EXPECT_FALSE(fs.Exists(ReplacementNameFor("A.EBR")));
}

TEST(FileReplacement, MissingDirectoryIsReportedAtBegin) {
  MemoryFileSystem fs;
  int error = 0;
  EXPECT_FALSE(FileReplacement::Begin(fs, "NODIR/GRID.RTL", &error));
  EXPECT_NE(error, 0);
}

}  // namespace
}  // namespace platform
