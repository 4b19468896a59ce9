/*
 * Checks line reading, whole-file reading and the behaviour expected of a DOS-like disk. The typed
 * tests run each case twice, on a temporary host directory and on the in-memory disk, so both must
 * agree on error codes, case matching, listing and versioned renames. Test data is laid down past
 * the interface under test, then used through it with names built from the disk's root. The plain
 * tests cover what belongs to one side: capacity and journal in memory, errno mapping, racing
 * threads, pipes and devices on the host.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/dos_name.h"
#include "platform/memory_file_system.h"
#include "platform/real_file_system.h"

namespace platform {
namespace {

// An input file that hands out its bytes in chunks of a fixed size, so line
// ends fall across reads.
class ChunkedInput : public InputFile {
 public:
  ChunkedInput(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
  // The smallest of chunk, buffer and remaining bytes is copied. Once pos_ reaches the end the
  // count is 0, which LineReader takes as the end of the file.
  long Read(char* buffer, long size) override {
    const std::size_t count =
        std::min({chunk_, static_cast<std::size_t>(size), bytes_.size() - pos_});
    std::memcpy(buffer, bytes_.data() + pos_, count);
    pos_ += count;
    return static_cast<long>(count);
  }
  int Close() override { return 0; }

 private:
  std::string bytes_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
};

// The cut flag is compared together with the text, so a line shortened without being reported
// fails the test as well.
struct Line {
  std::string text;
  bool cut;
  bool operator==(const Line&) const = default;
};

// ReadLine resets `cut` at the start of each call, so one variable serves all lines and each flag
// belongs to its own line.
std::vector<Line> ReadAll(const std::string& bytes, std::size_t chunk, std::size_t maxLength) {
  ChunkedInput input(bytes, chunk);
  LineReader reader(input);
  std::vector<Line> lines;
  std::string line;
  bool cut = false;
  while (reader.ReadLine(line, maxLength, &cut)) lines.push_back({line, cut});
  return lines;
}

TEST(LineReader, LineEndsCutsAndBytes) {
  // In "a\r\r\nb" the first CR ends "a", and the second CR with its LF ends an empty line, giving
  // three lines. "abc" at a maximum of 3 is not cut, since only bytes beyond the maximum count.
  // The case with a NUL byte passes its length, as the string would otherwise stop at the NUL.
  const struct {
    std::string bytes;
    std::size_t maxLength;
    std::vector<Line> lines;
  } cases[] = {
      {"", 255, {}},
      {"a\r\nb\r\n", 255, {{"a", false}, {"b", false}}},
      {"a\nb", 255, {{"a", false}, {"b", false}}},           // LF only, no final end
      {"a\rb\r", 255, {{"a", false}, {"b", false}}},         // lone CR
      {"a\r\r\nb", 255, {{"a", false}, {"", false}, {"b", false}}},
      {"\r\n\r\n", 255, {{"", false}, {"", false}}},
      {"abcdef\r\nxy\r\n", 3, {{"abc", true}, {"xy", false}}},
      {"abc\r\n", 3, {{"abc", false}}},
      {std::string("a\0b\x81\r\n", 6), 255, {{std::string("a\0b\x81", 4), false}}},
  };
  for (const auto& c : cases) {
    // Chunks of 1 part every CR from its LF, and chunks of 2 split "a\r\nb\r\n" into "a\r", "\nb"
    // and "\r\n". With 4096 each case arrives in one read. The lines must not depend on it.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
      EXPECT_EQ(ReadAll(c.bytes, chunk, c.maxLength), c.lines)
          << "bytes " << testing::PrintToString(c.bytes) << " chunk " << chunk;
    }
  }
}

TEST(LineReader, AtEndAndReadErrors) {
  ChunkedInput input("x\r\n", 8);
  LineReader reader(input);
  std::string line;
  // AtEnd may fill the buffer but consumes nothing, so the line is still there for the next
  // ReadLine.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_TRUE(reader.ReadLine(line));
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_FALSE(reader.Failed());

  // ReadLine returns false for an error just as for the end of the file. Only Failed tells them
  // apart, so it is checked false above and true here.
  class Broken : public InputFile {
    long Read(char*, long) override { return -1; }
    int Close() override { return 0; }
  } broken;
  LineReader failing(broken);
  EXPECT_FALSE(failing.ReadLine(line));
  EXPECT_TRUE(failing.Failed());
}

// Both file systems are driven through the same cases; each fixture gives a
// root (a DOS directory prefix) and a way to lay down host files exactly.
class RealDisk {
 public:
  RealDisk() {
    // mkdtemp writes the final name into this array, which therefore has to be writable. Each
    // fixture gets a directory of its own.
    char pattern[] = "/tmp/platform_files_XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  ~RealDisk() { std::filesystem::remove_all(dir_); }
  // The root ends in a separator so that names can simply be appended. It mixes "/" and "\", which
  // makes every typed test on this disk depend on both being accepted.
  std::string Root() const { return dir_ + "\\"; }
  // Written with the standard library rather than fs_, so the file has exactly this spelling on
  // the host whatever the file system under test does with names. Missing parent directories are
  // made on the way.
  void Put(const std::string& hostName, const std::string& content) {
    const std::filesystem::path path = std::filesystem::path(dir_) / hostName;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  void PutDirectory(const std::string& hostName) {
    std::filesystem::create_directories(std::filesystem::path(dir_) / hostName);
  }
  // Another program's lock on the file, as util-linux flock(1) takes it.
  void HoldLock(const std::string& hostName) {
    // A flock lock belongs to the open file description, not to the process. This separate open
    // therefore conflicts with a lock tried through another descriptor, even though both are in
    // the test process.
    lockFd_ = ::open((std::filesystem::path(dir_) / hostName).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(lockFd_, LOCK_EX), 0);
  }
  // Closing the only descriptor of that open gives the lock back. The name is not needed because
  // one lock is held at a time.
  void ReleaseLock(const std::string& /*hostName*/) { ::close(lockFd_); }
  FileSystem& fs() { return fs_; }

 private:
  std::string dir_;
  RealFileSystem fs_{DosPathMapper()};
  int lockFd_ = -1;
};

