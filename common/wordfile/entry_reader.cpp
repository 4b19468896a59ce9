/*
 * Turns raw lines into EntryLines, filling in the key that key_ carries from one Read to the next.
 * Open ties the reader to a file it owns; with the public constructor the caller keeps the file,
 * and Close does nothing.
 */
#include "common/wordfile/entry_reader.h"

namespace wordfile {

std::string_view EntryLine::Key() const {
  std::string_view all(text);
  // `equals` counts from 1, so the key has equals - 1 characters and the definition starts at
  // index `equals`.
  return equals == 0 ? all : all.substr(0, equals - 1);
}

std::string_view EntryLine::Definition() const {
  return equals == 0 ? std::string_view() : std::string_view(text).substr(equals);
}

EntryReader::EntryReader(platform::InputFile& file)
    : lines_(std::make_unique<platform::LineReader>(file)) {}

std::unique_ptr<EntryReader> EntryReader::Open(platform::FileSystem& fs, std::string_view name,
                                               int* error) {
  int openError = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &openError);
  if (!file) {
    *error = openError != 0 ? openError : platform::doserr::kFileNotFound;
    return nullptr;
  }
  *error = 0;
  auto reader = std::make_unique<EntryReader>(*file);
  reader->stamp_ = file->Stamp();
  // Moving the pointer leaves the file object where it is, so the one given to the line reader
  // stays valid.
  reader->owned_ = std::move(file);
  return reader;
}

EntryReader::~EntryReader() { Close(); }

bool EntryReader::Read(EntryLine& line) {
  line.cut = false;
  if (!lines_->ReadLine(line.raw, kMaxLineLength, &line.cut)) return false;
  line.compact = !line.raw.empty() && line.raw.front() == '=';
  if (line.compact) {
    line.text = key_;
    line.equals = key_.size() + 1;
    // raw brings its own '='. A key of 200 leaves room for 55 characters, the '=' and 54 of the
    // definition; `cut` does not report this shortening.
    line.text.append(line.raw, 0, kMaxLineLength - key_.size());
    return true;
  }
  line.text = line.raw;
  std::size_t equals = line.raw.find('=');
  if (equals == std::string::npos) {
    line.equals = 0;
    key_.clear();
  } else {
    line.equals = equals + 1;
    key_.assign(line.raw, 0, equals);
  }
  return true;
}

bool EntryReader::Failed() const { return lines_->Failed(); }

int EntryReader::Close() {
  // An error of the close is returned once; later calls give 0.
  if (!owned_ || closed_) return 0;
  closed_ = true;
  return owned_->Close();
}

}  // namespace wordfile
