/*
 * Carries out DOS-style file operations on the host's disk through POSIX calls. An operation maps
 * its name to a host path, lets the path resolver find the entry through a DiskProbe, makes the
 * system call and turns errno into a DOS error code. Successful opens hand back an object that
 * owns the descriptor; failed ones return null with the code in *error. RenameIfUnchanged and Lock
 * rely on flock, which holds back only processes that take it too, and afterwards check that the
 * name still leads to the locked file.
 */
#include "platform/real_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/path_resolver.h"

namespace platform {

// The fallback covers each errno not listed, so the caller decides what an unexpected failure
// means: EIO becomes kReadFault when opening for reading and kWriteFault when writing.
int DosErrorFromErrno(int error, int fallback) {
  switch (error) {
    case ENOENT: return doserr::kFileNotFound;
    case ENOTDIR: return doserr::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY: return doserr::kAccessDenied;
    case EMFILE:
    case ENFILE: return doserr::kTooManyOpenFiles;
    case EXDEV: return doserr::kNotSameDevice;
    case ENOSPC:
    case EDQUOT: return doserr::kDiskFull;
    default: return fallback;
  }
}

namespace {

// System calls reject an empty path, which here stands for the current directory. The result
// points into the argument, so that string must outlive its use.
const char* HostPath(const std::string& path) { return path.empty() ? "." : path.c_str(); }

FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.known = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.file = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  // Whole nanoseconds, so that two changes within one second can differ: 2 s and 5 ns give
  // 2000000005.
  stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                   info.st_mtim.tv_nsec;
  return stamp;
}

class DiskProbe : public DirectoryProbe {
 public:
  // stat follows symbolic links, so a link whose target is missing counts as not existing.
  bool Exists(const std::string& path) override {
    struct stat info;
    return ::stat(HostPath(path), &info) == 0;
  }
  bool IsDirectory(const std::string& path) override {
    struct stat info;
    return ::stat(HostPath(path), &info) == 0 && S_ISDIR(info.st_mode);
  }
  // A directory that cannot be opened gives an empty list, just like an empty one. The names come
  // in the order of readdir, unsorted.
  std::vector<std::string> Names(const std::string& directory) override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(HostPath(directory));
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
  }
};

// Owns its descriptor, with -1 meaning closed. The stamp is the one passed in at opening and is
// not refreshed, so it describes the version that was opened even if the file changes later.
class DiskInputFile : public InputFile {
 public:
  DiskInputFile(int fd, FileStamp stamp) : fd_(fd), stamp_(stamp) {}
  ~DiskInputFile() override { Close(); }
  // May return fewer bytes than asked for; 0 is the end of the file and -1 an error or a closed
  // file.
  long Read(char* buffer, long size) override {
    if (fd_ < 0) return -1;
    for (;;) {
      const ssize_t count = ::read(fd_, buffer, static_cast<std::size_t>(size));
      if (count >= 0) return static_cast<long>(count);
      if (errno != EINTR) return -1;
    }
  }
  int Close() override {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    // Cleared even when close failed, so that the destructor cannot close a number the system has
    // since given to another file.
    fd_ = -1;
    return result == 0 ? 0 : DosErrorFromErrno(errno, doserr::kReadFault);
  }
  FileStamp Stamp() const override { return stamp_; }

 private:
  int fd_;
  FileStamp stamp_;
};

