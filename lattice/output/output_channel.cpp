/*
 * Sends output to a file replacement, through a buffer, or byte by byte to a printer port. The
 * first failure turns outputOk off, and later characters are dropped until a destination is opened
 * again. Closing commits the file or ends the port's job.
 */
#include "lattice/output/output_channel.h"

#include <algorithm>

#include "lattice/puzzle/puzzle_files.h"

namespace output {
namespace {

// File bytes are handed to the disk in pieces of this size.
constexpr std::size_t kFileBuffer = 4096;

}  // namespace

bool OutputChannel::OpenFile(platform::FileSystem& fs, std::string_view name, int* error) {
  DiscardOutput();
  file_ = platform::FileReplacement::Begin(fs, name, error);
  // Set even when creation fails, so that CloseOutput does not end a printer job for a file.
  toFile = true;
  outputOk = file_ != nullptr;
  lineCount = 0;
  return outputOk;
}

void OutputChannel::OpenPrinter() {
  DiscardOutput();
  toFile = false;
  outputOk = true;
  lineCount = 0;
}

void OutputChannel::Fail() {
  outputOk = false;
  console::Beep(console_);
}

bool OutputChannel::Flush() {
  if (file_ && !pending_.empty() && file_->Write(pending_) != 0) Fail();
  // Emptied after a failed write too, so a later Flush neither retries nor beeps again.
  pending_.clear();
  return outputOk;
}

void OutputChannel::OutChar(unsigned char ch) {
  if (!outputOk) return;
  if (toFile) {
    pending_ += static_cast<char>(ch);
    if (pending_.size() >= kFileBuffer) Flush();
  } else if (ports_ == nullptr || !ports_->Send(port_, ch)) {
    Fail();
  }
}

void OutputChannel::OutText(std::string_view text) {
  for (char ch : text) OutChar(static_cast<unsigned char>(ch));
}

void OutputChannel::OutNewLine() {
  OutText("\r\n");
  ++lineCount;
}

// A number wider than `width` is not cut: 12345 in width 2 keeps all five digits.
std::string NumberText(int n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string ColumnLabel(int n) {
  std::string label(2, ' ');
  // For n = 53, 52 / 26 = 2 gives 'b' and 52 % 26 = 0 gives 'A'. Columns count from 1.
  if (n > 26) label[0] = static_cast<char>(96 + (n - 1) / 26);
  label[1] = static_cast<char>('A' + (n - 1) % 26);
  return label;
}

void OutputChannel::OutNumber(int n, int width) { OutText(NumberText(n, width)); }

void OutputChannel::OutColumnLabel(int n) { OutText(ColumnLabel(n)); }

bool OutputChannel::CloseOutput() {
  if (!file_) {
    // The port ends the job: a spooler command may still refuse it.
    if (!toFile && outputOk && ports_ != nullptr && !ports_->EndJob(port_)) Fail();
    return outputOk;
  }
  if (outputOk) Flush();
  // Tested again because the flush just above may have failed.
  if (outputOk) {
    if (file_->Commit() != 0) Fail();
  } else {
    file_->Discard();
  }
  file_.reset();
  return outputOk;
}

bool OutputChannel::CloseOutputPair(OutputChannel& second) {
  std::unique_ptr<platform::FileReplacement> grid = TakeFile();
  std::unique_ptr<platform::FileReplacement> definitions = second.TakeFile();
  const bool written =
      grid && definitions &&
      puzzle::WritePuzzleFiles(grid->Files(), grid->Name(), {grid.get(), definitions.get()})
              .error == 0;
  // Skipped when this channel has already failed, so it does not beep twice for one error.
  if (!written && outputOk) Fail();
  return written;
}

std::unique_ptr<platform::FileReplacement> OutputChannel::TakeFile() {
  if (!file_) return nullptr;
  if (!Flush()) {
    DiscardOutput();
    return nullptr;
  }
  pending_.clear();
  // The channel no longer owns the file, so a later close or discard leaves it alone.
  return std::move(file_);
}

void OutputChannel::DiscardOutput() {
  if (file_) file_->Discard();
  file_.reset();
  pending_.clear();
}

}  // namespace output
