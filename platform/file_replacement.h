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
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// The temporary name a replacement of `name` writes to.
std::string ReplacementNameFor(std::string_view name);

class FileReplacement {
 public:
  static std::unique_ptr<FileReplacement> Begin(FileSystem& fs, std::string_view name,
                                                int* error);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Writes bytes unless an earlier write failed; returns the first error.
  int Write(std::string_view bytes);
  int Error() const { return error_; }
  const std::string& Name() const { return name_; }

  // Syncs, closes and renames the temporary file over the file. On any
  // error the temporary file is removed and the old file stays; returns the
  // first error (0 = replaced).
  int Commit();
  // Drops the new content; the old file stays.
  void Discard();

 private:
  FileReplacement(FileSystem& fs, std::string name, std::string temporary,
                  std::unique_ptr<OutputFile> file);
  FileSystem& fs_;
  std::string name_;
  std::string temporary_;
  std::unique_ptr<OutputFile> file_;  // null once closed
  int error_ = 0;
  bool done_ = false;
};

}  // namespace platform
