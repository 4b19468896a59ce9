#pragma once
// Turns a DOS file name into a host path.
//
// "\" and "/" both separate directories. A drive prefix "X:" is mapped so:
//   - when the environment variable LATTICE_DRIVE_X (X the upper-case drive
//     letter) names a host directory, the drive is that directory, and both
//     "X:\rest" and "X:rest" name "<dir>/rest";
//   - otherwise "X:\rest" names "/rest" and "X:rest" names "rest" relative to
//     the current directory (a drive is the host's one tree).
// Name bytes are code page 437; on the host they are UTF-8.
#include <array>
#include <string>
#include <string_view>

namespace platform {

class DosPathMapper {
 public:
  DosPathMapper() = default;  // no drive mapped to a directory
  // Reads LATTICE_DRIVE_A .. LATTICE_DRIVE_Z.
  static DosPathMapper FromEnvironment();

  // Maps drive `letter` (either case) to a host directory; empty unmaps it.
  void MapDrive(char letter, std::string hostDirectory);
  std::string ToHost(std::string_view dosName) const;

 private:
  std::array<std::string, 26> drives_;
};

}  // namespace platform
