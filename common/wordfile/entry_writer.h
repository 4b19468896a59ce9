#pragma once
// Writes the lines of a letter file with key elision: an entry whose KEY is
// byte for byte the KEY of the entry written just before comes out as the
// compact line =DEFINITION; every other entry in full, and its KEY becomes
// the one to compare with. Lines end with CR LF. Output is buffered; errors
// are sticky (the first one is kept and returned from then on).
#include <string>
#include <string_view>

#include "platform/files.h"

namespace wordfile {

class EntryWriter {
 public:
  // compact = false writes every entry in full.
  explicit EntryWriter(platform::OutputFile& file, bool compact = true);
  ~EntryWriter();  // flushes; call Flush() first to see its result
  EntryWriter(const EntryWriter&) = delete;
  EntryWriter& operator=(const EntryWriter&) = delete;

  // Writes one line. A line without '=' is written unchanged and clears the
  // key last written. Returns 0 or the DOS error of the file.
  int Write(std::string_view line);
  // Writes KEY=DEFINITION given in two parts.
  int WriteEntry(std::string_view key, std::string_view definition);
  // Hands the buffered lines to the file. Returns 0 or the first error.
  int Flush();
  int Error() const { return error_; }

  const std::string& LastKey() const { return lastKey_; }
  void ForgetKey() { lastKey_.clear(); hasKey_ = false; }

 private:
  int WriteRaw(std::string_view bytes);
  platform::OutputFile& file_;
  bool compact_;
  std::string buffer_;
  std::string lastKey_;
  bool hasKey_ = false;
  int error_ = 0;
};

}  // namespace wordfile
