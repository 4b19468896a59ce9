/*
 * Keeps a file tree in one sorted map from absolute host path to node. A name goes through
 * Normalize and, except for set-up and lock files, through the path resolver, which looks at the
 * map by way of MemoryProbe and gives back the key to use. Open files share a node's content
 * string instead of copying it, so writers, readers and the map see the same bytes. Creating,
 * appending, syncing, closing, removing and renaming add journal lines; the set-up helpers add
 * none.
 */
#include "platform/memory_file_system.h"

#include <algorithm>
#include <cstring>

#include "platform/path_resolver.h"

namespace platform {

// Shows the node map to the resolver as a disk. The header names it as a friend, so it must stay
// directly in namespace platform: in the unnamed namespace it would be a different class without
// access.
class MemoryProbe : public DirectoryProbe {
 public:
  explicit MemoryProbe(MemoryFileSystem& fs) : fs_(fs) {}
  bool Exists(const std::string& path) override { return fs_.nodes_.count(Absolute(path)) > 0; }
  bool IsDirectory(const std::string& path) override {
    const auto found = fs_.nodes_.find(Absolute(path));
    return found != fs_.nodes_.end() && found->second.directory;
  }
  std::vector<std::string> Names(const std::string& directory) override {
    std::string prefix = Absolute(directory);
    if (prefix.back() != '/') prefix.push_back('/');
    std::vector<std::string> names;
    // The map is sorted, so all that lies below a directory forms one run starting at its prefix.
    // With "/a/", the keys "/a/x" and "/a/x/y" are both in the run, but the rest "x/y" holds a
    // slash and is skipped. For the root, its own key leaves an empty rest, skipped as well.
    for (auto it = fs_.nodes_.lower_bound(prefix);
         it != fs_.nodes_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
      const std::string rest = it->first.substr(prefix.size());
      if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(rest);
    }
    return names;
  }

 private:
  static std::string Absolute(const std::string& path) { return path.empty() ? "/" : path; }
  MemoryFileSystem& fs_;
};

namespace {

// The shared pointer keeps the string alive even after the file is removed from the map. The stamp
// and the fault flag are those of the moment of opening.
class MemoryInputFile : public InputFile {
 public:
  MemoryInputFile(std::shared_ptr<std::string> content, FileStamp stamp, bool fault)
      : content_(std::move(content)), stamp_(stamp), fault_(fault) {}
  long Read(char* buffer, long size) override {
    if (!content_ || size < 0 || fault_) return -1;
    const std::size_t count = std::min(static_cast<std::size_t>(size), content_->size() - pos_);
    std::memcpy(buffer, content_->data() + pos_, count);
    pos_ += count;
    return static_cast<long>(count);
  }
  int Close() override {
    content_.reset();
    return 0;
  }
  FileStamp Stamp() const override { return stamp_; }

 private:
  std::shared_ptr<std::string> content_;
  FileStamp stamp_;
  bool fault_;
  std::size_t pos_ = 0;
};

}  // namespace

// Uses the file system for the capacity and the journal, so that must outlive it. Destroying it
// without Close leaves no "close" line.
class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(MemoryFileSystem& fs, std::string path, std::shared_ptr<std::string> content)
      : fs_(fs), path_(std::move(path)), content_(std::move(content)) {}
  int Write(std::string_view bytes) override {
    if (!content_) return doserr::kInvalidHandle;
    // A write that does not fit is cut short: with capacity 40 and 30 bytes used, writing 15
    // stores 10 and returns kDiskFull. The comparison stops the subtraction from wrapping when the
    // capacity was set below what is already held.
    const std::size_t used = fs_.UsedBytes();
    const std::size_t room = fs_.capacity_ > used ? fs_.capacity_ - used : 0;
    content_->append(bytes.substr(0, room));
    return bytes.size() > room ? doserr::kDiskFull : 0;
  }
  int Sync() override {
    if (!content_) return doserr::kInvalidHandle;
    fs_.journal_.push_back("sync " + path_);
    return 0;
  }
  int Close() override {
    if (!content_) return 0;
    content_.reset();
    fs_.journal_.push_back("close " + path_);
    return 0;
  }

 private:
  MemoryFileSystem& fs_;
  std::string path_;
  std::shared_ptr<std::string> content_;
};

// Works on the text alone: a host path "/a/./b/../c" becomes "/a/c", and a ".." at the root is
// dropped. The result starts with a slash and, except for the root, does not end with one;
// AddDirectoryPath and Move rely on that.
std::string MemoryFileSystem::Normalize(std::string_view name) const {
  const std::string host = mapper_.ToHost(name);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= host.size()) {
    std::size_t end = host.find('/', start);
    if (end == std::string::npos) end = host.size();
    const std::string part = host.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path;
  for (const std::string& part : parts) path += "/" + part;
  return path.empty() ? "/" : path;
}

