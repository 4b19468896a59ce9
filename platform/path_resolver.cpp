/*
 * Turns a path into the spelling of the entries that really exist, matching names by DOS rules.
 * Split cuts the path, ResolveDirectory walks all components but the last through FindEntry, and
 * the three public functions differ in how they treat that last one: it must exist, may be new, or
 * is a pattern. The disk is seen only through the DirectoryProbe.
 */
#include "platform/path_resolver.h"

#include <algorithm>

#include "platform/dos_name.h"

namespace platform {

namespace {

struct SplitPath {
  bool absolute = false;
  std::vector<std::string> components;
};

// Empty components vanish: "/a//b/" is absolute with "a" and "b".
SplitPath Split(std::string_view path) {
  SplitPath split;
  split.absolute = !path.empty() && path.front() == '/';
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) split.components.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return split;
}

// The entry of `directory` named `name`: exact if it exists, else the first
// in name order that is the same DOS name. Empty when there is none.
std::string FindEntry(DirectoryProbe& probe, const std::string& directory,
                      const std::string& name) {
  if (probe.Exists(JoinHostPath(directory, name))) return name;
  // These are steps, not file names, so they must not be compared as DOS names.
  if (name == "." || name == "..") return {};
  const std::string wanted = DosNameFromHost(name);
  std::vector<std::string> names = probe.Names(directory);
  // The probe promises no order; sorting makes the choice among several matches repeatable.
  std::sort(names.begin(), names.end());
  for (const std::string& candidate : names)
    if (SameDosName(DosNameFromHost(candidate), wanted)) return candidate;
  return {};
}

// Resolves every component but the last; the last is returned unresolved.
ResolvedPath ResolveDirectory(DirectoryProbe& probe, const SplitPath& split,
                              std::string* last) {
  ResolvedPath result;
  if (split.absolute) result.path = std::string(1, '/');
  const std::size_t count = split.components.size();
  // Written as i + 1 < count because count - 1 would wrap for a path without components.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const std::string found = FindEntry(probe, result.path, split.components[i]);
    if (found.empty() || !probe.IsDirectory(JoinHostPath(result.path, found))) {
      result.error = doserr::kPathNotFound;
      return result;
    }
    result.path = JoinHostPath(result.path, found);
  }
  *last = count == 0 ? std::string() : split.components.back();
  return result;
}

}  // namespace

std::string JoinHostPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + '/' + name;
}

ResolvedPath ResolveExisting(DirectoryProbe& probe, std::string_view path) {
  const SplitPath split = Split(path);
  std::string last;
  ResolvedPath result = ResolveDirectory(probe, split, &last);
  // A path without components, such as "/", is its own result, with no error.
  if (result.error != 0 || last.empty()) return result;
  const std::string found = FindEntry(probe, result.path, last);
  if (found.empty()) {
    result.error = doserr::kFileNotFound;
    return result;
  }
  result.path = JoinHostPath(result.path, found);
  return result;
}

ResolvedPath ResolveForCreate(DirectoryProbe& probe, std::string_view path) {
  const SplitPath split = Split(path);
  std::string last;
  ResolvedPath result = ResolveDirectory(probe, split, &last);
  if (result.error != 0) return result;
  if (last.empty()) {
    result.error = doserr::kPathNotFound;
    return result;
  }
  const std::string found = FindEntry(probe, result.path, last);
  // An entry that is the same DOS name keeps its own spelling, so creating reuses it instead of
  // adding a second one beside it.
  result.path = JoinHostPath(result.path, found.empty() ? last : found);
  return result;
}

std::vector<DirEntry> ListMatching(DirectoryProbe& probe, std::string_view pattern) {
  const SplitPath split = Split(pattern);
  std::string last;
  const ResolvedPath directory = ResolveDirectory(probe, split, &last);
  std::vector<DirEntry> entries;
  // A directory that cannot be resolved gives an empty list, not an error.
  if (directory.error != 0 || last.empty()) return entries;
  const std::string dosPattern = DosNameFromHost(last);
  std::vector<std::string> names = probe.Names(directory.path);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string dosName = DosNameFromHost(name);
    if (!MatchesDosPattern(dosPattern, dosName)) continue;
    // The entry carries the DOS name, while the directory test needs the host name. The order is
    // that of the host names.
    entries.push_back({std::move(dosName), probe.IsDirectory(JoinHostPath(directory.path, name))});
  }
  return entries;
}

}  // namespace platform
