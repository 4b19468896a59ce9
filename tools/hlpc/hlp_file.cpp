/*
 * Turns a message file into the .HLP byte stream and back. Encoding writes the title lines, then
 * the marker, number and lines of each message. Decoding cuts at the marker bytes: what precedes
 * the first is the title, and each message runs up to the next. Both directions keep the file
 * order and repeated numbers.
 */
#include "tools/hlpc/hlp_file.h"

namespace hlpc {

namespace {

void AppendLines(const std::vector<std::string>& lines, std::string& out) {
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
}

// Splits at CR, ignoring LF; returns the bytes after the last CR.
std::string SplitLines(std::string_view bytes, std::vector<std::string>& lines) {
  std::string line;
  for (char ch : bytes) {
    if (ch == '\n') continue;
    if (ch == '\r') {
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is emptied before the next line.
      line.clear();
    } else {
      line.push_back(ch);
    }
  }
  return line;
}

}  // namespace

std::string EncodeHlp(const MessageFile& file) {
  std::string out;
  AppendLines(file.title, out);
  for (const Message& message : file.messages) {
    out.push_back(static_cast<char>(kMarker));
    out.push_back(static_cast<char>(message.number));
    AppendLines(message.lines, out);
  }
  return out;
}

MessageFile DecodeHlp(std::string_view bytes, std::vector<Diagnostic>& warnings) {
  MessageFile file;
  const char marker = static_cast<char>(kMarker);
  std::size_t pos = bytes.find(marker);
  // Without a marker pos is npos: the whole input is then the title and the loop below does not
  // run.
  if (!SplitLines(bytes.substr(0, pos), file.title).empty())
    warnings.push_back({0, "text after the last line end of the title dropped"});
  while (pos != std::string_view::npos) {
    if (pos + 1 >= bytes.size()) {
      warnings.push_back({0, "the file ends with a marker byte and no message number"});
      break;
    }
    Message message;
    message.number = static_cast<unsigned char>(bytes[pos + 1]);
    // The search starts behind the number byte, so a number equal to the marker is not mistaken
    // for the next message.
    const std::size_t next = bytes.find(marker, pos + 2);
    const std::string_view text =
        bytes.substr(pos + 2, next == std::string_view::npos ? std::string_view::npos : next - pos - 2);
    if (!SplitLines(text, message.lines).empty())
      warnings.push_back({0, "message " + std::to_string(message.number) +
                                 ": bytes after its last line end are never shown; dropped"});
    file.messages.push_back(std::move(message));
    pos = next;
  }
  return file;
}

}  // namespace hlpc
