#pragma once
// Replacing a file the user keeps. The new content is written completely
// under a temporary name beside the file, made durable, and then renamed over
// the file in one step: at every moment the file's name holds either the old
// or the new complete content. A replacement that is not committed leaves the
// old file as it was and removes its temporary file.
//
//   int error = 0;
//   auto out = FileReplacement::Begin(fs, "GRID.RTL", &error);
//   if (!out) ...            // temporary file could not be created
//   out->Write("...");       // the first write error is kept
//   error = out->Commit();   // 0: the file holds the new content
//
// The temporary name is this process's own, created exclusively: two
// processes saving one name never write into each other's temporary file.
// A replacement is itself an OutputFile, so buffered writers can sit on it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// The temporary names a process tries for a temporary file named after
// `base` ("GRID.RTL.$$$", "LEXICONA.COP"): its process number before the
// last extension ("GRID.RTL.4711.$$$"), then with "-2", "-3"... for a name
// already taken (left behind by an earlier process of the same number).
std::string TemporaryNameFor(std::string_view base, int attempt = 0);
// The temporary name a replacement of `name` writes to by default, unless
// a file of that name is there already.
std::string ReplacementNameFor(std::string_view name);

class FileReplacement : public OutputFile {
 public:
  // kAccessDenied when `name` is a directory, a pipe or a device.
  static std::unique_ptr<FileReplacement> Begin(FileSystem& fs, std::string_view name,
                                                int* error);
  // The same with a temporary name made from a base of the caller's
  // choosing (word files are written to their copy file).
  static std::unique_ptr<FileReplacement> Begin(FileSystem& fs, std::string_view name,
                                                std::string_view temporaryBase, int* error);
  ~FileReplacement() override;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Writes bytes unless an earlier write failed; returns the first error.
  int Write(std::string_view bytes) override;
  // Makes what was written so far durable; returns the first error.
  int Sync() override;
  // Syncs and closes the temporary file without renaming it; nothing can be
  // written after it. Returns the first error.
  int Close() override;

  int Error() const { return error_; }
  const std::string& Name() const { return name_; }
  const std::string& TemporaryName() const { return temporary_; }
  FileSystem& Files() const { return fs_; }

  // Syncs, closes and renames the temporary file over the file. On any
  // error the old file stays and the temporary file is removed (unless
  // kept, see KeepTemporaryOnFailure); returns the first error (0 = replaced).
  int Commit();
  // The same, but only while the file is still the version `readVersion`
  // (see FileSystem::RenameIfUnchanged): doserr::kSharingViolation when
  // another writer replaced it since; the new content is then dropped
  // (kept when KeepTemporaryOnFailure) and the other's file stays.
  // doserr::kLockViolation while another program holds the file locked:
  // nothing is settled, and the commit can be tried again.
  int CommitIfUnchanged(const FileStamp& readVersion);
  // Drops the new content and removes the temporary file; the old file
  // stays. Returns the result of the removal.
  int Discard();
  // Hands the closed temporary file to another (a set of files renames
  // it): the replacement no longer renames or removes it.
  void Abandon() { settled_ = true; }
  // A failed commit and a replacement dropped without commit or discard
  // leave the temporary file on the disk (a word file's copy file).
  void KeepTemporaryOnFailure() { keepTemporary_ = true; }

 private:
  FileReplacement(FileSystem& fs, std::string name, std::string temporary,
                  std::unique_ptr<OutputFile> file);
  FileSystem& fs_;
  std::string name_;
  std::string temporary_;
  std::unique_ptr<OutputFile> file_;  // null once closed
  int error_ = 0;
  bool settled_ = false;  // committed or discarded
  bool keepTemporary_ = false;
};

}  // namespace platform
