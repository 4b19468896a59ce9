#pragma once
// The host disk behind FileSystem (POSIX).
#include "platform/dos_path.h"
#include "platform/files.h"

namespace platform {

class RealFileSystem : public FileSystem {
 public:
  // Drives mapped as the environment says (see DosPathMapper).
  RealFileSystem() : RealFileSystem(DosPathMapper::FromEnvironment()) {}
  explicit RealFileSystem(DosPathMapper mapper) : mapper_(std::move(mapper)) {}

  std::unique_ptr<InputFile> OpenRead(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> Create(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> CreateNew(std::string_view name, int* error) override;
  std::unique_ptr<OutputFile> Append(std::string_view name, int* error) override;
  int Remove(std::string_view name) override;
  int Rename(std::string_view from, std::string_view to) override;
  int RenameIfUnchanged(std::string_view from, std::string_view to,
                        const FileStamp& expected) override;
  int Link(std::string_view from, std::string_view to) override;
  std::unique_ptr<FileLock> Lock(std::string_view name, int* error) override;
  bool Exists(std::string_view name) override;
  bool ExistsAsNonFile(std::string_view name) override;
  std::vector<DirEntry> List(std::string_view pattern) override;

 private:
  DosPathMapper mapper_;
};

// The DOS error code for a POSIX errno; `fallback` for errors DOS had no
// code for (a write or a read fault).
int DosErrorFromErrno(int error, int fallback);

}  // namespace platform
