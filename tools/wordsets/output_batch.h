#pragma once
// Writes a group of files so that either all of them are replaced or none:
// each file is written completely under its temporary name (a word file's
// copy file, or the name FileReplacement gives) and made durable; only when
// every one is ready are they renamed over the files. Until Commit,
// destroying the batch deletes the temporary files and leaves the directory
// as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/wordfile/entry_writer.h"
#include "platform/file_replacement.h"
#include "platform/files.h"

namespace wordsets {

class OutputBatch {
 public:
  explicit OutputBatch(platform::FileSystem& fs) : fs_(fs) {}
  ~OutputBatch();
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;

  // Writes the new content of file `name` with the lines `fill` gives the
  // writer (compact: key elision of entry lines). A word file (".DAT") is
  // written to its copy file, any other file beside itself. 0 or the DOS
  // error; on an error FailedFile() names the file concerned. A file whose
  // name or temporary name is already taken by the batch is refused with
  // kAccessDenied before anything is written.
  int Add(const std::string& name, bool compact,
          const std::function<void(wordfile::EntryWriter&)>& fill);
  // Renames every file over its old version. 0 or the first rename error;
  // the files renamed before it stay replaced (Replaced() names them), the
  // others are dropped.
  int Commit();
  // Deletes the temporary files written so far.
  void Discard();

  const std::string& FailedFile() const { return failedFile_; }
  std::size_t Size() const { return files_.size(); }
  const std::vector<std::string>& Replaced() const { return replaced_; }

 private:
  platform::FileSystem& fs_;
  std::vector<std::unique_ptr<platform::FileReplacement>> files_;
  std::vector<std::string> replaced_;
  std::string failedFile_;
};

// The temporary name the batch writes `name` under, before the process
// number goes in (platform::TemporaryNameFor).
std::string TemporaryNameFor(const std::string& name);

// DOS error codes as words, for messages.
std::string DescribeDosError(int error);

}  // namespace wordsets
