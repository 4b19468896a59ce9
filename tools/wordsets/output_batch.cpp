#include "tools/wordsets/output_batch.h"

#include "common/wordfile/word_file_names.h"

namespace wordsets {

OutputBatch::~OutputBatch() { Discard(); }

int OutputBatch::Add(const std::string& name, bool compact,
                     const std::function<void(wordfile::EntryWriter&)>& fill) {
  int error = 0;
  std::unique_ptr<wordfile::WordFileRewrite> file =
      wordfile::WordFileRewrite::Begin(fs_, name, compact, &error);
  if (!file) {
    failedFile_ = wordfile::CopyFileNameFor(name);
    return error;
  }
  fill(file->Writer());
  error = file->Close();
  if (error != 0) failedFile_ = file->CopyFileName();
  files_.push_back(std::move(file));
  return error;
}

int OutputBatch::Commit() {
  while (!files_.empty()) {
    const int error = files_.front()->Replace();
    if (error != 0) {
      failedFile_ = files_.front()->WordFileName();
      Discard();
      return error;
    }
    files_.erase(files_.begin());
  }
  return 0;
}

void OutputBatch::Discard() {
  for (auto& file : files_) file->Discard();
  files_.clear();
}

std::string DescribeDosError(int error) {
  std::string text;
  switch (error) {
    case platform::doserr::kFileNotFound: text = "file not found"; break;
    case platform::doserr::kPathNotFound: text = "directory not found"; break;
    case platform::doserr::kAccessDenied: text = "access denied"; break;
    case platform::doserr::kWriteFault: text = "write fault"; break;
    case platform::doserr::kReadFault: text = "read fault"; break;
    case platform::doserr::kDiskFull: text = "disk full"; break;
    default: text = "error"; break;
  }
  return text + " (DOS error " + std::to_string(error) + ")";
}

}  // namespace wordsets
