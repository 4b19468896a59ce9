#pragma once
// Finding host paths the way DOS finds names: an existing entry is found
// without regard to case when no entry has the exact name. Shared by the
// disk and the in-memory file systems through DirectoryProbe.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

class DirectoryProbe {
 public:
  virtual ~DirectoryProbe() = default;
  // Host paths; "" is the current directory.
  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsDirectory(const std::string& path) = 0;
  // The names in a directory (without "." and "..").
  virtual std::vector<std::string> Names(const std::string& directory) = 0;
};

struct ResolvedPath {
  int error = 0;  // 0, doserr::kFileNotFound or doserr::kPathNotFound
  std::string path;
};

std::string JoinHostPath(const std::string& directory, const std::string& name);

// The existing entry a host path names.
ResolvedPath ResolveExisting(DirectoryProbe& probe, std::string_view path);

// Where to create the entry a host path names: its directory must exist; the
// last component is an existing entry of that name in another case (DOS has
// one file per name), or else the name exactly as given.
ResolvedPath ResolveForCreate(DirectoryProbe& probe, std::string_view path);

// Entries whose DOS names match the last component of a host pattern, in
// name order.
std::vector<DirEntry> ListMatching(DirectoryProbe& probe, std::string_view pattern);

}  // namespace platform