class InMemory {
 public:
  // Files are put under "/WORK" while the tests name them "C:\WORK\...", so the drive prefix and
  // the backslashes must lead to the same place.
  InMemory() { fs_.AddDirectory("/WORK"); }
  std::string Root() const { return "C:\\WORK\\"; }
  void Put(const std::string& hostName, const std::string& content) {
    // The host name is converted first, so that the UTF-8 name in the code page test can be found
    // by its code page bytes. Directories and locks are given plain ASCII names and skip this.
    fs_.AddFile("/WORK/" + DosNameFromHost(hostName), content);
  }
  void PutDirectory(const std::string& hostName) { fs_.AddDirectory("/WORK/" + hostName); }
  void HoldLock(const std::string& hostName) { fs_.SetLocked("/WORK/" + hostName, true); }
  void ReleaseLock(const std::string& hostName) { fs_.SetLocked("/WORK/" + hostName, false); }
  FileSystem& fs() { return fs_; }

 private:
  MemoryFileSystem fs_;
};

// googletest builds a fresh fixture for each test, so every test starts with an empty disk. The
// tests write `this->` because members of a base that depends on the template parameter are not
// found otherwise.
template <class Disk>
class FileSystemTest : public testing::Test {
 protected:
  std::string Name(const std::string& name) const { return disk_.Root() + name; }
  // An error is returned as text, so a failed read shows up in the comparison: a missing file
  // gives "error 2" instead of an empty string that could pass for an empty file.
  std::string Read(const std::string& name) {
    std::string content;
    const int error = ReadWholeFile(disk_.fs(), Name(name), content);
    return error == 0 ? content : "error " + std::to_string(error);
  }
  // Returns the first error of create, write, sync and close, which lets a test compare one number
  // for the whole sequence.
  int Write(const std::string& name, const std::string& content) {
    int error = -1;
    auto file = disk_.fs().Create(Name(name), &error);
    if (!file) return error;
    if (int e = file->Write(content)) return e;
    if (int e = file->Sync()) return e;
    return file->Close();
  }
  std::vector<std::string> List(const std::string& pattern) {
    std::vector<std::string> names;
    for (const DirEntry& entry : disk_.fs().List(Name(pattern)))
      names.push_back(entry.name + (entry.directory ? "/" : ""));
    // Sorting is by byte value, so capitals come before small letters: "Y.PRT" stands before
    // "xb.prt". Expected lists must be written in that order, with "/" after a directory's name.
    std::sort(names.begin(), names.end());
    return names;
  }
  FileSystem& fs() { return disk_.fs(); }
  Disk disk_;
};

