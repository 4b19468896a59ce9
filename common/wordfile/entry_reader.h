#pragma once
// Reads the lines of a letter file with the remembered key: an entry line
// KEY=DEFINITION sets the key, a compact line =DEFINITION is read as
// key + "=" + DEFINITION, an empty line or a line without '=' clears it.
// Lines end with CR LF, LF or CR; at most 255 characters of a line are kept,
// the rest is skipped.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace wordfile {

constexpr std::size_t kMaxLineLength = 255;

struct EntryLine {
  std::string raw;           // the line as read (at most 255 characters)
  std::string text;          // raw, a compact line expanded (cut to 255)
  std::size_t equals = 0;    // position of the first '=' in text, from 1; 0: none
  bool compact = false;      // raw began with '='
  bool cut = false;          // the line was longer than 255 characters

  bool Empty() const { return raw.empty(); }
  // Text before / after the first '=' (whole text / empty without one).
  std::string_view Key() const;
  std::string_view Definition() const;
};

class EntryReader {
 public:
  // Reads from a file the reader does not own.
  explicit EntryReader(platform::InputFile& file);
  // Opens `name` for reading; nullptr and *error (a DOS code) on failure.
  static std::unique_ptr<EntryReader> Open(platform::FileSystem& fs,
                                           std::string_view name, int* error);
  ~EntryReader();
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  // The next line. False at the end of the file or on a read error.
  bool Read(EntryLine& line);
  bool Failed() const;

  // The key of the last entry line (empty after an empty line or a line
  // without '=', and at the start).
  const std::string& RememberedKey() const { return key_; }
  void ForgetKey() { key_.clear(); }

  // Closes a file opened by Open; returns 0 or the DOS error of the close.
  int Close();
  // The version of the file opened by Open, for a rewrite that must not
  // replace another writer's newer version (unknown for a file not owned).
  platform::FileStamp Stamp() const { return stamp_; }

 private:
  std::unique_ptr<platform::InputFile> owned_;
  std::unique_ptr<platform::LineReader> lines_;  // its 64 KB buffer on the heap
  std::string key_;
  platform::FileStamp stamp_;
  bool closed_ = false;
};

}  // namespace wordfile