std::size_t MemoryFileSystem::UsedBytes() const {
  std::size_t total = 0;
  for (const auto& [path, node] : nodes_)
    if (node.content) total += node.content->size();
  return total;
}

void MemoryFileSystem::AddDirectoryPath(const std::string& path) {
  // For "/a/b" the search from index 1 passes over the leading slash and adds "/a"; the last round
  // finds no slash and adds the whole path. Nodes that exist already stay as they are.
  for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    nodes_.try_emplace(prefix, Node{true, nullptr});
    if (slash == std::string::npos) break;
  }
}

// Create gives a new serial, so a rewrite to the same length still changes the stamp. An append
// keeps the serial and shows in the size; a rename carries the serial along.
FileStamp MemoryFileSystem::StampOf(const Node& node) const {
  FileStamp stamp;
  stamp.known = true;
  stamp.file = node.serial;
  stamp.size = node.content ? node.content->size() : 0;
  return stamp;
}

void MemoryFileSystem::AddDirectory(std::string_view name) {
  const std::string path = Normalize(name);
  if (path != "/") AddDirectoryPath(path);
}

void MemoryFileSystem::AddFile(std::string_view name, std::string_view content) {
  const std::string path = Normalize(name);
  const std::size_t slash = path.rfind('/');
  if (slash > 0) AddDirectoryPath(path.substr(0, slash));
  // Puts in a fresh node instead of truncating, so a file already open under this name keeps the
  // old string. The capacity is not checked.
  nodes_[path] = Node{false, std::make_shared<std::string>(content), ++lastSerial_};
}

std::optional<std::string> MemoryFileSystem::Content(std::string_view name) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  if (resolved.error != 0) return std::nullopt;
  const Node& node = nodes_.at(resolved.path);
  if (node.directory) return std::nullopt;
  return *node.content;
}

std::unique_ptr<InputFile> MemoryFileSystem::OpenRead(std::string_view name, int* error) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  *error = resolved.error;
  if (resolved.error != 0) return nullptr;
  const Node& node = nodes_.at(resolved.path);
  if (node.directory) {
    *error = doserr::kAccessDenied;
    return nullptr;
  }
  return std::make_unique<MemoryInputFile>(node.content, StampOf(node), node.readFault);
}

void MemoryFileSystem::SetReadFault(std::string_view name) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  if (resolved.error == 0) nodes_.at(resolved.path).readFault = true;
}

std::unique_ptr<OutputFile> MemoryFileSystem::Create(std::string_view name, int* error) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveForCreate(probe, Normalize(name));
  *error = resolved.error;
  if (resolved.error != 0) return nullptr;
  // Adds an empty file node when the path is new. An existing directory also gets this far, since
  // the resolver accepts an entry of either kind.
  Node& node = nodes_[resolved.path];
  if (node.directory) {
    *error = doserr::kAccessDenied;
    return nullptr;
  }
  // Truncating in place keeps files already open on this one in step, as on disk.
  if (node.content) {
    node.content->clear();
  } else {
    node.content = std::make_shared<std::string>();
  }
  node.serial = ++lastSerial_;
  journal_.push_back("create " + resolved.path);
  return std::make_unique<MemoryOutputFile>(*this, resolved.path, node.content);
}

std::unique_ptr<OutputFile> MemoryFileSystem::CreateNew(std::string_view name, int* error) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveForCreate(probe, Normalize(name));
  // Only an existing file is refused here. A directory or an unresolved path goes on to Create,
  // which sets the error for both.
  if (resolved.error == 0 && probe.Exists(resolved.path) && !probe.IsDirectory(resolved.path)) {
    *error = doserr::kFileExists;
    return nullptr;
  }
  return Create(name, error);
}

std::unique_ptr<OutputFile> MemoryFileSystem::Append(std::string_view name, int* error) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  *error = resolved.error;
  if (resolved.error != 0) return nullptr;
  const Node& node = nodes_.at(resolved.path);
  if (node.directory) {
    *error = doserr::kAccessDenied;
    return nullptr;
  }
  journal_.push_back("append " + resolved.path);
  return std::make_unique<MemoryOutputFile>(*this, resolved.path, node.content);
}

int MemoryFileSystem::Remove(std::string_view name) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  if (resolved.error != 0) return resolved.error;
  if (nodes_.at(resolved.path).directory) return doserr::kAccessDenied;
  // Only the map entry goes: a file still open on it keeps its string, which no longer counts in
  // UsedBytes.
  nodes_.erase(resolved.path);
  journal_.push_back("remove " + resolved.path);
  return 0;
}

int MemoryFileSystem::Rename(std::string_view from, std::string_view to) {
  // Comes before the names are resolved, so Move sees whatever the hook changed.
  if (beforeRename) beforeRename();
  return Move(from, to);
}

