/*
 * Collects output in buffer_ and hands it to the file in blocks. Write splits a line for
 * WriteEntry, which leaves out a repeated key; both put their bytes through WriteRaw. A result of
 * 0 may only mean that the line is buffered.
 */
#include "common/wordfile/entry_writer.h"

namespace wordfile {

namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
}

EntryWriter::EntryWriter(platform::OutputFile& file, bool compact)
    : file_(file), compact_(compact) {
  // The buffer is below kFlushSize before each append, so a piece of up to 512 bytes fits without
  // growing it.
  buffer_.reserve(kFlushSize + 512);
}

EntryWriter::~EntryWriter() { Flush(); }

int EntryWriter::WriteRaw(std::string_view bytes) {
  if (error_ != 0) return error_;
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushSize) return Flush();
  return 0;
}

int EntryWriter::Write(std::string_view line) {
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    ForgetKey();
    WriteRaw(line);
    return WriteRaw("\r\n");
  }
  return WriteEntry(line.substr(0, equals), line.substr(equals + 1));
}

int EntryWriter::WriteEntry(std::string_view key, std::string_view definition) {
  if (!(compact_ && hasKey_ && key == lastKey_)) {
    lastKey_.assign(key);
    hasKey_ = true;
    WriteRaw(key);
  }
  WriteRaw("=");
  WriteRaw(definition);
  // Earlier results can be ignored: error_ sticks, so the last call returns it.
  return WriteRaw("\r\n");
}

int EntryWriter::Flush() {
  if (error_ != 0 || buffer_.empty()) return error_;
  error_ = file_.Write(buffer_);
  // Cleared after a failure too, so the same bytes are not sent twice.
  buffer_.clear();
  return error_;
}

}  // namespace wordfile
