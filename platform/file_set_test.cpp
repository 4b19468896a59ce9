#include "platform/file_set.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/memory_file_system.h"

namespace platform {
namespace {

// A process number no process has (above the largest Linux hands out).
constexpr const char* kGoneProcess = "4194400";

const std::vector<std::string> kMembers = {"G.RTL", "G.RTD", "G.PDF"};

// The set's files as one text, to tell an old set, a new one and a mix.
std::string SetState(MemoryFileSystem& fs) {
  std::string state;
  for (const std::string& name : kMembers)
    state += name + "=" + fs.Content(name).value_or("(none)") + ";";
  return state;
}

// Writes "new grid", "new definitions" (and "new print") as one set.
int WriteNewSet(MemoryFileSystem& fs, int stopAfterStep = 0, bool withPrint = false) {
  std::vector<std::unique_ptr<FileReplacement>> files;
  for (const auto& [name, text] : {std::pair{"G.RTL", "new grid"},
                                   std::pair{"G.RTD", "new definitions"},
                                   std::pair{"G.PDF", "new print"}}) {
    if (!withPrint && std::string_view(name) == "G.PDF") continue;
    int error = 0;
    files.push_back(FileReplacement::Begin(fs, name, &error));
    files.back()->Write(text);
  }
  FileSet set(fs, kMembers);
  set.stopAfterStep = stopAfterStep;
  std::vector<FileReplacement*> raw;
  for (auto& f : files) raw.push_back(f.get());
  const int error = set.Commit(raw);
  // A process killed there leaves its temporary files.
  for (auto& f : files) f->KeepTemporaryOnFailure();
  return error;
}

void AddOldSet(MemoryFileSystem& fs) {
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "old definitions");
}

constexpr const char* kOldSet = "G.RTL=old grid;G.RTD=old definitions;G.PDF=(none);";
constexpr const char* kNewSet = "G.RTL=new grid;G.RTD=new definitions;G.PDF=(none);";

TEST(FileSet, CommitReplacesAllAndLeavesNothingBeside) {
  MemoryFileSystem fs;
  AddOldSet(fs);
  EXPECT_EQ(WriteNewSet(fs), 0);
  EXPECT_EQ(SetState(fs), kNewSet);
  EXPECT_EQ(fs.List("G.*").size(), 2u);
  EXPECT_FALSE(fs.Locked("G.RTL.LK$"));
}

TEST(FileSet, AFailedWriteReplacesNone) {
  MemoryFileSystem fs;
  AddOldSet(fs);
  fs.SetCapacity(40);
  int error = 0;
  auto grid = FileReplacement::Begin(fs, "G.RTL", &error);
  auto definitions = FileReplacement::Begin(fs, "G.RTD", &error);
  grid->Write("new grid");
  definitions->Write(std::string(100, 'x'));
  EXPECT_NE(FileSet(fs, kMembers).Commit({grid.get(), definitions.get()}), 0);
  EXPECT_EQ(SetState(fs), kOldSet);
  EXPECT_EQ(fs.List("G.*").size(), 2u);
}

// What a process killed between the two renames leaves: the definitions
// renamed, the grid still under its temporary name, the pair file (here of
// the two-column kind, without backups).
TEST(FileSet, AnInterruptedSetIsFinishedByTheNextLock) {
  MemoryFileSystem fs;
  const std::string pid = kGoneProcess;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "new definitions");
  fs.AddFile("G.RTL." + pid + ".$$$", "new grid");
  fs.AddFile("G.RTL." + pid + ".PR$",
             "G.RTD." + pid + ".$$$|G.RTD\r\nG.RTL." + pid + ".$$$|G.RTL\r\nEND\r\n");
  EXPECT_EQ(FileSet(fs, kMembers).Report().finished, 1);
  EXPECT_EQ(SetState(fs), kNewSet);
  EXPECT_EQ(fs.List("G.*").size(), 2u);
  EXPECT_EQ(FileSet(fs, kMembers).Report().finished, 0);
}

TEST(FileSet, APairFileCutShortChangesNoFile) {
  MemoryFileSystem fs;
  const std::string pid = kGoneProcess;
  AddOldSet(fs);
  fs.AddFile("G.RTL." + pid + ".$$$", "new grid");
  fs.AddFile("G.RTD." + pid + ".$$$", "new defini");
  fs.AddFile("G.RTL." + pid + ".PR$", "G.RTD." + pid + ".$$$|G.RTD|\r\nG.RTL");
  const FileSet set(fs, kMembers);
  EXPECT_EQ(set.Report().finished, 0);
  EXPECT_TRUE(set.Report().refused.empty());
  EXPECT_EQ(SetState(fs), kOldSet);
  EXPECT_FALSE(fs.Exists("G.RTL." + pid + ".PR$"));
}

