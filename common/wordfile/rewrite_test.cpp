#include "common/wordfile/rewrite.h"

#include <gtest/gtest.h>

#include "common/wordfile/testing/faulty_file_system.h"
#include "platform/memory_file_system.h"

namespace wordfile {
namespace {

constexpr const char* kOld = "A=old\r\n";

class RewriteTest : public ::testing::Test {
 protected:
  RewriteTest() { memory.AddFile("LEX/LEXICONA.DAT", kOld); }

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
  testing::FaultyFileSystem faulty{memory};
};

TEST_F(RewriteTest, TheCopyIsMadeDurableAndRenamedOverTheWordFile) {
  auto rewrite = Begin();
  ASSERT_NE(rewrite, nullptr);
  EXPECT_EQ(rewrite->CopyFileName(), "LEX/LEXICONA.COP");
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);  // untouched until the rename
  EXPECT_EQ(rewrite->Close(), 0);
  EXPECT_EQ(rewrite->Replace(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
  EXPECT_FALSE(memory.Exists("LEX/LEXICONA.COP"));
  // Synced before closing, closed before renaming, the word file never removed.
  std::vector<std::string> journal = memory.Journal();
  ASSERT_GE(journal.size(), 3u);
  std::vector<std::string> last(journal.end() - 3, journal.end());
  EXPECT_EQ(last, (std::vector<std::string>{"sync /LEX/LEXICONA.COP", "close /LEX/LEXICONA.COP",
                                            "rename /LEX/LEXICONA.COP /LEX/LEXICONA.DAT"}));
}

TEST_F(RewriteTest, ReplaceClosesFirstWhenNotClosed) {
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, ACopyFileLeftFromEarlierIsReplaced) {
  memory.AddFile("LEX/LEXICONA.COP", "stale stale stale stale\r\n");
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, DiscardLeavesTheWordFileAsItWas) {
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Discard(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
  EXPECT_FALSE(memory.Exists("LEX/LEXICONA.COP"));
}

TEST_F(RewriteTest, CopyFileThatCannotBeCreated) {
  faulty.createError = platform::doserr::kAccessDenied;
  int error = 0;
  EXPECT_EQ(WordFileRewrite::Begin(faulty, "LEX/LEXICONA.DAT", true, &error), nullptr);
  EXPECT_EQ(error, platform::doserr::kAccessDenied);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
}

TEST_F(RewriteTest, FailuresBeforeTheRenameLeaveTheWordFile) {
  struct Case {
    const char* name;
    int testing::FaultyFileSystem::*fault;
  };
  for (Case c : {Case{"sync", &testing::FaultyFileSystem::syncError},
                 Case{"close", &testing::FaultyFileSystem::outputCloseError}}) {
    faulty.syncError = faulty.outputCloseError = 0;
    faulty.*c.fault = platform::doserr::kWriteFault;
    auto rewrite = Begin();
    EXPECT_EQ(rewrite->Close(), platform::doserr::kWriteFault) << c.name;
    EXPECT_EQ(rewrite->Discard(), 0) << c.name;
    EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld) << c.name;
  }
}

TEST_F(RewriteTest, AFullDiskShowsAtTheLatestWhenClosing) {
  memory.SetCapacity(10);
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Close(), platform::doserr::kDiskFull);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
}

TEST_F(RewriteTest, AFailedRenameKeepsBothFiles) {
  faulty.renameError = platform::doserr::kAccessDenied;
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(), platform::doserr::kAccessDenied);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), kOld);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.COP"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, AWordFileThatVanishedIsCreatedByTheRename) {
  faulty.beforeRename = [&] { memory.Remove("LEX/LEXICONA.DAT"); };
  auto rewrite = Begin();
  EXPECT_EQ(rewrite->Replace(), 0);
  EXPECT_EQ(memory.Content("LEX/LEXICONA.DAT"), "A=new\r\n=newer\r\n");
}

TEST_F(RewriteTest, TheWordFileKeepsTheCaseItHasOnDisk) {
  memory.AddFile("LEX/lexiconb.dat", "B=old\r\n");
  int error = 0;
  auto rewrite = WordFileRewrite::Begin(faulty, "LEX/LEXICONB.DAT", false, &error);
  rewrite->Writer().Write("B=new");
  EXPECT_EQ(rewrite->Replace(), 0);
  std::vector<platform::DirEntry> names = memory.List("LEX/LEXICONB.*");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name, "lexiconb.dat");
  EXPECT_EQ(memory.Content("LEX/LEXICONB.DAT"), "B=new\r\n");
}

}  // namespace
}  // namespace wordfile