class DiskOutputFile : public OutputFile {
 public:
  explicit DiskOutputFile(int fd) : fd_(fd) {}
  ~DiskOutputFile() override { Close(); }
  // write may take only part of the bytes: if it takes 4 of 10, the remaining 6 go in the next
  // round. After an error, the bytes already taken stay in the file.
  int Write(std::string_view bytes) override {
    if (fd_ < 0) return doserr::kInvalidHandle;
    while (!bytes.empty()) {
      const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
      if (count < 0) {
        if (errno == EINTR) continue;
        return DosErrorFromErrno(errno, doserr::kWriteFault);
      }
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
  }
  // Must come before Close, which gives up the descriptor needed here.
  int Sync() override {
    if (fd_ < 0) return doserr::kInvalidHandle;
    return ::fsync(fd_) == 0 ? 0 : DosErrorFromErrno(errno, doserr::kWriteFault);
  }
  int Close() override {
    if (fd_ < 0) return 0;
    // A failed close can report a write that never reached the disk.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : DosErrorFromErrno(errno, doserr::kWriteFault);
  }

 private:
  int fd_;
};

// Opens a resolved path; a directory cannot be opened as a file.
int OpenPath(const std::string& path, int flags, int* error, int fallback) {
  // A directory can be opened read-only without an error, hence the check on the descriptor below.
  // The process's umask narrows the mode 0666.
  const int fd = ::open(HostPath(path), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = DosErrorFromErrno(errno, fallback);
    return -1;
  }
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    *error = doserr::kAccessDenied;
    return -1;
  }
  *error = 0;
  return fd;
}

// A missing entry gives false, so that creating a new file can go ahead; a directory gives true.
bool IsNonFile(const std::string& path) {
  struct stat info;
  return ::stat(HostPath(path), &info) == 0 && !S_ISREG(info.st_mode);
}

// Opens a resolved path for writing, only as a regular file: a pipe would
// hold the open until a reader comes (O_NONBLOCK keeps it from waiting), a
// device would take the bytes somewhere else. Tested before the open too,
// so that no device is opened at all.
int OpenForWriting(const std::string& path, int flags, int* error) {
  if (IsNonFile(path)) {
    *error = doserr::kAccessDenied;
    return -1;
  }
  const int fd = OpenPath(path, flags | O_NONBLOCK | O_NOCTTY, error, doserr::kWriteFault);
  if (fd < 0) {
    // ENXIO is not in the errno table and would otherwise be reported as kWriteFault.
    if (errno == ENXIO) *error = doserr::kAccessDenied;  // a pipe without a reader
    return -1;
  }
  struct stat info;
  // Checked again on the descriptor itself, since the name may have come to mean another entry
  // after the first test.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *error = doserr::kAccessDenied;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Makes a rename durable: the directory entry itself must reach the disk.
void SyncDirectoryOf(const std::string& path) {
  // "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".". Failures below are ignored,
  // because the change of name has already taken effect.
  const std::size_t slash = path.rfind('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::unique_ptr<InputFile> RealFileSystem::OpenRead(std::string_view name, int* error) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveExisting(probe, mapper_.ToHost(name));
  if (resolved.error != 0) {
    *error = resolved.error;
    return nullptr;
  }
  // Only regular files are read: a device or pipe in place of a file could
  // feed a loader without end or block it. O_NONBLOCK keeps the open itself
  // from waiting for a pipe's writer.
  const int fd = OpenPath(resolved.path, O_RDONLY | O_NONBLOCK, error, doserr::kReadFault);
  if (fd < 0) return nullptr;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    *error = doserr::kAccessDenied;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The stamp comes from the open descriptor, not from a second lookup of the name, so it belongs
  // to the very file that will be read.
  return std::make_unique<DiskInputFile>(fd, StampOf(info));
}

std::unique_ptr<OutputFile> RealFileSystem::Create(std::string_view name, int* error) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveForCreate(probe, mapper_.ToHost(name));
  if (resolved.error != 0) {
    *error = resolved.error;
    return nullptr;
  }
  // O_TRUNC empties an existing file during the open, so its old content is gone before the first
  // Write.
  const int fd = OpenForWriting(resolved.path, O_WRONLY | O_CREAT | O_TRUNC, error);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskOutputFile>(fd);
}

std::unique_ptr<OutputFile> RealFileSystem::CreateNew(std::string_view name, int* error) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveForCreate(probe, mapper_.ToHost(name));
  if (resolved.error != 0) {
    *error = resolved.error;
    return nullptr;
  }
  // O_EXCL makes the test and the creation one step: of two processes creating the same name, only
  // one succeeds. An existing directory also gives EEXIST but is reported as kAccessDenied.
  const int fd = ::open(HostPath(resolved.path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    *error = errno == EEXIST && !probe.IsDirectory(resolved.path)
                 ? doserr::kFileExists
                 : DosErrorFromErrno(errno, doserr::kWriteFault);
    return nullptr;
  }
  *error = 0;
  return std::make_unique<DiskOutputFile>(fd);
}

std::unique_ptr<OutputFile> RealFileSystem::Append(std::string_view name, int* error) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveExisting(probe, mapper_.ToHost(name));
  if (resolved.error != 0) {
    *error = resolved.error;
    return nullptr;
  }
  // Without O_CREAT nothing new is made if the file disappears after it was resolved. O_APPEND
  // puts each write at the end the file has at that moment.
  const int fd = OpenForWriting(resolved.path, O_WRONLY | O_APPEND, error);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskOutputFile>(fd);
}

