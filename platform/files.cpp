/*
 * Supplies the default FileSystem operations, built from its virtual calls, and the two readers on
 * top of InputFile. Link copies through ReadWholeFile and CreateNew, while LineReader pulls blocks
 * through Fill and cuts them into lines. Errors come back as DOS codes, except in LineReader,
 * which keeps a flag that callers ask for with Failed.
 */
#include "platform/files.h"

#include <algorithm>

namespace platform {

std::unique_ptr<OutputFile> FileSystem::CreateNew(std::string_view name, int* error) {
  if (Exists(name)) {
    *error = doserr::kFileExists;
    return nullptr;
  }
  return Create(name, error);
}

int FileSystem::RenameIfUnchanged(std::string_view from, std::string_view to,
                                  const FileStamp& /*expected*/) {
  return Rename(from, to);
}

int FileSystem::Link(std::string_view from, std::string_view to) {
  std::string content;
  if (const int error = ReadWholeFile(*this, from, content); error != 0) return error;
  int error = 0;
  std::unique_ptr<OutputFile> copy = CreateNew(to, &error);
  if (!copy) return error;
  error = copy->Write(content);
  if (error == 0) error = copy->Sync();
  // Close runs even after a failed write or sync, but the earlier error is the one returned. Any
  // failure removes the copy, so no partial backup stays under `to`.
  const int closeError = copy->Close();
  if (error == 0) error = closeError;
  if (error != 0) Remove(to);
  return error;
}

std::unique_ptr<FileLock> FileSystem::Lock(std::string_view /*name*/, int* error) {
  *error = 0;
  return std::make_unique<FileLock>();
}

// True means at least one unread byte is in buffer_. End and failure are sticky: the file is not
// read again after either.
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
    // Take the run up to the line end (or the end of the buffer) at once.
    const char* start = buffer_ + pos_;
    const char* end = buffer_ + size_;
    const char* stop = start;
    while (stop != end && *stop != '\n' && *stop != '\r') ++stop;
    const std::size_t run = static_cast<std::size_t>(stop - start);
    const std::size_t room = line.size() < maxLength ? maxLength - line.size() : 0;
    line.append(start, std::min(run, room));
    if (run > room && cut) *cut = true;
    pos_ += static_cast<long>(run);
    if (stop == end) continue;
    ++pos_;
    // The LF of a CR LF pair may lie in the next block, so Fill runs before the look at it.
    if (*stop == '\r' && Fill() && buffer_[pos_] == '\n') ++pos_;
    return !failed_;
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
    // A file of exactly `limit` bytes is not cut: room equals count, and the next read returns 0.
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
