/*
 * Ties an entry writer to a replacement file, so that entries go to the copy first and reach the
 * word file's name by a rename. The order is Begin, writing, Close, then Replace or Discard; the
 * last two call Close themselves.
 */
#include "common/wordfile/rewrite.h"

#include "common/wordfile/word_file_names.h"

namespace wordfile {

WordFileRewrite::WordFileRewrite(std::unique_ptr<platform::FileReplacement> file, bool compact)
    : file_(std::move(file)), writer_(std::make_unique<EntryWriter>(*file_, compact)) {
  // A copy file left behind is part of the word file format: harmless, and
  // replaced by the next rewrite.
  file_->KeepTemporaryOnFailure();
}

std::unique_ptr<WordFileRewrite> WordFileRewrite::Begin(platform::FileSystem& fs,
                                                        std::string_view wordFileName,
                                                        bool compact, int* error) {
  std::unique_ptr<platform::FileReplacement> file = platform::FileReplacement::Begin(
      fs, wordFileName, CopyFileNameFor(wordFileName), error);
  if (!file) return nullptr;
  return std::unique_ptr<WordFileRewrite>(new WordFileRewrite(std::move(file), compact));
}

WordFileRewrite::~WordFileRewrite() { writer_->Flush(); }

// The file is closed even when the flush failed; the earlier error is the one returned.
int WordFileRewrite::Close() {
  const int error = writer_->Flush();
  const int closeError = file_->Close();
  return error != 0 ? error : closeError;
}

int WordFileRewrite::Replace(const platform::FileStamp& read) {
  // A copy that could not be completed never gets as far as the rename.
  if (const int error = Close(); error != 0) return error;
  return file_->CommitIfUnchanged(read);
}

int WordFileRewrite::Discard() {
  // The result is dropped because the copy is deleted anyway.
  Close();
  return file_->Discard();
}

}  // namespace wordfile
