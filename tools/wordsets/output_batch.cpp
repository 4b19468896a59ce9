/*
 * Gathers fully written replacement files and then renames them over their targets in the order
 * they were added. Add leaves each file pending, Commit takes them off the list one by one, and
 * Discard or the destructor drops those still on it. The name of the failed file is set along with
 * each error returned, so it has meaning only after a nonzero result.
 */
#include "tools/wordsets/output_batch.h"

#include "common/wordfile/word_file_names.h"

namespace wordsets {

namespace {

// DOS names are the same in any case.
std::string Upper(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

bool SameName(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

}  // namespace

std::string TemporaryNameFor(const std::string& name) {
  // The extension counts in any case: "a.dat" gets a copy file name, while "a.txt" becomes
  // "a.txt.$$$".
  return Upper(name).ends_with(".DAT") ? wordfile::CopyFileNameFor(name) : name + ".$$$";
}

OutputBatch::~OutputBatch() { Discard(); }

int OutputBatch::Add(const std::string& name, bool compact,
                     const std::function<void(wordfile::EntryWriter&)>& fill) {
  const std::string temporary = TemporaryNameFor(name);
  for (const auto& file : files_) {
    for (const std::string& taken : {file->Name(), file->TemporaryName()}) {
      if (SameName(taken, name) || SameName(taken, temporary)) {
        failedFile_ = name;
        return platform::doserr::kAccessDenied;
      }
    }
  }
  int error = 0;
  std::unique_ptr<platform::FileReplacement> file =
      platform::FileReplacement::Begin(fs_, name, temporary, &error);
  if (!file) {
    failedFile_ = temporary;
    return error;
  }
  {
    wordfile::EntryWriter writer(*file, compact);
    fill(writer);
    error = writer.Flush();
  }
  // Close is skipped after a failed flush, so the first error is the one returned.
  if (error == 0) error = file->Close();
  if (error != 0) failedFile_ = temporary;
  // Kept even after an error, so that Discard reaches this file too.
  files_.push_back(std::move(file));
  return error;
}

int OutputBatch::Commit() {
  while (!files_.empty()) {
    const int error = files_.front()->Commit();
    if (error != 0) {
      // The name has to be copied before Discard empties the list.
      failedFile_ = files_.front()->Name();
      Discard();
      return error;
    }
    replaced_.push_back(files_.front()->Name());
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