// Pair files planted in the folder: none may rename or remove anything,
// each is named in the report and stays.
TEST(FileSet, APairFileNamingOtherFilesIsLeftAloneAndReported) {
  struct Case {
    const char* what;
    const char* pairFile;
    std::string text;
  };
  const std::string end = "END\r\n";
  const std::vector<Case> cases = {
      {"a file above the folder", "G.RTL.1.PR$", "G.RTL.1.$$$|../victim\r\n" + end},
      {"a file from above the folder", "G.RTL.1.PR$", "../secret|G.RTL\r\n" + end},
      {"an absolute path", "G.RTL.1.PR$", "G.RTL.1.$$$|/victim\r\n" + end},
      {"a drive path", "G.RTL.1.PR$", "G.RTL.1.$$$|C:\\victim\r\n" + end},
      {"a backslash path", "G.RTL.1.PR$", "..\\PAYLOAD|G.RTL\r\n" + end},
      {"another puzzle's files", "G.RTL.1.PR$", "H.RTL.1.$$$|H.RTL\r\n" + end},
      {"a payload of any name", "G.RTL.1.PR$", "PAYLOAD|G.RTL\r\n" + end},
      {"a temporary name of another member", "G.RTL.1.PR$", "G.RTD.1.$$$|G.RTL\r\n" + end},
      {"a backup of another tag", "G.RTL.1.PR$", "G.RTL.1.$$$|G.RTL|G.RTL.2.BK$\r\n" + end},
      {"a backup naming a victim", "G.RTL.1.PR$", "G.RTL.1.$$$|G.RTL|../victim\r\n" + end},
      {"one target twice", "G.RTL.1.PR$", "G.RTL.1.$$$|G.RTL\r\nG.RTL.2.$$$|G.RTL\r\n" + end},
      {"no tag in the name", "G.RTL.X.PR$", "G.RTL.1.$$$|G.RTL\r\n" + end},
      {"a rollback to a victim", "G.RTL.1.RB$", "G.RTL.1.$$$|../victim\r\n" + end},
      {"cut short outside the folder", "G.RTL.1.PR$", "G.RTL.1.$$$|../vic"},
      {"garbage", "G.RTL.1.PR$", std::string("\x1b[2J\0\xff|||", 9) + end},
      {"no lines", "G.RTL.1.PR$", end},
      {"a huge file", "G.RTL.1.PR$", std::string(100000, 'x') + "\r\n" + end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem fs;
    fs.AddFile("/victim", "victim");
    fs.AddFile("/secret", "secret");
    fs.AddFile("/work/G.RTL", "old grid");
    fs.AddFile("/work/G.RTL.1.$$$", "payload");
    fs.AddFile("/work/PAYLOAD", "payload");
    fs.AddFile("/work/H.RTL.1.$$$", "payload");
    fs.AddFile(std::string("/work/") + c.pairFile, c.text);
    const FileSet set(fs, {"/work/G.RTL", "/work/G.RTD", "/work/G.PDF"});
    EXPECT_EQ(set.Report().refused, std::vector<std::string>{std::string("/work/") + c.pairFile});
    EXPECT_EQ(set.Report().finished + set.Report().rolledBack, 0);
    EXPECT_EQ(fs.Content("/victim"), "victim");
    EXPECT_EQ(fs.Content("/secret"), "secret");
    EXPECT_EQ(fs.Content("/work/G.RTL"), "old grid");
    EXPECT_EQ(fs.Content("/work/G.RTL.1.$$$"), "payload");
    EXPECT_EQ(fs.Content("/work/PAYLOAD"), "payload");
    EXPECT_EQ(fs.Content(std::string("/work/") + c.pairFile), c.text);
    EXPECT_EQ(fs.List("/*").size(), 3u);  // work, victim, secret
  }
}

TEST(FileSet, ADirectoryNamedLikeAPairFileIsLeftAloneAndReported) {
  MemoryFileSystem fs;
  AddOldSet(fs);
  fs.AddDirectory("G.RTL.1.PR$");
  const FileSet set(fs, kMembers);
  EXPECT_EQ(set.Report().refused, std::vector<std::string>{"G.RTL.1.PR$"});
  EXPECT_TRUE(fs.ExistsAsNonFile("G.RTL.1.PR$"));
}

// A kill after any change of the commit: the next lock finds either the
// old set or the new one, never a mix, and nothing left beside.
TEST(FileSet, AKillAtAnyStepLeavesTheOldOrTheNewSet) {
  for (const bool withOldSet : {true, false}) {
    for (const bool withPrint : {false, true}) {
      for (int step = 1;; ++step) {
        SCOPED_TRACE("old set " + std::to_string(withOldSet) + ", print " +
                     std::to_string(withPrint) + ", killed after change " + std::to_string(step));
        MemoryFileSystem fs;
        if (withOldSet) AddOldSet(fs);
        const std::string before = SetState(fs);
        const bool killed = WriteNewSet(fs, step, withPrint) != 0;
        FileSet next(fs, kMembers);
        std::string after = SetState(fs);
        std::string expected = kNewSet;
        if (withPrint) expected.replace(expected.find("(none)"), 6, "new print");
        EXPECT_EQ(after, expected) << "before: " << before;
        EXPECT_EQ(fs.List("G.*").size(), withPrint ? 3u : 2u);
        EXPECT_TRUE(next.Report().refused.empty());
        if (!killed) break;
      }
    }
  }
}

// As on an immutable file: every rename onto `target` fails.
std::function<int(const std::string&, const std::string&)> RenamesOntoFail(std::string target) {
  return [target](const std::string&, const std::string& to) {
    return to == target ? doserr::kAccessDenied : 0;
  };
}

TEST(FileSet, ARenameThatFailsPutsTheOldSetBack) {
  // The grid is renamed first: a failure at the definitions comes after
  // the grid went through.
  for (const char* failing : {"/G.RTL", "/G.RTD"}) {
    for (const bool withOldSet : {true, false}) {
      SCOPED_TRACE(std::string(failing) + (withOldSet ? ", old set" : ", no old set"));
      MemoryFileSystem fs;
      if (withOldSet) AddOldSet(fs);
      const std::string before = SetState(fs);
      fs.renameError = RenamesOntoFail(failing);
      EXPECT_EQ(WriteNewSet(fs), doserr::kAccessDenied);
      EXPECT_EQ(SetState(fs), before);
      EXPECT_EQ(fs.List("G.*").size(), withOldSet ? 2u : 0u);
    }
  }
}

// A kill while the set is undone: the next lock undoes the rest.
TEST(FileSet, AKillDuringTheRollbackIsUndoneByTheNextLock) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed after change " + std::to_string(step));
    MemoryFileSystem fs;
    AddOldSet(fs);
    fs.renameError = RenamesOntoFail("/G.RTD");
    const int error = WriteNewSet(fs, step);
    FileSet next(fs, kMembers);
    EXPECT_EQ(SetState(fs), kOldSet);
    EXPECT_EQ(fs.List("G.*").size(), 2u);
    if (error == doserr::kAccessDenied) break;  // ran to its end
  }
}

