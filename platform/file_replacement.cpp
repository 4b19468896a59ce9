#include "platform/file_replacement.h"

namespace platform {

std::string ReplacementNameFor(std::string_view name) {
  return std::string(name) + ".$$$";
}

FileReplacement::FileReplacement(FileSystem& fs, std::string name, std::string temporary,
                                 std::unique_ptr<OutputFile> file)
    : fs_(fs), name_(std::move(name)), temporary_(std::move(temporary)), file_(std::move(file)) {}

std::unique_ptr<FileReplacement> FileReplacement::Begin(FileSystem& fs, std::string_view name,
                                                        int* error) {
  return Begin(fs, name, ReplacementNameFor(name), error);
}

std::unique_ptr<FileReplacement> FileReplacement::Begin(FileSystem& fs, std::string_view name,
                                                        std::string_view temporaryName,
                                                        int* error) {
  int createError = 0;
  std::unique_ptr<OutputFile> file = fs.Create(temporaryName, &createError);
  if (!file) {
    *error = createError != 0 ? createError : doserr::kAccessDenied;
    return nullptr;
  }
  *error = 0;
  return std::unique_ptr<FileReplacement>(new FileReplacement(
      fs, std::string(name), std::string(temporaryName), std::move(file)));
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
  Sync();
  const int closeError = file_->Close();
  file_.reset();
  if (error_ == 0) error_ = closeError;
  return error_;
}

int FileReplacement::Commit() {
  if (settled_) return error_;
  Close();
  if (error_ == 0) error_ = fs_.Rename(temporary_, name_);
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
  settled_ = true;
  return fs_.Remove(temporary_);
}

}  // namespace platform
