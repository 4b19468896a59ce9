/*
 * Replaces two files as one step that can be resumed. CommitPair closes both temporary files,
 * writes and syncs a pair file listing the renames, carries them out and then removes the list.
 * FinishInterruptedPair looks for such lists, passes over those of other running processes and
 * does the renames still open. The closing END line decides: without it a list is not acted on.
 */
#include "platform/pair_replacement.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kPairExtension = ".PR$";
constexpr std::string_view kEndLine = "END\r\n";

// Keeps the separator, so a bare name can be appended directly. A colon counts too: "C:G.RTL"
// gives "C:".
std::string DirectoryOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\:");
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

std::string WithoutDirectory(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\:");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// The process number in a pair file's name "GRID.RTL.4711.PR$" (or
// "GRID.RTL.4711-2.PR$"); 0 when there is none.
long ProcessOfPairFile(std::string_view name) {
  // The name must end with the extension; the caller's List pattern asks for that.
  name.remove_suffix(kPairExtension.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return 0;
  const std::string digits(name.substr(dot + 1));
  char* end = nullptr;
  const long pid = std::strtol(digits.c_str(), &end, 10);
  return end != digits.c_str() && (*end == '\0' || *end == '-') ? pid : 0;
}

// A pair whose process still runs is that process's business.
bool RunsElsewhere(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it does,
  // but belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// An open or read error is not reported: the text is then empty or cut short, and ParsePairFile
// rejects it unless it ends with the END line.
std::string ReadAll(FileSystem& fs, const std::string& name) {
  int error = 0;
  std::string bytes;
  std::unique_ptr<InputFile> file = fs.OpenRead(name, &error);
  if (!file) return bytes;
  char buffer[512];
  for (long n; (n = file->Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  file->Close();
  return bytes;
}

// The lines "TEMPORARY|TARGET" of a complete pair file (ended by "END").
std::vector<std::pair<std::string, std::string>> ParsePairFile(std::string_view bytes) {
  std::vector<std::pair<std::string, std::string>> moves;
  if (bytes.size() < kEndLine.size() || bytes.substr(bytes.size() - kEndLine.size()) != kEndLine)
    return {};
  bytes.remove_suffix(kEndLine.size());
  for (std::size_t end; (end = bytes.find("\r\n")) != std::string_view::npos;
       bytes.remove_prefix(end + 2)) {
    const std::string_view line = bytes.substr(0, end);
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return {};
    moves.emplace_back(line.substr(0, bar), line.substr(bar + 1));
  }
  return moves;
}

}  // namespace

std::string PairFileNameFor(std::string_view first) {
  return TemporaryNameFor(std::string(first) + std::string(kPairExtension));
}

int CommitPair(FileReplacement& first, FileReplacement& second) {
  FileSystem& fs = first.Files();
  int error = first.Close();
  if (error == 0) error = second.Close();
  const std::string pairName = PairFileNameFor(first.Name());
  if (error == 0) {
    fs.Remove(pairName);  // left by an earlier process of this number
    std::unique_ptr<OutputFile> pair = fs.CreateNew(pairName, &error);
    if (pair) {
      std::string text;
      // Listed in the order of the renames below, so a later finish repeats the same order.
      for (const FileReplacement* r : {&second, &first})
        text += WithoutDirectory(r->TemporaryName()) + "|" + WithoutDirectory(r->Name()) + "\r\n";
      error = pair->Write(text + std::string(kEndLine));
      // The list must be durable before the first rename; otherwise a crash could leave one file
      // new and no record of the other.
      if (error == 0) error = pair->Sync();
      const int closeError = pair->Close();
      if (error == 0) error = closeError;
      if (error != 0) fs.Remove(pairName);
    }
  }
  if (error != 0) {
    first.Discard();
    second.Discard();
    return error;
  }
  // The definitions first: a reader between the renames finds the old
  // grid, whose words the new definitions mostly still name.
  error = second.Commit();
  if (error == 0) error = first.Commit();
  // When a rename failed, the list stays for FinishInterruptedPair.
  if (error == 0) fs.Remove(pairName);
  return error;
}

int FinishInterruptedPair(FileSystem& fs, std::string_view first) {
  const std::string directory = DirectoryOf(first);
  int finished = 0;
  for (const DirEntry& entry : fs.List(std::string(first) + ".*" + std::string(kPairExtension))) {
    if (entry.directory || RunsElsewhere(ProcessOfPairFile(entry.name))) continue;
    const std::string pairName = directory + entry.name;
    const auto moves = ParsePairFile(ReadAll(fs, pairName));
    bool done = !moves.empty();
    for (const auto& [temporary, target] : moves) {
      if (!fs.Exists(directory + temporary)) continue;  // renamed already
      if (fs.Rename(directory + temporary, directory + target) != 0) done = false;
    }
    // An incomplete list is useless and goes. After a failed rename the list is kept, so the next
    // call can try again.
    if (moves.empty() || done) fs.Remove(pairName);
    if (done) ++finished;
  }
  return finished;
}

}  // namespace platform
