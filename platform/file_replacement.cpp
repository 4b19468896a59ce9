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
  std::string temporary = ReplacementNameFor(name);
  int createError = 0;
  std::unique_ptr<OutputFile> file = fs.Create(temporary, &createError);
  if (!file) {
    *error = createError != 0 ? createError : doserr::kAccessDenied;
    return nullptr;
  }
  *error = 0;
  return std::unique_ptr<FileReplacement>(
      new FileReplacement(fs, std::string(name), std::move(temporary), std::move(file)));
}

FileReplacement::~FileReplacement() {
  if (!done_) Discard();
}

int FileReplacement::Write(std::string_view bytes) {
  if (error_ == 0 && file_ && !bytes.empty()) error_ = file_->Write(bytes);
  return error_;
}

int FileReplacement::Commit() {
  if (done_) return error_;
  if (error_ == 0) error_ = file_->Sync();
  int closeError = file_->Close();
  file_.reset();
  if (error_ == 0) error_ = closeError;
  if (error_ == 0) error_ = fs_.Rename(temporary_, name_);
  if (error_ != 0) fs_.Remove(temporary_);
  done_ = true;
  return error_;
}

void FileReplacement::Discard() {
  if (done_) return;
  if (file_) {
    file_->Close();
    file_.reset();
  }
  fs_.Remove(temporary_);
  done_ = true;
}

}  // namespace platform