int RealFileSystem::Remove(std::string_view name) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveExisting(probe, mapper_.ToHost(name));
  if (resolved.error != 0) return resolved.error;
  if (probe.IsDirectory(resolved.path)) return doserr::kAccessDenied;
  // An empty path cannot get this far, since it names the current directory and was refused above;
  // HostPath is therefore not needed.
  return ::unlink(resolved.path.c_str()) == 0 ? 0 : DosErrorFromErrno(errno, doserr::kWriteFault);
}

int RealFileSystem::Rename(std::string_view from, std::string_view to) {
  DiskProbe probe;
  const ResolvedPath source = ResolveExisting(probe, mapper_.ToHost(from));
  if (source.error != 0) return source.error;
  const ResolvedPath target = ResolveForCreate(probe, mapper_.ToHost(to));
  if (target.error != 0) return target.error;
  // A file already under the target name is replaced in one step, so others see either the old
  // file or the new one.
  if (::rename(HostPath(source.path), HostPath(target.path)) != 0)
    return DosErrorFromErrno(errno, doserr::kWriteFault);
  SyncDirectoryOf(target.path);
  return 0;
}

// Replaces the target only while it is still the version described by expected. kLockViolation
// means that another process holds the lock, kSharingViolation that the target is gone or is no
// longer that version. A stamp that is not known turns off the check.
int RealFileSystem::RenameIfUnchanged(std::string_view from, std::string_view to,
                                      const FileStamp& expected) {
  if (!expected.known) return Rename(from, to);
  DiskProbe probe;
  const ResolvedPath source = ResolveExisting(probe, mapper_.ToHost(from));
  if (source.error != 0) return source.error;
  const ResolvedPath target = ResolveForCreate(probe, mapper_.ToHost(to));
  if (target.error != 0) return target.error;
  // The lock sits on the version there is now. A writer that finds it taken
  // is told at once; trying again later, it finds the name holding another
  // version and backs off.
  const int fd = ::open(HostPath(target.path), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A target that has vanished counts as changed, since the expected version is no longer there.
  if (fd < 0) return errno == ENOENT ? doserr::kSharingViolation
                                     : DosErrorFromErrno(errno, doserr::kWriteFault);
  int result = 0;
  while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  struct stat locked;
  struct stat current;
  // Tested first, so that a lock in use is not reported as a changed file. The next branch looks
  // the name up again under the lock: if the descriptor holds inode 10 but another writer has
  // since renamed inode 11 into place, the inodes differ and nothing is replaced.
  if (result != 0 && errno == EWOULDBLOCK) {
    result = doserr::kLockViolation;
  } else if (result != 0 || ::fstat(fd, &locked) != 0 ||
             ::stat(HostPath(target.path), &current) != 0 ||
             locked.st_dev != current.st_dev || locked.st_ino != current.st_ino ||
             !(StampOf(current) == expected)) {
    result = doserr::kSharingViolation;
  } else if (::rename(HostPath(source.path), HostPath(target.path)) != 0) {
    result = DosErrorFromErrno(errno, doserr::kWriteFault);
  } else {
    // Runs before the descriptor is closed, so the lock is held until the directory has been
    // synced.
    SyncDirectoryOf(target.path);
  }
  ::close(fd);
  return result;
}

// Gives the file a second name and, unlike Rename, does not replace an existing target: that is
// reported as kFileExists.
int RealFileSystem::Link(std::string_view from, std::string_view to) {
  DiskProbe probe;
  const ResolvedPath source = ResolveExisting(probe, mapper_.ToHost(from));
  if (source.error != 0) return source.error;
  const ResolvedPath target = ResolveForCreate(probe, mapper_.ToHost(to));
  if (target.error != 0) return target.error;
  if (::link(HostPath(source.path), HostPath(target.path)) == 0) {
    SyncDirectoryOf(target.path);
    return 0;
  }
  if (errno == EPERM || errno == ENOTSUP || errno == EMLINK || errno == ENOSYS)
    return FileSystem::Link(from, to);  // a disk without second names (FAT)
  return errno == EEXIST ? doserr::kFileExists : DosErrorFromErrno(errno, doserr::kWriteFault);
}

namespace {

// The lock file is removed by its last holder; a process that waited on a
// removed one finds another file under the name and locks that instead.
class DiskFileLock : public FileLock {
 public:
  DiskFileLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  // The name must go while the lock is still held. If the descriptor were closed first, a waiting
  // process could take the lock and find its file still under the name; the unlink would then let
  // a third process create and lock a new file, leaving two holders.
  ~DiskFileLock() override {
    ::unlink(path_.c_str());
    ::close(fd_);
  }
  // A copy would remove the name and close the descriptor a second time.
  DiskFileLock(const DiskFileLock&) = delete;
  DiskFileLock& operator=(const DiskFileLock&) = delete;

 private:
  std::string path_;
  int fd_;
};

}  // namespace

// Waits without a time limit for the current holder, unlike RenameIfUnchanged, which gives up at
// once.
std::unique_ptr<FileLock> RealFileSystem::Lock(std::string_view name, int* error) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveForCreate(probe, mapper_.ToHost(name));
  if (resolved.error != 0) {
    *error = resolved.error;
    return nullptr;
  }
  const char* path = HostPath(resolved.path);
  for (;;) {
    // O_NOFOLLOW makes a symbolic link under this name fail instead of locking, or creating, the
    // file it points to.
    const int fd = ::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
      *error = DosErrorFromErrno(errno, doserr::kAccessDenied);
      return nullptr;
    }
    int result = 0;
    while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat locked;
    struct stat current;
    if (result != 0 || ::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      *error = result != 0 ? DosErrorFromErrno(errno, doserr::kAccessDenied)
                           : doserr::kAccessDenied;
      ::close(fd);
      return nullptr;
    }
    // If this process waited on inode 10 and the holder removed it, the name is now missing or
    // leads to, say, inode 11. The lock on 10 then protects nothing, and the loop opens the name
    // again.
    if (::stat(path, &current) == 0 && current.st_dev == locked.st_dev &&
        current.st_ino == locked.st_ino) {
      *error = 0;
      return std::make_unique<DiskFileLock>(resolved.path, fd);
    }
    ::close(fd);  // removed by the holder before: lock the file there now
  }
}

bool RealFileSystem::Exists(std::string_view name) {
  DiskProbe probe;
  return ResolveExisting(probe, mapper_.ToHost(name)).error == 0;
}

// A name that cannot be resolved gives false, so false does not mean that a regular file is there.
bool RealFileSystem::ExistsAsNonFile(std::string_view name) {
  DiskProbe probe;
  const ResolvedPath resolved = ResolveExisting(probe, mapper_.ToHost(name));
  return resolved.error == 0 && IsNonFile(resolved.path);
}

std::vector<DirEntry> RealFileSystem::List(std::string_view pattern) {
  DiskProbe probe;
  return ListMatching(probe, mapper_.ToHost(pattern));
}

}  // namespace platform
