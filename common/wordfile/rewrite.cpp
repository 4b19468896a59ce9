#include "common/wordfile/rewrite.h"

#include "common/wordfile/word_file_names.h"

namespace wordfile {

WordFileRewrite::WordFileRewrite(platform::FileSystem& fs, std::string wordFileName,
                                 std::string copyFileName,
                                 std::unique_ptr<platform::OutputFile> file, bool compact)
    : fs_(fs),
      wordFileName_(std::move(wordFileName)),
      copyFileName_(std::move(copyFileName)),
      file_(std::move(file)),
      writer_(std::make_unique<EntryWriter>(*file_, compact)) {}

std::unique_ptr<WordFileRewrite> WordFileRewrite::Begin(platform::FileSystem& fs,
                                                        std::string_view wordFileName,
                                                        bool compact, int* error) {
  std::string copyName = CopyFileNameFor(wordFileName);
  int createError = 0;
  std::unique_ptr<platform::OutputFile> file = fs.Create(copyName, &createError);
  if (!file) {
    *error = createError != 0 ? createError : platform::doserr::kAccessDenied;
    return nullptr;
  }
  *error = 0;
  return std::unique_ptr<WordFileRewrite>(new WordFileRewrite(
      fs, std::string(wordFileName), std::move(copyName), std::move(file), compact));
}

WordFileRewrite::~WordFileRewrite() {
  if (!closed_) {
    writer_->Flush();
    file_->Close();
  }
}

int WordFileRewrite::Close() {
  if (closed_) return 0;
  closed_ = true;
  int error = writer_->Flush();
  if (error == 0) error = file_->Sync();
  int closeError = file_->Close();
  return error != 0 ? error : closeError;
}

int WordFileRewrite::Replace() {
  if (!closed_) {
    int error = Close();
    if (error != 0) return error;
  }
  return fs_.Rename(copyFileName_, wordFileName_);
}

int WordFileRewrite::Discard() {
  Close();
  return fs_.Remove(copyFileName_);
}

}  // namespace wordfile