namespace {

// Holds the name until destroyed. Sharing the set lets a lock outlive the file system; a copy
// would free the name while the other still held it.
class MemoryFileLock : public FileLock {
 public:
  MemoryFileLock(std::shared_ptr<std::set<std::string>> locks, std::string path)
      : locks_(std::move(locks)), path_(std::move(path)) {}
  ~MemoryFileLock() override { locks_->erase(path_); }
  MemoryFileLock(const MemoryFileLock&) = delete;
  MemoryFileLock& operator=(const MemoryFileLock&) = delete;

 private:
  std::shared_ptr<std::set<std::string>> locks_;
  std::string path_;
};

}  // namespace

std::unique_ptr<FileLock> MemoryFileSystem::Lock(std::string_view name, int* error) {
  // Normalized but not looked up: the lock file need not exist, and no node is made for it.
  const std::string path = Normalize(name);
  if (!locks_->insert(path).second) {
    *error = doserr::kSharingViolation;
    return nullptr;
  }
  *error = 0;
  return std::make_unique<MemoryFileLock>(locks_, path);
}

bool MemoryFileSystem::Locked(std::string_view name) const {
  return locks_->count(Normalize(name)) > 0;
}

int MemoryFileSystem::Move(std::string_view from, std::string_view to) {
  MemoryProbe probe(*this);
  const ResolvedPath source = ResolveExisting(probe, Normalize(from));
  if (source.error != 0) return source.error;
  const ResolvedPath target = ResolveForCreate(probe, Normalize(to));
  if (target.error != 0) return target.error;
  if (renameError)
    if (const int error = renameError(source.path, target.path); error != 0) return error;
  // Without this, a directory renamed to itself would be refused below as its own existing target.
  if (source.path == target.path) return 0;
  // Like rename(2): a directory moves only onto nothing, a file not onto a directory.
  const Node moving = nodes_.at(source.path);
  const auto existing = nodes_.find(target.path);
  if (existing != nodes_.end() && (existing->second.directory || moving.directory))
    return doserr::kAccessDenied;
  if (moving.directory) {
    const std::string prefix = source.path + "/";
    // A directory cannot move below itself: "/a" to "/a/b" is refused. The slash ending the prefix
    // keeps "/ab" from matching.
    if (target.path.compare(0, prefix.size(), prefix) == 0) return doserr::kAccessDenied;
    std::map<std::string, Node> moved;
    for (auto it = nodes_.begin(); it != nodes_.end();) {
      if (it->first.compare(0, prefix.size(), prefix) == 0) {
        // Moving "/a" to "/b" turns "/a/x" into "/b" plus "/x". The new entries wait in their own
        // map until the walk is over.
        moved[target.path + it->first.substr(source.path.size())] = it->second;
        it = nodes_.erase(it);
      } else {
        ++it;
      }
    }
    nodes_.merge(moved);
  }
  nodes_.erase(source.path);
  // Uses the copy taken above, as the source node is gone by now. A file already at the target is
  // replaced, and readers open on it keep its old string.
  nodes_[target.path] = moving;
  journal_.push_back("rename " + source.path + " " + target.path);
  return 0;
}

int MemoryFileSystem::RenameIfUnchanged(std::string_view from, std::string_view to,
                                        const FileStamp& expected) {
  if (beforeRename) beforeRename();
  if (expected.known) {
    MemoryProbe probe(*this);
    const ResolvedPath target = ResolveExisting(probe, Normalize(to));
    // Tested before the stamp, so a target both locked and changed reports kLockViolation. A
    // missing target counts as changed.
    if (target.error == 0 && locked_.count(target.path)) return doserr::kLockViolation;
    if (target.error != 0 || !(StampOf(nodes_.at(target.path)) == expected))
      return doserr::kSharingViolation;
  }
  return Move(from, to);
}

// Kept in locked_, apart from locks_, which serves Lock. A name that does not resolve is ignored.
void MemoryFileSystem::SetLocked(std::string_view name, bool locked) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  if (resolved.error != 0) return;
  if (locked)
    locked_.insert(resolved.path);
  else
    locked_.erase(resolved.path);
}

bool MemoryFileSystem::Exists(std::string_view name) {
  MemoryProbe probe(*this);
  return ResolveExisting(probe, Normalize(name)).error == 0;
}

bool MemoryFileSystem::ExistsAsNonFile(std::string_view name) {
  MemoryProbe probe(*this);
  const ResolvedPath resolved = ResolveExisting(probe, Normalize(name));
  return resolved.error == 0 && probe.IsDirectory(resolved.path);
}

std::vector<DirEntry> MemoryFileSystem::List(std::string_view pattern) {
  MemoryProbe probe(*this);
  return ListMatching(probe, Normalize(pattern));
}

}  // namespace platform
