#pragma once
// Test support: a file system that passes everything to another one and
// fails the operations a test names, to walk the failure paths of word file
// rewriting (a full disk is MemoryFileSystem::SetCapacity).
#include <functional>
#include <memory>
#include <string>

#include "platform/files.h"

namespace wordfile::testing {

class FaultyFileSystem : public platform::FileSystem {
 public:
  explicit FaultyFileSystem(platform::FileSystem& inner) : inner_(inner) {}

  // DOS error codes to return; 0 lets the operation through.
  int createError = 0;       // Create fails (a write-protected directory)
  int renameError = 0;
  int removeError = 0;
  int inputCloseError = 0;   // Close of files opened for reading
  int outputCloseError = 0;  // Close of created files
  int syncError = 0;
  bool readFails = false;    // every Read of an opened file returns -1
  // Runs just before each Rename (or RenameIfUnchanged) reaches the inner
  // file system: another program's change can be made there.
  std::function<void()> beforeRename;

  std::unique_ptr<platform::InputFile> OpenRead(std::string_view name, int* error) override;
  std::unique_ptr<platform::OutputFile> Create(std::string_view name, int* error) override;
  std::unique_ptr<platform::OutputFile> Append(std::string_view name, int* error) override;
  int Remove(std::string_view name) override;
  int Rename(std::string_view from, std::string_view to) override;
  int RenameIfUnchanged(std::string_view from, std::string_view to,
                        const platform::FileStamp& expected) override;
  bool Exists(std::string_view name) override { return inner_.Exists(name); }
  bool ExistsAsNonFile(std::string_view name) override { return inner_.ExistsAsNonFile(name); }
  std::vector<platform::DirEntry> List(std::string_view pattern) override {
    return inner_.List(pattern);
  }

 private:
  platform::FileSystem& inner_;
};

}  // namespace wordfile::testing