using Disks = testing::Types<RealDisk, InMemory>;
// A further disk type added to the list would run through every typed test. It has to offer Root,
// Put, PutDirectory, HoldLock, ReleaseLock and fs.
TYPED_TEST_SUITE(FileSystemTest, Disks);

TYPED_TEST(FileSystemTest, CreatedFileKeepsItsNameAndContent) {
  EXPECT_EQ(this->Write("NEW.DAT", "A=B\r\n"), 0);
  EXPECT_EQ(this->Read("NEW.DAT"), "A=B\r\n");
  EXPECT_EQ(this->List("*.*"), std::vector<std::string>{"NEW.DAT"});
  EXPECT_EQ(this->Write("NEW.DAT", "x"), 0);  // create truncates
  EXPECT_EQ(this->Read("new.dat"), "x");
}

TYPED_TEST(FileSystemTest, ExistingNamesAreFoundWithoutRegardToCase) {
  this->disk_.Put("lexicona.dat", "lower");
  this->disk_.Put("Sub/Deep/File.Txt", "deep");
  EXPECT_EQ(this->Read("LEXICONA.DAT"), "lower");
  EXPECT_EQ(this->Read("SUB\\DEEP\\FILE.TXT"), "deep");
  EXPECT_EQ(this->Read("sub/deep/file.txt"), "deep");
  EXPECT_TRUE(this->fs().Exists(this->Name("SUB")));
  // A file written under another case replaces the one there is.
  EXPECT_EQ(this->Write("LEXICONA.DAT", "new"), 0);
  // The overwritten file keeps the spelling it had on disk, not the one used to write it, and
  // there is still just one entry.
  EXPECT_EQ(this->List("*"), (std::vector<std::string>{"Sub/", "lexicona.dat"}));
  EXPECT_EQ(this->Read("lexicona.dat"), "new");
  // A new file in an existing directory of another case.
  EXPECT_EQ(this->Write("SUB\\NEW.TXT", "n"), 0);
  EXPECT_EQ(this->List("sub\\*.*"), (std::vector<std::string>{"Deep/", "NEW.TXT"}));
}

TYPED_TEST(FileSystemTest, MissingFilesAndDirectories) {
  this->disk_.Put("FILE.TXT", "");
  // openError is expected from opening, appending, removing and renaming alike. Create differs for
  // NONE.DAT only, since it may make the file there. A regular file used as a directory, as in
  // "FILE.TXT\X.DAT", counts as a missing path.
  const struct {
    std::string name;
    int openError;
    int createError;
  } cases[] = {
      {"NONE.DAT", doserr::kFileNotFound, 0},
      {"NODIR\\X.DAT", doserr::kPathNotFound, doserr::kPathNotFound},
      {"FILE.TXT\\X.DAT", doserr::kPathNotFound, doserr::kPathNotFound},
  };
  for (const auto& c : cases) {
    int error = -1;
    EXPECT_EQ(this->fs().OpenRead(this->Name(c.name), &error), nullptr) << c.name;
    EXPECT_EQ(error, c.openError) << c.name;
    EXPECT_EQ(this->fs().Append(this->Name(c.name), &error), nullptr) << c.name;
    EXPECT_EQ(error, c.openError) << c.name;
    EXPECT_EQ(this->fs().Remove(this->Name(c.name)), c.openError) << c.name;
    EXPECT_EQ(this->fs().Rename(this->Name(c.name), this->Name("Y.DAT")), c.openError) << c.name;
    EXPECT_FALSE(this->fs().Exists(this->Name(c.name))) << c.name;
    // This has to come last in the loop: for NONE.DAT it succeeds and creates the file, which the
    // checks above need to be missing.
    EXPECT_EQ(this->Write(c.name, "x"), c.createError) << c.name;
  }
  // Here the source exists, so the error can only come from the target's directory.
  EXPECT_EQ(this->fs().Rename(this->Name("FILE.TXT"), this->Name("NODIR\\FILE.TXT")),
            doserr::kPathNotFound);
}

