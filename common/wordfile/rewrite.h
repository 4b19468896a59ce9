#pragma once
// Rewriting a word file through its copy file. The new version is written
// completely to the copy file, made durable, and then renamed over the word
// file in one atomic step: at every moment the word file's name holds either
// the old or the new complete version. The word file is never deleted first.
//
//   int error = 0;
//   auto rewrite = WordFileRewrite::Begin(fs, "LEXICONA.DAT", true, &error);
//   if (!rewrite) ...  // copy file could not be created; nothing changed
//   rewrite->Writer().Write(line) ...
//   if (rewrite->Writer().Flush()) ...  // write error
//   if (rewrite->Close()) { rewrite->Discard(); ... }  // not durable
//   if (rewrite->Replace(reader->Stamp())) ...  // copy file stays beside the old word file
//
// The copy file's name is this process's own (LEXICONA.4711.COP): two
// programs rewriting one word file never write into each other's copy. The
// replacement checks that the word file is still the version read: of two
// programs that read one version, the second finds the first's and must do
// its change again on it.
#include <memory>
#include <string>
#include <string_view>

#include "common/wordfile/entry_writer.h"
#include "platform/file_replacement.h"

namespace wordfile {

class WordFileRewrite {
 public:
  // Creates the copy file of `wordFileName` (a name of this process made
  // from CopyFileNameFor).
  // nullptr and *error (DOS code) when it cannot be created.
  static std::unique_ptr<WordFileRewrite> Begin(platform::FileSystem& fs,
                                                std::string_view wordFileName,
                                                bool compact, int* error);
  // Closes the copy file if still open; deletes nothing (an abandoned copy
  // file is harmless: the word file never depended on it).
  ~WordFileRewrite();
  WordFileRewrite(const WordFileRewrite&) = delete;
  WordFileRewrite& operator=(const WordFileRewrite&) = delete;

  const std::string& WordFileName() const { return file_->Name(); }
  const std::string& CopyFileName() const { return file_->TemporaryName(); }
  EntryWriter& Writer() { return *writer_; }

  // Flushes the writer, makes the copy file durable (fsync) and closes it.
  // Returns 0, the writer's error, or the sync or close error. Nothing can be
  // written after it.
  int Close();
  // Renames the closed copy file over the word file, as long as the word
  // file is still the version `read` (the reader's Stamp). Returns 0 or the
  // rename error; the word file is then as it was and the copy file stays.
  // platform::doserr::kSharingViolation: another program replaced the word
  // file since it was read; the caller discards the copy and does its
  // change again on the new version. platform::doserr::kLockViolation:
  // another program holds the word file locked; nothing changed, and Replace
  // can be called again.
  int Replace(const platform::FileStamp& read);
  // Closes (if open) and deletes the copy file; the word file stays as it
  // was. Returns 0 or the delete error.
  int Discard();

 private:
  WordFileRewrite(std::unique_ptr<platform::FileReplacement> file, bool compact);
  // The copy file is the replacement's temporary file.
  std::unique_ptr<platform::FileReplacement> file_;
  std::unique_ptr<EntryWriter> writer_;  // destroyed before file_
};

}  // namespace wordfile
