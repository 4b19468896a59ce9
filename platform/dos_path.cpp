/*
 * Turns DOS names into host paths: a drive prefix may select a host directory from a table, then
 * the rest is converted to UTF-8 and its backslashes become slashes. FromEnvironment fills the
 * table through MapDrive, and ToHost only reads it.
 */
#include "platform/dos_path.h"

#include <cstdlib>

#include "platform/cp437.h"

namespace platform {

namespace {
int DriveIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}
}  // namespace

DosPathMapper DosPathMapper::FromEnvironment() {
  DosPathMapper mapper;
  std::string variable = "LATTICE_DRIVE_X";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    variable.back() = letter;
    if (const char* value = std::getenv(variable.c_str())) mapper.MapDrive(letter, value);
  }
  return mapper;
}

// Letters outside A to Z change nothing. "/srv/dos/" is stored as "/srv/dos", but a lone "/" keeps
// its slash, since an empty entry means unmapped.
void DosPathMapper::MapDrive(char letter, std::string hostDirectory) {
  const int index = DriveIndex(letter);
  if (index < 0) return;
  while (hostDirectory.size() > 1 && hostDirectory.back() == '/') hostDirectory.pop_back();
  drives_[index] = std::move(hostDirectory);
}

std::string DosPathMapper::ToHost(std::string_view dosName) const {
  const std::string* directory = nullptr;
  if (dosName.size() >= 2 && dosName[1] == ':' && DriveIndex(dosName[0]) >= 0) {
    const std::string& mapped = drives_[DriveIndex(dosName[0])];
    dosName.remove_prefix(2);
    if (!mapped.empty()) {
      directory = &mapped;
      // Stripped under a mapped directory alone, where the slash is added at the join; without a
      // mapping, the leading slash is what makes "C:\CW" the absolute "/CW".
      while (!dosName.empty() && (dosName.front() == '\\' || dosName.front() == '/'))
        dosName.remove_prefix(1);
    }
  }
  std::string path = Cp437ToUtf8(dosName);
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  if (directory == nullptr) return path;
  if (path.empty()) return *directory;  // "X:" alone is the drive's directory
  return directory->back() == '/' ? *directory + path : *directory + '/' + path;
}

}  // namespace platform