// A directory's name is refused with kAccessDenied, not kFileNotFound: the name is taken, though
// not by a file. The last check makes sure that neither the write nor the remove harmed it.
TYPED_TEST(FileSystemTest, DirectoriesAreNotFiles) {
  this->disk_.PutDirectory("GRIDS");
  int error = -1;
  EXPECT_EQ(this->fs().OpenRead(this->Name("grids"), &error), nullptr);
  EXPECT_EQ(error, doserr::kAccessDenied);
  EXPECT_EQ(this->Write("GRIDS", "x"), doserr::kAccessDenied);
  EXPECT_EQ(this->fs().Remove(this->Name("GRIDS")), doserr::kAccessDenied);
  EXPECT_TRUE(this->fs().Exists(this->Name("GRIDS")));
}

TYPED_TEST(FileSystemTest, RenameReplacesTheTarget) {
  this->disk_.Put("lexicona.dat", "old");
  EXPECT_EQ(this->Write("LEXICONA.COP", "new"), 0);
  EXPECT_EQ(this->fs().Rename(this->Name("LEXICONA.COP"), this->Name("LEXICONA.DAT")), 0);
  EXPECT_EQ(this->Read("LEXICONA.DAT"), "new");
  // A replaced target passes its stored spelling on to the new content. The rename below goes to a
  // free name, which is taken as given.
  EXPECT_EQ(this->List("*.*"), std::vector<std::string>{"lexicona.dat"});
  EXPECT_EQ(this->fs().Rename(this->Name("LEXICONA.DAT"), this->Name("sub.dat")), 0);
  EXPECT_EQ(this->List("*.*"), std::vector<std::string>{"sub.dat"});
}

TYPED_TEST(FileSystemTest, CreateNewCreatesOnlyWhatIsNotThere) {
  this->disk_.Put("taken.dat", "old");
  this->disk_.PutDirectory("DIR.TMP");
  int error = -1;
  EXPECT_EQ(this->fs().CreateNew(this->Name("TAKEN.DAT"), &error), nullptr);
  EXPECT_EQ(error, doserr::kFileExists);
  EXPECT_EQ(this->Read("TAKEN.DAT"), "old");
  // Only a regular file in the way gives kFileExists. A directory gives kAccessDenied, as it does
  // for Create.
  EXPECT_EQ(this->fs().CreateNew(this->Name("DIR.TMP"), &error), nullptr);
  EXPECT_EQ(error, doserr::kAccessDenied);
  EXPECT_EQ(this->fs().CreateNew(this->Name("NODIR\\X.DAT"), &error), nullptr);
  EXPECT_EQ(error, doserr::kPathNotFound);
  auto file = this->fs().CreateNew(this->Name("NEW.DAT"), &error);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(file->Write("new"), 0);
  EXPECT_EQ(file->Close(), 0);
  EXPECT_EQ(this->Read("NEW.DAT"), "new");
}

TYPED_TEST(FileSystemTest, RenameIfUnchangedReplacesOnlyTheVersionRead) {
  this->disk_.Put("WORDS.DAT", "v1");
  // Opens the file anew at each call, so the stamp is that of the version on disk at that moment.
  // A file that cannot be opened yields an unknown stamp.
  auto stampNow = [&] {
    int error = 0;
    auto file = this->fs().OpenRead(this->Name("WORDS.DAT"), &error);
    return file ? file->Stamp() : FileStamp{};
  };
  const FileStamp first = stampNow();
  // Without this check the test could mislead, because an unknown stamp renames without any
  // comparison.
  EXPECT_TRUE(first.known);
  EXPECT_EQ(this->Write("A.TMP", "v2"), 0);
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("A.TMP"), this->Name("WORDS.DAT"), first), 0);
  EXPECT_EQ(this->Read("WORDS.DAT"), "v2");
  // The version read is gone: replaced, changed in place, removed.
  const FileStamp second = stampNow();
  EXPECT_NE(first, second);
  // B.TMP is the source of all renames that follow. Each refusal must leave it in place, so that
  // "v3" can still arrive at the end.
  EXPECT_EQ(this->Write("B.TMP", "v3"), 0);
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("B.TMP"), this->Name("WORDS.DAT"), first),
            doserr::kSharingViolation);
  int error = 0;
  // Appending keeps the same file but changes its content from "v2" to "v2+", so `second` must no
  // longer match although nothing was renamed over it.
  auto append = this->fs().Append(this->Name("WORDS.DAT"), &error);
  ASSERT_NE(append, nullptr);
  append->Write("+");
  append->Close();
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("B.TMP"), this->Name("WORDS.DAT"), second),
            doserr::kSharingViolation);
  EXPECT_EQ(this->Read("WORDS.DAT"), "v2+");
  const FileStamp third = stampNow();
  // A target that has vanished counts as changed too: the rename is refused rather than treated as
  // one onto a free name.
  EXPECT_EQ(this->fs().Remove(this->Name("WORDS.DAT")), 0);
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("B.TMP"), this->Name("WORDS.DAT"), third),
            doserr::kSharingViolation);
  EXPECT_EQ(this->Read("B.TMP"), "v3");
  // Without a version it is a plain rename.
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("B.TMP"), this->Name("WORDS.DAT"), {}), 0);
  EXPECT_EQ(this->Read("WORDS.DAT"), "v3");
}

