#pragma once
// Line-by-line reading of a UTF-8 source file with the checks every source
// format shares: lines of bounded length, well-formed UTF-8, read errors.
// The first fault stops the reading and is kept as a SourceError naming the
// file and the line.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace wordsets {

// Longest source line accepted; the real thesauri stay below 9,000 bytes.
constexpr std::size_t kMaxSourceLineBytes = 32768;

struct SourceError {
  std::string file;
  long line = 0;  // from 1; 0 when the fault is not tied to a line
  std::string message;

  // "FILE:LINE: MESSAGE" (or "FILE: MESSAGE").
  std::string Text() const;
};

class SourceLines {
 public:
  SourceLines(platform::InputFile& file, std::string fileName);

  // The next line without its end (a byte order mark at the start of the
  // file removed). False at the end of the file or at the first fault.
  bool Next(std::string& line);

  // Records a fault of the current line found by the caller; Next then
  // returns false.
  void Fail(std::string message);
  // The same for a fault found after the last line read (a file cut
  // short); the error names that last line.
  void FailAtEnd(std::string message);

  const std::optional<SourceError>& Error() const { return error_; }
  const std::string& FileName() const { return fileName_; }
  long LineNumber() const { return lineNumber_; }
  // Bytes consumed so far, line ends counted as one byte.
  std::uint64_t BytesRead() const { return bytesRead_; }

 private:
  platform::LineReader reader_;
  std::string fileName_;
  long lineNumber_ = 0;
  std::uint64_t bytesRead_ = 0;
  std::optional<SourceError> error_;
};

}  // namespace wordsets
