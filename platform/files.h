#pragma once
// The disk behind a small interface. Names given to it are DOS names
// ("C:\CW\LEXICONA.DAT", "grids/x.rtl"): "\" and "/" both separate
// directories, an existing file is found without regard to case, and a drive
// prefix is mapped by DosPathMapper. Results are DOS error codes (0 = ok).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace doserr {
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kNotSameDevice = 17;
constexpr int kWriteFault = 29;
constexpr int kReadFault = 30;
constexpr int kSharingViolation = 32;  // another writer replaced the file first
constexpr int kLockViolation = 33;     // another program holds the file locked
constexpr int kFileExists = 80;
constexpr int kDiskFull = 101;  // as the old runtime reported a full disk
}  // namespace doserr

// What tells one version of a file from another: a file replaced, or
// written in place, gets another stamp. Only compared, never shown.
struct FileStamp {
  bool known = false;  // false where the file system keeps no versions
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const FileStamp&) const = default;
};

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns the count, 0 at the end, -1 on error.
  virtual long Read(char* buffer, long size) = 0;
  virtual int Close() = 0;
  // The version of the file as it was opened.
  virtual FileStamp Stamp() const { return {}; }
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual int Write(std::string_view bytes) = 0;
  // Makes everything written so far durable (fsync on a real disk).
  virtual int Sync() = 0;
  virtual int Close() = 0;
};

// Held while a set of files is written or finished; released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

struct DirEntry {
  std::string name;  // as stored on disk
  bool directory = false;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) = 0;
  // Creates or truncates the file. A new file gets the name exactly as
  // given; an existing one of the same name in another case is the one
  // truncated (one file per DOS name). Like Append, refuses with
  // kAccessDenied a name that is not a regular file (ExistsAsNonFile),
  // without waiting for a pipe's reader.
  virtual std::unique_ptr<OutputFile> Create(std::string_view name, int* error) = 0;
  // Creates a file that does not exist yet, in one step with the test, so
  // that of two processes creating one name only one succeeds: kFileExists
  // (nothing changed) when a file of that name is there.
  virtual std::unique_ptr<OutputFile> CreateNew(std::string_view name, int* error);
  // Opens an existing file for writing at its end (kFileNotFound if none).
  virtual std::unique_ptr<OutputFile> Append(std::string_view name, int* error) = 0;
  virtual int Remove(std::string_view name) = 0;
  // Renames `from` to `to`, replacing `to` in one atomic step if it exists.
  virtual int Rename(std::string_view from, std::string_view to) = 0;
  // The same, but only while `to` is still the version `expected` (the
  // Stamp of an InputFile opened on it); kSharingViolation, and nothing
  // changes, when another writer replaced or changed it since. Writers that
  // all replace through this do the test and the rename one at a time (the
  // disk locks the file meanwhile), so of two that read one version only the
  // first replaces it. kLockViolation, and nothing changes, while another
  // program holds `to` locked: never waited for here, so that the caller can
  // try again in its own time and let the user give up. An unknown stamp
  // renames without a test.
  virtual int RenameIfUnchanged(std::string_view from, std::string_view to,
                                const FileStamp& expected);
  // Whether a file or directory of that name exists.
  virtual bool Exists(std::string_view name) = 0;
  // Whether something other than a regular file has that name: a
  // directory, a pipe, a device. Nothing is written into such a name, nor
  // put in its place.
  virtual bool ExistsAsNonFile(std::string_view /*name*/) { return false; }
  // Makes `to` a second name of the file `from` (`to` must not exist), so
  // that `from` can be replaced while `to` keeps its content. Where the
  // disk has no such names the content is copied to a new, durable file.
  virtual int Link(std::string_view from, std::string_view to);
  // Takes the exclusive lock of the lock file `name` (created as needed),
  // waiting while another process holds it. Null, with the error, when the
  // lock file cannot be made. A lock held here is not taken a second time
  // by the same process.
  virtual std::unique_ptr<FileLock> Lock(std::string_view name, int* error);
  // Entries matching a pattern whose last component may hold "*" and "?"
  // (matched without regard to case, "*.*" matching every name), files and
  // directories alike, in name order, without "." and "..".
  virtual std::vector<DirEntry> List(std::string_view pattern) = 0;
};

// Reads lines ended by CR LF, LF or CR from an InputFile.
class LineReader {
 public:
  explicit LineReader(InputFile& file) : file_(file) {}
  // Reads the next line without its end; keeps at most maxLength bytes and
  // skips the rest (sets *cut). False at the end of the file or on error.
  bool ReadLine(std::string& line, std::size_t maxLength = 255, bool* cut = nullptr);
  bool Failed() const { return failed_; }
  bool AtEnd();

 private:
  bool Fill();
  InputFile& file_;
  char buffer_[65536];
  long size_ = 0;
  long pos_ = 0;
  bool failed_ = false;
  bool eof_ = false;
};

// Reads a whole file into memory (at most `limit` bytes; more sets *cut).
int ReadWholeFile(FileSystem& fs, std::string_view name, std::string& content,
                  std::size_t limit = SIZE_MAX, bool* cut = nullptr);

}  // namespace platform