// Another program's lock is not waited for: the rename is refused at once,
// and done when tried again after the lock is given back.
TYPED_TEST(FileSystemTest, RenameIfUnchangedOverALockedFileIsRefusedUntilTheLockGoes) {
  this->disk_.Put("WORDS.DAT", "v1");
  int error = 0;
  auto in = this->fs().OpenRead(this->Name("WORDS.DAT"), &error);
  ASSERT_NE(in, nullptr);
  const FileStamp read = in->Stamp();
  in->Close();
  EXPECT_EQ(this->Write("A.TMP", "v2"), 0);
  this->disk_.HoldLock("WORDS.DAT");
  // The stamp still matches here, so the refusal must name the lock and not a changed version.
  // Both files stay as they were.
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("A.TMP"), this->Name("WORDS.DAT"), read),
            doserr::kLockViolation);
  EXPECT_EQ(this->Read("WORDS.DAT"), "v1");
  EXPECT_EQ(this->Read("A.TMP"), "v2");
  this->disk_.ReleaseLock("WORDS.DAT");
  // The same stamp is used again: neither the lock nor the refused attempt may have changed the
  // target's version.
  EXPECT_EQ(this->fs().RenameIfUnchanged(this->Name("A.TMP"), this->Name("WORDS.DAT"), read), 0);
  EXPECT_EQ(this->Read("WORDS.DAT"), "v2");
}

TYPED_TEST(FileSystemTest, RemoveAndAppend) {
  this->disk_.Put("LOG.TXT", "a");
  int error = -1;
  // The log is opened and removed under spellings other than the stored one, so Append and Remove
  // have to match names without regard to case as well.
  auto file = this->fs().Append(this->Name("log.txt"), &error);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Write("b"), 0);
  EXPECT_EQ(file->Close(), 0);
  EXPECT_EQ(file->Close(), 0);  // closing twice is harmless
  EXPECT_EQ(this->Read("LOG.TXT"), "ab");
  EXPECT_EQ(this->fs().Remove(this->Name("Log.Txt")), 0);
  EXPECT_FALSE(this->fs().Exists(this->Name("LOG.TXT")));
}

