#pragma once
// Name rules of the DOS file system: names compare without regard to case
// and directory patterns use "*" (any run) and "?" (one character).
// Names here are code page 437 bytes.
#include <string>
#include <string_view>

namespace platform {

// Whether two names are the same file name on DOS.
bool SameDosName(std::string_view a, std::string_view b);

// Whether `name` matches `pattern`; "*.*" matches every name, as on DOS.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

// The code page 437 form of a host (UTF-8) file name; a name that is not
// clean UTF-8 of code page 437 characters is kept byte for byte.
std::string DosNameFromHost(std::string_view hostName);

}  // namespace platform
