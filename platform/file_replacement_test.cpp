/*
 * Runs replacements against an in-memory file system, and against a real directory where a pipe is
 * needed. Most tests follow a replacement from Begin through Write to its commit or destruction,
 * then check what the target's name holds and whether the temporary file is gone. Failures come
 * from a capacity limit, blocked names, a lock, another writer and a missing directory.
 */
#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/memory_file_system.h"
#include "platform/real_file_system.h"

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
  // The first error is kept, so this holds whichever of the two writes passes the limit.
  EXPECT_NE(out->Write("0123456789"), 0);
  EXPECT_NE(out->Commit(), 0);
  EXPECT_EQ(fs.Content("GRID.RTL"), "old content\r\n");
  EXPECT_FALSE(fs.Exists(ReplacementNameFor("GRID.RTL")));
}

TEST(FileReplacement, DroppedWithoutCommitKeepsTheOldFile) {
  MemoryFileSystem fs;
  fs.AddFile("A.EBR", "old");
  {
    // The inner scope destroys the replacement before the checks, so they see what its destructor
    // leaves.
    int error = 0;
    auto out = FileReplacement::Begin(fs, "A.EBR", &error);
    out->Write("half");
  }
  EXPECT_EQ(fs.Content("A.EBR"), "old");
  EXPECT_FALSE(fs.Exists(ReplacementNameFor("A.EBR")));
}

TEST(FileReplacement, TemporaryNamesCarryTheProcessNumberBeforeTheLastExtension) {
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(TemporaryNameFor("GRID.RTL.$$$"), "GRID.RTL." + pid + ".$$$");
  // Attempt 0 has no suffix and attempt 1 adds "-2", so attempt 2 adds "-3".
  EXPECT_EQ(TemporaryNameFor("W\\LEXICONA.COP", 2), "W\\LEXICONA." + pid + "-3.COP");
  EXPECT_EQ(TemporaryNameFor("my.dir/NAME"), "my.dir/NAME." + pid);
  EXPECT_EQ(ReplacementNameFor("GRID.RTL"), "GRID.RTL." + pid + ".$$$");
}

TEST(FileReplacement, NamesTakenAreSkippedAndLeftAlone) {
  MemoryFileSystem fs;
  fs.AddFile("GRID.RTL", "old");
  fs.AddFile(TemporaryNameFor("GRID.RTL.$$$"), "left by a crash");
  int error = 0;
  // Both run in one process and so try the same names: the leftover holds attempt 0, the first
  // replacement's file attempt 1, and the second gets attempt 2.
  auto first = FileReplacement::Begin(fs, "GRID.RTL", &error);
  auto second = FileReplacement::Begin(fs, "GRID.RTL", &error);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->TemporaryName(), TemporaryNameFor("GRID.RTL.$$$", 1));
  EXPECT_EQ(second->TemporaryName(), TemporaryNameFor("GRID.RTL.$$$", 2));
  first->Write("first");
  second->Write("second");
  EXPECT_EQ(first->Commit(), 0);
  EXPECT_EQ(fs.Content("GRID.RTL"), "first");
  // Commit takes no version from the caller, so the later one wins although the file changed since
  // its Begin.
  EXPECT_EQ(second->Commit(), 0);
  EXPECT_EQ(fs.Content("GRID.RTL"), "second");
  EXPECT_EQ(fs.Content(TemporaryNameFor("GRID.RTL.$$$")), "left by a crash");
}

TEST(FileReplacement, ATemporaryNameBlockedByADirectoryFailsTheBegin) {
  MemoryFileSystem fs;
  fs.AddDirectory(ReplacementNameFor("GRID.RTL"));
  int error = 0;
  // The directory does not count as a taken name, so Begin gives up at once instead of going on to
  // "-2".
  EXPECT_FALSE(FileReplacement::Begin(fs, "GRID.RTL", &error));
  EXPECT_EQ(error, doserr::kAccessDenied);
}

TEST(FileReplacement, NothingTakesThePlaceOfADirectoryPipeOrDevice) {
  MemoryFileSystem fs;
  fs.AddDirectory("OUT.RTF");
  int error = 0;
  EXPECT_FALSE(FileReplacement::Begin(fs, "OUT.RTF", &error));
  EXPECT_EQ(error, doserr::kAccessDenied);
  // The target is checked before a temporary file is created, so none is left.
  EXPECT_TRUE(fs.List("OUT.RTF.*").empty());

  // mkdtemp writes the final name into this array, so it has to be writable.
  char pattern[] = "/tmp/file_replacement_XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  ASSERT_EQ(::mkfifo((dir + "/PIPE.RTF").c_str(), 0600), 0);
  RealFileSystem disk{DosPathMapper()};
  EXPECT_FALSE(FileReplacement::Begin(disk, dir + "/PIPE.RTF", &error));
  EXPECT_EQ(error, doserr::kAccessDenied);
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "/PIPE.RTF"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  std::filesystem::remove_all(dir);
}

TEST(FileReplacement, CommitIfUnchangedKeepsAnotherWritersFile) {
  MemoryFileSystem fs;
  fs.AddFile("GRID.RTL", "old");
  int error = 0;
  // Taken before the other write below, so the stamp describes "old".
  const FileStamp read = fs.OpenRead("GRID.RTL", &error)->Stamp();
  auto out = FileReplacement::Begin(fs, "GRID.RTL", &error);
  out->Write("mine");
  fs.AddFile("GRID.RTL", "theirs");
  EXPECT_EQ(out->CommitIfUnchanged(read), doserr::kSharingViolation);
  EXPECT_EQ(fs.Content("GRID.RTL"), "theirs");
  EXPECT_FALSE(fs.Exists(out->TemporaryName()));
}

// A commit refused by another program's lock leaves the replacement as it
// was, to be committed once the lock has gone.
TEST(FileReplacement, CommitIfUnchangedCanBeTriedAgainAfterALock) {
  MemoryFileSystem fs;
  fs.AddFile("LEXICONA.DAT", "old");
  int error = 0;
  const FileStamp read = fs.OpenRead("LEXICONA.DAT", &error)->Stamp();
  auto out = FileReplacement::Begin(fs, "LEXICONA.DAT", &error);
  out->Write("new");
  fs.SetLocked("LEXICONA.DAT", true);
  EXPECT_EQ(out->CommitIfUnchanged(read), doserr::kLockViolation);
  EXPECT_EQ(fs.Content("LEXICONA.DAT"), "old");
  // The temporary file is closed by now but keeps its content for the second try.
  EXPECT_EQ(fs.Content(out->TemporaryName()), "new");
  fs.SetLocked("LEXICONA.DAT", false);
  // The same stamp still fits, since the file is at the version that was read.
  EXPECT_EQ(out->CommitIfUnchanged(read), 0);
  EXPECT_EQ(fs.Content("LEXICONA.DAT"), "new");
  EXPECT_FALSE(fs.Exists(out->TemporaryName()));
}

TEST(FileReplacement, MissingDirectoryIsReportedAtBegin) {
  MemoryFileSystem fs;
  int error = 0;
  // The temporary file goes beside the target, so the missing directory shows before a byte is
  // written.
  EXPECT_FALSE(FileReplacement::Begin(fs, "NODIR/GRID.RTL", &error));
  EXPECT_NE(error, 0);
}

}  // namespace
}  // namespace platform