TYPED_TEST(FileSystemTest, ListMatchesPatternsWithoutRegardToCase) {
  for (const char* name : {"X1.PRT", "xb.prt", "Y.PRT", "X.DAT", "README"}) this->disk_.Put(name, "");
  this->disk_.PutDirectory("XDIR");
  // "*.*" also matches README, which has no dot. "?" stands for exactly one character, so "?.PRT"
  // finds Y.PRT but not X1.PRT. A pattern in a missing directory gives an empty list, not an
  // error.
  const struct {
    std::string pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"X*.PRT", {"X1.PRT", "xb.prt"}},
      {"*.*", {"README", "X.DAT", "X1.PRT", "XDIR/", "Y.PRT", "xb.prt"}},
      {"*", {"README", "X.DAT", "X1.PRT", "XDIR/", "Y.PRT", "xb.prt"}},
      {"?.PRT", {"Y.PRT"}},
      {"x*", {"X.DAT", "X1.PRT", "XDIR/", "xb.prt"}},
      {"readme", {"README"}},
      {"*.EXP", {}},
      {"NODIR\\*.*", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(this->List(c.pattern), c.names) << c.pattern;
}

TYPED_TEST(FileSystemTest, ReadWholeFileStopsAtItsLimit) {
  this->disk_.Put("BIG.TXT", "0123456789");
  std::string content;
  bool cut = false;
  // The first read brings all 10 bytes but there is room for 4, so "0123" is kept and `cut` is
  // set; the call still returns 0. With a limit of 10 everything fits and `cut` is reset.
  EXPECT_EQ(ReadWholeFile(this->fs(), this->Name("BIG.TXT"), content, 4, &cut), 0);
  EXPECT_EQ(content, "0123");
  EXPECT_TRUE(cut);
  EXPECT_EQ(ReadWholeFile(this->fs(), this->Name("BIG.TXT"), content, 10, &cut), 0);
  EXPECT_EQ(content, "0123456789");
  EXPECT_FALSE(cut);
  EXPECT_EQ(ReadWholeFile(this->fs(), this->Name("NONE"), content), doserr::kFileNotFound);
}

TYPED_TEST(FileSystemTest, CodePageNamesAreUtf8OnTheHost) {
  this->disk_.Put("gr\xC3\xBCn.txt", "g");  // "grün.txt" in UTF-8
  // Finding the file takes two steps beyond ASCII: byte 9A is the capital of the stored letter,
  // and that letter is two bytes in UTF-8 on the host. The listing gives back the stored small
  // letter as the single byte 81.
  EXPECT_EQ(this->Read("GR\x9AN.TXT"), "g");  // code page 437 capital U umlaut
  EXPECT_EQ(this->List("gr*"), std::vector<std::string>{"gr\x81n.txt"});
}

TEST(MemoryFileSystem, FullDiskAndJournal) {
  MemoryFileSystem fs;
  fs.AddFile("C:\\OLD.DAT", "12345");
  // OLD.DAT already takes 5 of the 8 bytes. "abc" fills the remaining 3, and "de" finds no room
  // and leaves the content at "abc".
  fs.SetCapacity(8);
  int error = -1;
  auto file = fs.Create("NEW.COP", &error);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Write("abc"), 0);
  EXPECT_EQ(file->Write("de"), doserr::kDiskFull);
  EXPECT_EQ(file->Sync(), 0);
  EXPECT_EQ(file->Close(), 0);
  EXPECT_EQ(fs.Content("new.cop"), "abc");
  EXPECT_EQ(fs.Rename("NEW.COP", "old.dat"), 0);
  EXPECT_EQ(fs.Content("OLD.DAT"), "abc");
  // The journal shows the order that matters for a replacement: sync, close, then rename. Writes
  // do not appear in it, and the rename's target is listed with its stored spelling.
  EXPECT_EQ(fs.Journal(), (std::vector<std::string>{"create /NEW.COP", "sync /NEW.COP",
                                                    "close /NEW.COP", "rename /NEW.COP /OLD.DAT"}));
}

TEST(RealFileSystem, DosErrors) {
  // Several errno values share one DOS code: a missing permission, a forbidden operation and a
  // read-only disk all become kAccessDenied.
  const struct {
    int error;
    int dos;
  } cases[] = {
      {ENOENT, doserr::kFileNotFound}, {ENOTDIR, doserr::kPathNotFound},
      {EACCES, doserr::kAccessDenied}, {EROFS, doserr::kAccessDenied},
      {EPERM, doserr::kAccessDenied},  {ENOSPC, doserr::kDiskFull},
      {EIO, doserr::kWriteFault},
  };
  for (const auto& c : cases) EXPECT_EQ(DosErrorFromErrno(c.error, doserr::kWriteFault), c.dos);
}

