/*
 * Hands out checked lines one at a time and keeps the first fault, after which Next gives nothing
 * more. A line is counted before it is checked, so a fault carries the number of the line it was
 * found in.
 */
#include "tools/wordsets/source_lines.h"

#include "tools/wordsets/source_text.h"

namespace wordsets {

std::string SourceError::Text() const {
  std::string text = file;
  if (line > 0) text += ":" + std::to_string(line);
  return text + ": " + message;
}

SourceLines::SourceLines(platform::InputFile& file, std::string fileName)
    : reader_(file), fileName_(std::move(fileName)) {}

bool SourceLines::Next(std::string& line) {
  if (error_) return false;
  bool cut = false;
  if (!reader_.ReadLine(line, kMaxSourceLineBytes, &cut)) {
    if (reader_.Failed()) FailAtEnd("read error");
    return false;
  }
  ++lineNumber_;
  bytesRead_ += line.size() + 1;
  if (cut) {
    Fail("line longer than " + std::to_string(kMaxSourceLineBytes) + " bytes");
    return false;
  }
  // Done before the UTF-8 check, so byte positions reported for the first line do not count the
  // mark.
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  const std::size_t bad = FindInvalidUtf8(line);
  if (bad != std::string::npos) {
    Fail("invalid UTF-8 at byte " + std::to_string(bad + 1) + " of the line");
    return false;
  }
  return true;
}

void SourceLines::Fail(std::string message) {
  // A later report never replaces the first one, so callers may report without asking.
  if (!error_) error_ = SourceError{fileName_, lineNumber_, std::move(message)};
}

void SourceLines::FailAtEnd(std::string message) {
  if (!error_) error_ = SourceError{fileName_, lineNumber_, std::move(message)};
}

}  // namespace wordsets
