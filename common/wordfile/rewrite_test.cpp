/*
 * Runs whole rewrites against a file system in memory, wrapped in one that fails chosen
 * operations. A test sets a fault or a hook on the wrapper, takes the word file's stamp with Read,
 * starts a rewrite with Begin and ends it with Replace or Discard. It then looks at the files
 * through the memory object directly, where injected faults play no part. Both objects belong to
 * the fixture, so the tests share no files or faults.
 */
#include "common/wordfile/rewrite.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/wordfile/entry_reader.h"
#include "common/wordfile/testing/faulty_file_system.h"
#include "platform/memory_file_system.h"

namespace wordfile {
namespace {

constexpr const char* kOld = "A=old\r\n";

class RewriteTest : public ::testing::Test {
 protected:
  RewriteTest() { memory.AddFile("LEX/LEXICONA.DAT", kOld); }

  // The version of the word file as a reader finds it now.
  platform::FileStamp Read() {
    // An open that fails yields an empty stamp, the same value some tests pass on purpose to
    // replace without a version check.
    int error = 0;
    auto reader = EntryReader::Open(faulty, "LEX/LEXICONA.DAT", &error);
    return reader ? reader->Stamp() : platform::FileStamp{};
  }

  // Gives a rewrite that already holds two entries. They share the head A and the writer is
  // compact, so the second is written without its head: the copy becomes A=new, then =newer.
  std::unique_ptr<WordFileRewrite> Begin() {
    int error = 0;
    auto rewrite = WordFileRewrite::Begin(faulty, "LEX/LEXICONA.DAT", true, &error);
    EXPECT_EQ(error, 0);
    if (rewrite) {
      rewrite->Writer().Write("A=new");
      rewrite->Writer().Write("A=newer");
    }
    return rewrite;
  }

  platform::MemoryFileSystem memory;
  // Declared after memory because it keeps a reference to it.
  testing::FaultyFileSystem faulty{memory};
};

TEST_F(RewriteTest, TheCopyIsMadeDurableAndRenamedOverTheWordFile) {
  auto rewrite = Begin();
  ASSERT_NE(rewrite, nullptr);
  // The expected name comes from the same function the platform offers, since it differs from
  // process to process.
  const std::string copy = platform::TemporaryNameFor("LEX/LEXICONA.COP");
  EXPECT_EQ(rewrite->CopyFileName(), copy);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);  // untouched until the rename
  EXPECT_EQ(rewrite->Close(), 0);
  EXPECT_EQ(rewrite->Replace(Read()), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
  EXPECT_FALSE(memory.Exists(copy));
  // Synced before closing, closed before renaming, the word file never removed.
  std::vector<std::string> journal = memory.Journal();
  // Only the last three steps are compared; the journal may hold earlier ones. The size check
  // keeps end() - 3 inside the vector.
  ASSERT_GE(journal.size(), 3u);
  std::vector<std::string> last(journal.end() - 3, journal.end());
  EXPECT_EQ(last, (std::vector<std::string>{"sync /" + copy, "close /" + copy,
                                            "rename /" + copy + " /LEX/LEXICONA.DAT"}));
}

TEST_F(RewriteTest, ReplaceClosesFirstWhenNotClosed) {
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(Read()), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, ACopyFileLeftFromEarlierStaysUntouched) {
  // Left by a crashed program, perhaps one with this process's number.
  for (const char* stale : {"LEX/LEXICONA.COP", "LEX/LEXICONA.9999999.COP"})
    memory.AddFile(stale, "stale\r\n");
  // Takes the first name this process would choose, so Begin has to move on to the next one,
  // number 1.
  memory.AddFile(platform::TemporaryNameFor("LEX/LEXICONA.COP"), "stale\r\n");
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->CopyFileName(), platform::TemporaryNameFor("LEX/LEXICONA.COP", 1));
  EXPECT_EQ(rewrite->Replace(Read()), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
  EXPECT_EQ(memory.Content("LEX/LEXICONA.COP"), "stale\r\n");
  EXPECT_EQ(memory.Content(platform::TemporaryNameFor("LEX/LEXICONA.COP")), "stale\r\n");
}

TEST_F(RewriteTest, TwoRewritesAtOnceWriteTheirOwnCopies) {
  auto first = Begin();
  auto second = Begin();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->CopyFileName(), second->CopyFileName());
  // Written to the second copy only, so the contents below would show it if the two rewrites
  // shared a file.
  second->Writer().Write("B=second");
  EXPECT_EQ(first->Close(), 0);
  EXPECT_EQ(second->Close(), 0);
  EXPECT_EQ(memory.Content(first->CopyFileName()), "A=new\r\n=newer\r\n");
  EXPECT_EQ(memory.Content(second->CopyFileName()), "A=new\r\n=newer\r\nB=second\r\n");
}

TEST_F(RewriteTest, TheSecondOfTwoWritersOfOneVersionIsToldAndChangesNothing) {
  // One stamp taken before either rewrite stands for two programs that read the same version. The
  // first rename makes it out of date, which the second Replace must report.
  const platform::FileStamp version = Read();
  auto first = Begin();
  auto second = Begin();
  second->Writer().Write("B=second");
  EXPECT_EQ(first->Replace(version), 0);
  EXPECT_EQ(second->Replace(version), platform::doserr::kSharingViolation);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
  EXPECT_EQ(second->Discard(), 0);
  EXPECT_FALSE(memory.Exists(second->CopyFileName()));
  // Read again, the first's version can be replaced.
  auto again = Begin();
  EXPECT_EQ(again->Replace(Read()), 0);
}

TEST_F(RewriteTest, AWordFileChangedInPlaceOrVanishedIsNoLongerTheVersionRead) {
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { memory.AddFile("LEX/LEXICONA.DAT", "A=other\r\n"); },
           [&] { memory.Remove("LEX/LEXICONA.DAT"); }}) {
    // Puts the old content back, as the previous pass has changed the file.
    memory.AddFile("LEX/LEXICONA.DAT", kOld);
    const platform::FileStamp version = Read();
    // The hook runs inside Replace, just before the inner file system compares the stamps, so the
    // change falls in the last moment before the rename.
    faulty.beforeRename = change;
    auto rewrite = Begin();
    EXPECT_EQ(rewrite->Replace(version), platform::doserr::kSharingViolation);
    EXPECT_NE(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
    rewrite->Discard();
  }
}

