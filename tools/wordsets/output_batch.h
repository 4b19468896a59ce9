#pragma once
// Writes a group of files so that either all of them are replaced or none:
// each file is written completely to its copy file and made durable; only
// when every copy is ready are they renamed over the files. Until Commit,
// destroying the batch deletes the copies and leaves the directory as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/wordfile/entry_writer.h"
#include "common/wordfile/rewrite.h"
#include "platform/files.h"

namespace wordsets {

class OutputBatch {
 public:
  explicit OutputBatch(platform::FileSystem& fs) : fs_(fs) {}
  ~OutputBatch();
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;

  // Writes the copy of file `name` with the lines `fill` gives the writer
  // (compact: key elision of entry lines). 0 or the DOS error; on an error
  // FailedFile() names the file concerned.
  int Add(const std::string& name, bool compact,
          const std::function<void(wordfile::EntryWriter&)>& fill);
  // Renames every copy over its file. 0 or the first rename error (files
  // renamed before it stay replaced; the other copies are deleted).
  int Commit();
  // Deletes the copies written so far.
  void Discard();

  const std::string& FailedFile() const { return failedFile_; }
  std::size_t Size() const { return files_.size(); }

 private:
  platform::FileSystem& fs_;
  std::vector<std::unique_ptr<wordfile::WordFileRewrite>> files_;
  std::string failedFile_;
};

// DOS error codes as words, for messages.
std::string DescribeDosError(int error);

}  // namespace wordsets
