/*
 * Puts a thin layer over another file system and its open files. Opening or creating a file wraps
 * the inner one in an object that refers back to the FaultyFileSystem, so the faults are looked up
 * at each call and can be set after a file was opened. The file system must therefore outlive the
 * files it handed out.
 */
#include "common/wordfile/testing/faulty_file_system.h"

namespace wordfile::testing {

namespace {

class FaultyInput : public platform::InputFile {
 public:
  FaultyInput(std::unique_ptr<platform::InputFile> inner, const FaultyFileSystem& fs)
      : inner_(std::move(inner)), fs_(fs) {}
  long Read(char* buffer, long size) override {
    return fs_.readFails ? -1 : inner_->Read(buffer, size);
  }
  int Close() override {
    // The inner file is really closed even when a fault is reported, so no file stays open behind
    // a failed test step.
    int error = inner_->Close();
    return fs_.inputCloseError != 0 ? fs_.inputCloseError : error;
  }
  platform::FileStamp Stamp() const override { return inner_->Stamp(); }

 private:
  std::unique_ptr<platform::InputFile> inner_;
  const FaultyFileSystem& fs_;
};

class FaultyOutput : public platform::OutputFile {
 public:
  FaultyOutput(std::unique_ptr<platform::OutputFile> inner, const FaultyFileSystem& fs)
      : inner_(std::move(inner)), fs_(fs) {}
  int Write(std::string_view bytes) override { return inner_->Write(bytes); }
  int Sync() override {
    // The inner sync still happens; only its result is replaced by the fault.
    int error = inner_->Sync();
    return fs_.syncError != 0 ? fs_.syncError : error;
  }
  int Close() override {
    int error = inner_->Close();
    return fs_.outputCloseError != 0 ? fs_.outputCloseError : error;
  }

 private:
  std::unique_ptr<platform::OutputFile> inner_;
  const FaultyFileSystem& fs_;
};

}  // namespace

std::unique_ptr<platform::InputFile> FaultyFileSystem::OpenRead(std::string_view name,
                                                                int* error) {
  auto file = inner_.OpenRead(name, error);
  if (!file) return nullptr;
  return std::make_unique<FaultyInput>(std::move(file), *this);
}

std::unique_ptr<platform::OutputFile> FaultyFileSystem::Create(std::string_view name,
                                                               int* error) {
  // Stops before the inner file system is asked, so a failed create leaves no file behind.
  if (createError != 0) {
    *error = createError;
    return nullptr;
  }
  auto file = inner_.Create(name, error);
  if (!file) return nullptr;
  return std::make_unique<FaultyOutput>(std::move(file), *this);
}

std::unique_ptr<platform::OutputFile> FaultyFileSystem::Append(std::string_view name,
                                                               int* error) {
  // createError does not apply here, but the returned file still follows syncError and
  // outputCloseError.
  auto file = inner_.Append(name, error);
  if (!file) return nullptr;
  return std::make_unique<FaultyOutput>(std::move(file), *this);
}

int FaultyFileSystem::Remove(std::string_view name) {
  return removeError != 0 ? removeError : inner_.Remove(name);
}

int FaultyFileSystem::Rename(std::string_view from, std::string_view to) {
  // The hook runs even when renameError then makes the rename fail.
  if (beforeRename) beforeRename();
  return renameError != 0 ? renameError : inner_.Rename(from, to);
}

int FaultyFileSystem::RenameIfUnchanged(std::string_view from, std::string_view to,
                                        const platform::FileStamp& expected) {
  // Must come before the inner call, which compares the stamp: a change made by the hook is then
  // noticed.
  if (beforeRename) beforeRename();
  return renameError != 0 ? renameError : inner_.RenameIfUnchanged(from, to, expected);
}

}  // namespace wordfile::testing
