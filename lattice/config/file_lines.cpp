/*
 * Turns a settings file or a text in memory into a vector of lines. ReadFileLines and SplitLines
 * both go through ReadAll, which cuts each line at kLineCapacity; only the file path also limits
 * the number of lines.
 */
#include "lattice/config/file_lines.h"

#include <algorithm>
#include <memory>

namespace config {

namespace {

// Text in memory as an input file, so that both paths split lines alike.
class TextInput : public platform::InputFile {
 public:
  explicit TextInput(std::string_view text) : text_(text) {}
  long Read(char* buffer, long size) override {
    const std::size_t n = std::min(static_cast<std::size_t>(size), text_.size() - pos_);
    text_.copy(buffer, n, pos_);
    pos_ += n;
    return static_cast<long>(n);
  }
  int Close() override { return 0; }

 private:
  // A view, not a copy: the text must outlive the reading.
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::vector<std::string> ReadAll(platform::InputFile& file, std::size_t maxLines, bool* failed) {
  auto reader = std::make_unique<platform::LineReader>(file);  // large buffer
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < maxLines && reader->ReadLine(line, kLineCapacity)) lines.push_back(line);
  *failed = reader->Failed();
  return lines;
}

}  // namespace

FileLines ReadFileLines(platform::FileSystem& fs, std::string_view name) {
  FileLines result;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &result.openError);
  if (!file) {
    // Callers know a failed open by a non-zero openError, so a failure without a code gets one
    // here.
    if (result.openError == 0) result.openError = platform::doserr::kFileNotFound;
    return result;
  }
  bool failed = false;
  result.lines = ReadAll(*file, kMaxFileLines, &failed);
  result.closeError = file->Close();
  // An error from closing takes precedence; the read fault only fills an empty place.
  if (failed && result.closeError == 0) result.closeError = platform::doserr::kReadFault;
  return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
  TextInput input(text);
  bool failed = false;
  return ReadAll(input, SIZE_MAX, &failed);
}

}  // namespace config