TEST_F(RewriteTest, DiscardLeavesTheWordFileAsItWas) {
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Discard(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
  EXPECT_FALSE(memory.Exists(rewrite->CopyFileName()));
}

TEST_F(RewriteTest, CopyFileThatCannotBeCreated) {
  // The fixture's Begin is not used here because it expects error 0.
  faulty.createError = platform::doserr::kAccessDenied;
  int error = 0;
  EXPECT_EQ(WordFileRewrite::Begin(faulty, "LEX/LEXICONA.DAT", true, &error), nullptr);
  EXPECT_EQ(error, platform::doserr::kAccessDenied);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
}

TEST_F(RewriteTest, FailuresBeforeTheRenameLeaveTheWordFile) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop set either fault on the wrapper.
    int testing::FaultyFileSystem::*fault;
  };
  for (Case c : {Case{"sync", &testing::FaultyFileSystem::syncError},
                 Case{"close", &testing::FaultyFileSystem::outputCloseError}}) {
    // Both faults are cleared first so that each pass fails for one reason only.
    faulty.syncError = faulty.outputCloseError = 0;
    faulty.*c.fault = platform::doserr::kWriteFault;
    auto rewrite = Begin();
    EXPECT_EQ(rewrite->Close(), platform::doserr::kWriteFault) << c.name;
    EXPECT_EQ(rewrite->Discard(), 0) << c.name;
    EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld) << c.name;
  }
}

TEST_F(RewriteTest, AFullDiskShowsAtTheLatestWhenClosing) {
  // The new content takes 15 bytes, 7 for A=new and 8 for =newer with their line ends, so it
  // cannot fit in 10. Begin does not look at the results of Write; the error has to come out of
  // Close.
  memory.SetCapacity(10);
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Close(), platform::doserr::kDiskFull);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
}

TEST_F(RewriteTest, AFailedRenameKeepsBothFiles) {
  // The copy was closed before the rename failed, so it still holds the complete new content.
  faulty.renameError = platform::doserr::kAccessDenied;
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(Read()), platform::doserr::kAccessDenied);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
  EXPECT_EQ(memory.Content(rewrite->CopyFileName()), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, WithoutAVersionAWordFileThatVanishedIsCreatedByTheRename) {
  // The file disappears after Begin and before the rename. With an empty stamp this is no
  // conflict, unlike in the test above that passes a real one.
  faulty.beforeRename = [&] { memory.Remove("LEX/LEXICONA.DAT"); };
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(platform::FileStamp{}), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, TheWordFileKeepsTheCaseItHasOnDisk) {
  // Stored in lower case but rewritten under an upper case name; the rename must land on the
  // existing entry and keep its spelling.
  memory.AddFile("LEX/lexiconb.dat", "B=old\r\n");
  int error = 0;
  auto rewrite = WordFileRewrite::Begin(faulty, "LEX/LEXICONB.DAT", false, &error);
  rewrite->Writer().Write("B=new");
  EXPECT_EQ(rewrite->Replace(platform::FileStamp{}), 0);
  std::vector<platform::DirEntry> names = memory.List("LEX/LEXICONB.*");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name, "lexiconb.dat");
  EXPECT_EQ(memory.Content("LEX/LEXICONB.DAT"), "B=new\r\n");
}

}  // namespace
}  // namespace wordfile
