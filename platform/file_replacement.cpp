/*
 * Writes new content to an exclusively created temporary file and renames it over the target on
 * commit. Begin picks the temporary name; Write, Sync and Close share one error that stays once
 * set, and CommitIfUnchanged renames only while it is 0. The settled_ flag ends the object's
 * responsibility for the temporary file, so later calls and the destructor leave it alone.
 */
#include "platform/file_replacement.h"

#include <unistd.h>

namespace platform {
namespace {

// Enough tries to pass the leftovers of several crashed processes that had
// this process's number.
constexpr int kTemporaryNameAttempts = 100;

}  // namespace

std::string TemporaryNameFor(std::string_view base, int attempt) {
  std::string tag = "." + std::to_string(::getpid());
  if (attempt > 0) tag += "-" + std::to_string(attempt + 1);
  const std::size_t slash = base.find_last_of("/\\:");
  const std::size_t dot = base.rfind('.');
  std::string name(base);
  // A dot before the last separator belongs to a directory, so "my.dir/NAME" gets the tag at its
  // end. With attempt 2, "GRID.RTL.$$$" becomes "GRID.RTL.4711-3.$$$".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return name + tag;
  return name.insert(dot, tag);
}

std::string ReplacementNameFor(std::string_view name) {
  return TemporaryNameFor(std::string(name) + ".$$$");
}

FileReplacement::FileReplacement(FileSystem& fs, std::string name, std::string temporary,
                                 std::unique_ptr<OutputFile> file)
    : fs_(fs), name_(std::move(name)), temporary_(std::move(temporary)), file_(std::move(file)) {}

std::unique_ptr<FileReplacement> FileReplacement::Begin(FileSystem& fs, std::string_view name,
                                                        int* error) {
  return Begin(fs, name, std::string(name) + ".$$$", error);
}

std::unique_ptr<FileReplacement> FileReplacement::Begin(FileSystem& fs, std::string_view name,
                                                        std::string_view temporaryBase,
                                                        int* error) {
  // Renamed over a pipe or a device, the new file would take its place.
  if (fs.ExistsAsNonFile(name)) {
    *error = doserr::kAccessDenied;
    return nullptr;
  }
  int createError = 0;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::string temporary = TemporaryNameFor(temporaryBase, attempt);
    std::unique_ptr<OutputFile> file = fs.CreateNew(temporary, &createError);
    if (file) {
      *error = 0;
      // The constructor is private, which rules out std::make_unique.
      return std::unique_ptr<FileReplacement>(
          new FileReplacement(fs, std::string(name), std::move(temporary), std::move(file)));
    }
    // Just a taken name is worth another attempt; other errors end the search and are reported.
    if (createError != doserr::kFileExists) break;
  }
  *error = createError != 0 ? createError : doserr::kAccessDenied;
  return nullptr;
}

FileReplacement::~FileReplacement() {
  if (settled_) return;
  if (keepTemporary_) {
    if (file_) file_->Close();
    return;
  }
  Discard();
}

int FileReplacement::Write(std::string_view bytes) {
  // Writing after Close sets an error that stays, so a following commit does not rename the file.
  if (error_ == 0 && !file_) error_ = doserr::kInvalidHandle;
  if (error_ == 0 && !bytes.empty()) error_ = file_->Write(bytes);
  return error_;
}

int FileReplacement::Sync() {
  if (error_ == 0 && file_) error_ = file_->Sync();
  return error_;
}

int FileReplacement::Close() {
  if (!file_) return error_;
  // The handle is closed even when an earlier write or this sync failed; the first error is the
  // one returned.
  Sync();
  const int closeError = file_->Close();
  file_.reset();
  if (error_ == 0) error_ = closeError;
  return error_;
}

int FileReplacement::Commit() { return CommitIfUnchanged(FileStamp{}); }

int FileReplacement::CommitIfUnchanged(const FileStamp& readVersion) {
  if (settled_) return error_;
  Close();
  if (error_ == 0) {
    const int renamed = fs_.RenameIfUnchanged(temporary_, name_, readVersion);
    // Neither error_ nor settled_ is touched, so the next call finds the file closed and goes
    // straight to the rename.
    if (renamed == doserr::kLockViolation) return renamed;
    error_ = renamed;
  }
  if (error_ != 0) {
    if (keepTemporary_) return error_;  // still to be discarded or kept
    fs_.Remove(temporary_);
  }
  settled_ = true;
  return error_;
}

int FileReplacement::Discard() {
  if (settled_) return 0;
  if (file_) {
    file_->Close();
    file_.reset();
  }
  // Set before the removal, so a failed removal is returned here but not tried again by the
  // destructor.
  settled_ = true;
  return fs_.Remove(temporary_);
}

}  // namespace platform