// A save killed between its renames and a newer save of the name: the
// newer one finishes the old first, and nothing finishes the old later.
TEST(FileSet, ANewerSaveIsNotOverwrittenByAStaleOne) {
  MemoryFileSystem fs;
  const std::string pid = kGoneProcess;
  fs.AddFile("G.RTL", "old grid");
  fs.AddFile("G.RTD", "stale definitions");
  fs.AddFile("G.RTL." + pid + ".$$$", "stale grid");
  fs.AddFile("G.RTL." + pid + ".PR$",
             "G.RTD." + pid + ".$$$|G.RTD\r\nG.RTL." + pid + ".$$$|G.RTL\r\nEND\r\n");
  EXPECT_EQ(WriteNewSet(fs), 0);
  EXPECT_EQ(FileSet(fs, kMembers).Report().finished, 0);
  EXPECT_EQ(SetState(fs), kNewSet);
  EXPECT_EQ(fs.List("G.*").size(), 2u);
}

TEST(FileSet, TheSetIsLockedWhileItIsRenamedAndRefusedToASecondWriter) {
  MemoryFileSystem fs;
  AddOldSet(fs);
  bool lockedAtRename = true;
  fs.beforeRename = [&] { lockedAtRename = lockedAtRename && fs.Locked("G.RTL.LK$"); };
  {
    const FileSet holder(fs, kMembers);
    EXPECT_NE(WriteNewSet(fs), 0);
    EXPECT_EQ(SetState(fs), kOldSet);
  }
  EXPECT_EQ(WriteNewSet(fs), 0);
  EXPECT_TRUE(lockedAtRename);
  EXPECT_EQ(fs.List("G.*").size(), 2u);
}

}  // namespace
}  // namespace platform
