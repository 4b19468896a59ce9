#include "lattice/words/line_input.h"

#include <cstring>

namespace words {

int LineInput::Open(platform::FileSystem& fs, std::string_view name) {
  Close();
  int error = 0;
  file_ = fs.OpenRead(name, &error);
  pos_ = end_ = 0;
  eof_ = pendingLf_ = false;
  if (!file_) return error != 0 ? error : platform::doserr::kFileNotFound;
  if (buffer_.empty()) buffer_.resize(kBufferSize);
  return 0;
}

int LineInput::Close() {
  if (!file_) return 0;
  const int error = file_->Close();
  file_.reset();
  pos_ = end_ = 0;
  return error;
}

bool LineInput::ReadMore() {
  if (eof_ || !file_) return false;
  if (pos_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == buffer_.size()) return false;
  const long count = file_->Read(buffer_.data() + end_, static_cast<long>(buffer_.size() - end_));
  if (count <= 0) {
    // A read error ends the file like its end: single lines are not reported.
    eof_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(count);
  return true;
}

void LineInput::DropPendingLf() {
  if (pendingLf_ && pos_ < end_) {
    if (buffer_[pos_] == '\n') ++pos_;
    pendingLf_ = false;
  }
}

bool LineInput::Fill() {
  for (;;) {
    DropPendingLf();
    if (pos_ < end_) return true;
    if (!ReadMore()) return false;
  }
}

bool LineInput::AtEnd() { return !Fill(); }

bool LineInput::ReadLine(std::string_view& line) {
  if (!Fill()) return false;
  std::size_t searched = pos_;
  for (;;) {
    const char* start = buffer_.data() + searched;
    const std::size_t available = end_ - searched;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
    const char* cr = nullptr;
    if (lf != nullptr && lf > buffer_.data() + pos_ && lf[-1] == '\r') {
      cr = lf - 1;  // CR LF, the usual line end
    } else {
      // A line ended by LF alone, or no LF at all: a CR may end it earlier.
      const std::size_t limit = lf ? static_cast<std::size_t>(lf - start) : available;
      cr = static_cast<const char*>(std::memchr(start, '\r', limit));
    }
    const char* stop = cr ? cr : lf;
    if (stop != nullptr) {
      const std::size_t length = static_cast<std::size_t>(stop - (buffer_.data() + pos_));
      line = std::string_view(buffer_.data() + pos_, std::min(length, kMaxLine));
      pos_ += length + 1;
      if (cr != nullptr) {
        if (pos_ < end_) {
          if (buffer_[pos_] == '\n') ++pos_;
        } else {
          pendingLf_ = true;
        }
      }
      return true;
    }
    searched = end_;
    const std::size_t kept = end_ - pos_;
    if (kept >= buffer_.size() || !ReadMore()) break;
    searched = kept;  // ReadMore moved the unread bytes to the front
  }
  if (end_ - pos_ < buffer_.size()) {
    // The last line of the file, without a line end.
    line = std::string_view(buffer_.data() + pos_, std::min(end_ - pos_, kMaxLine));
    pos_ = end_;
    return true;
  }
  // A line longer than the buffer: keep its start, skip to its end.
  longLine_.assign(buffer_.data() + pos_, kMaxLine);
  pos_ = end_;
  for (;;) {
    if (!ReadMore()) break;
    const char* start = buffer_.data();
    const char* stop = start;
    while (stop != start + end_ && *stop != '\n' && *stop != '\r') ++stop;
    if (stop != start + end_) {
      pos_ = static_cast<std::size_t>(stop - start) + 1;
      if (*stop == '\r') {
        if (pos_ < end_) {
          if (buffer_[pos_] == '\n') ++pos_;
        } else {
          pendingLf_ = true;
        }
      }
      break;
    }
    pos_ = end_;
  }
  line = longLine_;
  return true;
}

}  // namespace words
