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
// A replacement is itself an OutputFile, so buffered writers can sit on it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// The temporary name a replacement of `name` writes to by default.
std::string ReplacementNameFor(std::string_view name);

class FileReplacement : public OutputFile {
 public:
  static std::unique_ptr<FileReplacement> Begin(FileSystem& fs, std::string_view name,
                                                int* error);
  // The same with a temporary name of the caller's choosing (word files are
  // written to their copy file).
  static std::unique_ptr<FileReplacement> Begin(FileSystem& fs, std::string_view name,
                                                std::string_view temporaryName, int* error);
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

  // Syncs, closes and renames the temporary file over the file. On any
  // error the old file stays and the temporary file is removed (unless
  // kept, see KeepTemporaryOnFailure); returns the first error (0 = replaced).
  int Commit();
  // Drops the new content and removes the temporary file; the old file
  // stays. Returns the result of the removal.
  int Discard();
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