// Writers that each read a count, write it one higher under a name of
// their own and replace the file only if it is still the version read:
// no increment is lost, however their steps interleave.
TEST(RealFileSystem, ConcurrentReplacementsOfOneVersionLoseNothing) {
  RealDisk disk;
  disk.Put("COUNT.DAT", "0");
  FileSystem& fs = disk.fs();
  const std::string count = disk.Root() + "COUNT.DAT";
  constexpr int kWriters = 4;
  constexpr int kIncrements = 25;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      // One temporary name per writer, as two writers sharing one could rename each other's
      // half-written number.
      const std::string temporary = disk.Root() + "COUNT." + std::to_string(w) + ".TMP";
      // `done` advances only after a successful rename. A refused writer goes round again and
      // reads the newer count, so each writer ends with exactly 25 increments of its own.
      for (int done = 0; done < kIncrements;) {
        int error = 0;
        auto in = fs.OpenRead(count, &error);
        if (!in) continue;
        char buffer[32];
        const long size = in->Read(buffer, sizeof buffer);
        // Taken from the same open file as the bytes, so number and stamp belong to one version
        // even if the name has been replaced meanwhile.
        const FileStamp read = in->Stamp();
        in->Close();
        // stoi throws on an empty string, which would end the test program. The count is replaced
        // only by renaming a closed file, so a reader should find a whole number each time.
        const int value = std::stoi(std::string(buffer, size > 0 ? size : 0));
        auto out = fs.Create(temporary, &error);
        out->Write(std::to_string(value + 1));
        out->Close();
        if (fs.RenameIfUnchanged(temporary, count, read) == 0) ++done;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  std::string content;
  ASSERT_EQ(ReadWholeFile(fs, count, content), 0);
  // 4 writers with 25 increments each must give 100. A smaller number would mean that two writers
  // replaced the same version.
  EXPECT_EQ(content, std::to_string(kWriters * kIncrements));
}

TEST(RealFileSystem, ReadsRegularFilesOnly) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("files_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The names are symbolic links, so the kind of the file they lead to has to decide. Reading
  // either device would never come to an end.
  std::filesystem::create_symlink("/dev/zero", dir / "ZERO.CFG");
  std::filesystem::create_symlink("/dev/urandom", dir / "RANDOM.PRT");
  // Opening a pipe for reading normally waits for a writer, and there is none. The refusal must
  // therefore come without waiting, or the test hangs.
  ASSERT_EQ(::mkfifo((dir / "PIPE.LCT").c_str(), 0600), 0);
  std::ofstream(dir / "PLAIN.CFG") << "SCREEN: BIOS\n";
  RealFileSystem fs{DosPathMapper()};
  for (const char* name : {"ZERO.CFG", "RANDOM.PRT", "PIPE.LCT"}) {
    int error = 0;
    EXPECT_EQ(fs.OpenRead((dir / name).string(), &error), nullptr) << name;
    EXPECT_EQ(error, doserr::kAccessDenied) << name;
  }
  int error = 0;
  auto plain = fs.OpenRead((dir / "PLAIN.CFG").string(), &error);
  ASSERT_NE(plain, nullptr);
  char buffer[32];
  // "SCREEN: BIOS" has 12 characters, and the line end makes 13. It shows that the refusals above
  // do not extend to regular files.
  EXPECT_EQ(plain->Read(buffer, sizeof buffer), 13);
  std::filesystem::remove_all(dir);
}

TEST(RealFileSystem, WritesRegularFilesOnlyWithoutWaiting) {
  RealDisk disk;
  // Drops the trailing backslash, which the host would take as part of a file name in the direct
  // system calls below.
  const std::string dir = disk.Root().substr(0, disk.Root().size() - 1);
  ASSERT_EQ(::mkfifo((dir + "/PIPE.TXT").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir + "/READ.TXT").c_str(), 0600), 0);
  // O_NONBLOCK lets this open return although nobody writes yet. With a reader present, opening
  // READ.TXT for writing would succeed at once, so only a look at the kind of file can refuse it.
  // PIPE.TXT has no reader and shows that the refusal does not wait for one.
  const int reader = ::open((dir + "/READ.TXT").c_str(), O_RDONLY | O_NONBLOCK);  // a waiting reader
  std::filesystem::create_symlink("/dev/null", dir + "/NULL.TXT");
  disk.PutDirectory("DIR.TXT");
  FileSystem& fs = disk.fs();
  for (const char* name : {"PIPE.TXT", "READ.TXT", "NULL.TXT", "DIR.TXT"}) {
    const std::string path = disk.Root() + name;
    int error = 0;
    EXPECT_EQ(fs.Create(path, &error), nullptr) << name;
    EXPECT_EQ(error, doserr::kAccessDenied) << name;
    EXPECT_EQ(fs.Append(path, &error), nullptr) << name;
    EXPECT_EQ(error, doserr::kAccessDenied) << name;
    EXPECT_TRUE(fs.ExistsAsNonFile(path)) << name;
  }
  ::close(reader);
  // The refused Create must not have put a regular file in the pipe's place, nor touched the
  // device behind the link.
  EXPECT_TRUE(std::filesystem::is_fifo(dir + "/PIPE.TXT"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  disk.Put("PLAIN.TXT", "");
  EXPECT_FALSE(fs.ExistsAsNonFile(disk.Root() + "PLAIN.TXT"));
  // A name that does not exist gives false as well, so false alone does not mean that a regular
  // file is there.
  EXPECT_FALSE(fs.ExistsAsNonFile(disk.Root() + "NONE.TXT"));
}

}  // namespace
}  // namespace platform
