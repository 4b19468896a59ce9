#include "platform/files.h"

#include <algorithm>

namespace platform {

bool LineReader::Fill() {
  if (pos_ < size_) return true;
  if (eof_ || failed_) return false;
  const long count = file_.Read(buffer_, static_cast<long>(sizeof buffer_));
  if (count < 0) failed_ = true;
  if (count <= 0) {
    eof_ = true;
    size_ = pos_ = 0;
    return false;
  }
  size_ = count;
  pos_ = 0;
  return true;
}

bool LineReader::AtEnd() { return !Fill(); }

bool LineReader::ReadLine(std::string& line, std::size_t maxLength, bool* cut) {
  line.clear();
  if (cut) *cut = false;
  if (!Fill()) return false;
  for (;;) {
    if (!Fill()) return !failed_;  // a last line without its end
    const char ch = buffer_[pos_++];
    if (ch == '\n') return true;
    if (ch == '\r') {
      if (Fill() && buffer_[pos_] == '\n') ++pos_;
      return !failed_;
    }
    if (line.size() < maxLength) {
      line.push_back(ch);
    } else if (cut) {
      *cut = true;
    }
  }
}

int ReadWholeFile(FileSystem& fs, std::string_view name, std::string& content, std::size_t limit,
                  bool* cut) {
  content.clear();
  if (cut) *cut = false;
  int error = 0;
  std::unique_ptr<InputFile> file = fs.OpenRead(name, &error);
  if (!file) return error;
  char buffer[65536];
  for (;;) {
    const long count = file->Read(buffer, static_cast<long>(sizeof buffer));
    if (count < 0) {
      file->Close();
      return doserr::kReadFault;
    }
    if (count == 0) break;
    const std::size_t room = limit - content.size();
    content.append(buffer, std::min(room, static_cast<std::size_t>(count)));
    if (static_cast<std::size_t>(count) > room) {
      if (cut) *cut = true;
      break;
    }
  }
  return file->Close();
}

}  // namespace platform
