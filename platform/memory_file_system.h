#pragma once
// A file system held in memory, for tests: the same name rules as the disk
// (through DosPathMapper and the path resolver), plus set-up helpers, a
// journal of the changes made and a simulated full disk.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/files.h"

namespace platform {

class MemoryFileSystem : public FileSystem {
 public:
  // Relative names are taken from the root "/".
  MemoryFileSystem() = default;
  explicit MemoryFileSystem(DosPathMapper mapper) : mapper_(std::move(mapper)) {}

  // Set-up: a file with the given content, its directories created as
  // needed; a directory (with its parents).
  void AddFile(std::string_view name, std::string_view content);
  void AddDirectory(std::string_view name);
  // The content of a file found as OpenRead finds it.
  std::optional<std::string> Content(std::string_view name);

  // Every read of an existing file fails from now on, as on a bad sector
  // (the file still opens).
  void SetReadFault(std::string_view name);
  // Writes fail with doserr::kDiskFull once the files hold `bytes` in all.
  void SetCapacity(std::size_t bytes) { capacity_ = bytes; }
  // The bytes the files hold in all.
  std::size_t UsedBytes() const;
  // Every change in order, as "create P", "append P", "sync P", "close P",
  // "remove P", "rename P Q" with host paths.
  const std::vector<std::string>& Journal() const { return journal_; }
  // Runs at the start of every Rename and RenameIfUnchanged: another
  // program's change can be made there.
  std::function<void()> beforeRename;
  // Another program takes or gives back its lock on an existing file:
  // while it holds it, RenameIfUnchanged over the file fails with
  // doserr::kLockViolation.
  void SetLocked(std::string_view name, bool locked);
  // Decides the result of every Rename and RenameIfUnchanged from the host
  // paths, before anything moves: an error fails it, as on an immutable file.
  std::function<int(const std::string& from, const std::string& to)> renameError;
  // Whether the lock file `name` is held now.
  bool Locked(std::string_view name) const;

  std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> Create(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> CreateNew(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> Append(std::string_view name, int* error) override;
  int Remove(std::string_view name) override;
  int Rename(std::string_view from, std::string_view to) override;
  int RenameIfUnchanged(std::string_view from, std::string_view to,
                        const FileStamp& expected) override;
  // The lock of a single process: taking a held lock again is refused
  // with doserr::kSharingViolation (it would wait for ever).
  std::unique_ptr<FileLock> Lock(std::string_view name, int* error) override;
  bool Exists(std::string_view name) override;
  bool ExistsAsNonFile(std::string_view name) override;
  std::vector<DirEntry> List(std::string_view pattern) override;

 private:
  friend class MemoryProbe;
  friend class MemoryOutputFile;
  struct Node {
    bool directory = false;
    std::shared_ptr<std::string> content;  // shared with open files
    std::uint64_t serial = 0;              // a new one for each created or truncated file
    bool readFault = false;
  };

  // Host path of a name, absolute and without "." and ".." steps.
  std::string Normalize(std::string_view name) const;
  void AddDirectoryPath(const std::string& path);
  FileStamp StampOf(const Node& node) const;
  int Move(std::string_view from, std::string_view to);

  DosPathMapper mapper_;
  std::map<std::string, Node> nodes_ = {{"/", Node{true, nullptr}}};
  std::shared_ptr<std::set<std::string>> locks_ = std::make_shared<std::set<std::string>>();
  std::vector<std::string> journal_;
  std::size_t capacity_ = SIZE_MAX;
  std::uint64_t lastSerial_ = 0;
  std::set<std::string> locked_;  // host paths
};

}  // namespace platform
