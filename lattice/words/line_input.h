#pragma once
// Sequential reading of a word file through one buffer: lines end with
// CR LF, LF or CR; at most 255 characters of a line are kept and the rest is
// skipped, however long the line is. Lines are handed out as views into the
// buffer, valid until the next call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace words {

class LineInput {
 public:
  // One buffer for every file; large enough that a letter file takes a few
  // reads.
  static constexpr std::size_t kBufferSize = 262144;
  static constexpr std::size_t kMaxLine = 255;


  // Opens a file, closing the one open before; 0 or the DOS error.
  int Open(platform::FileSystem& fs, std::string_view name);
  bool IsOpen() const { return file_ != nullptr; }
  // 0 or the DOS error of the close; nothing when no file is open.
  int Close();
  // True when no line is left (also when no file is open).
  bool AtEnd();
  // The next line; false at the end of the file.
  bool ReadLine(std::string_view& line);

 private:
  // Makes sure there is an unread byte; false at the end of the file.
  bool Fill();
  // Moves the unread bytes to the front and reads behind them.
  bool ReadMore();
  void DropPendingLf();

  std::unique_ptr<platform::InputFile> file_;
  std::vector<char> buffer_;  // taken at the first Open
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool pendingLf_ = false;  // a CR ended the buffer: a LF after it belongs to it
  std::string longLine_;    // the kept part of a line longer than the buffer
};

}  // namespace words
