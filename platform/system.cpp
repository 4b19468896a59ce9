#include "platform/system.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "platform/cp437.h"

namespace platform {

namespace {

// The largest figure the screens show for free memory: the editor's side
// panel gives it seven digits. More than that is plenty for any word list.
constexpr std::uint64_t kMemoryCap = 9999999;

std::uint32_t Capped(std::uint64_t bytes) {
  return static_cast<std::uint32_t>(bytes > kMemoryCap ? kMemoryCap : bytes);
}

std::optional<std::uint64_t> ParseCount(const char* text) {
  if (text == nullptr || *text < '0' || *text > '9') return std::nullopt;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0') return std::nullopt;
  return value;
}

// MemAvailable: what the kernel can give without swapping. A system that
// does not tell is taken to have plenty.
std::uint64_t AvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024;
  }
  return kMemoryCap;
}

}  // namespace

SystemInfo QuerySystem(int argc, char** argv) {
  SystemInfo info;
  const std::optional<std::uint64_t> forced = ParseCount(std::getenv("LATTICE_FREE_MEMORY"));
  info.freeMemory = Capped(forced ? *forced : AvailableMemory());
  if (argc > 0 && argv[0] != nullptr) info.programPath = argv[0];
  // The terminal types UTF-8; the program works in code page 437.
  for (int i = 1; i < argc; ++i) info.arguments.push_back(Utf8ToCp437(argv[i]));
  if (const char* path = std::getenv("PATH")) {
    info.pathVariable = path;
    for (char& ch : info.pathVariable)
      if (ch == ':') ch = ';';
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      info.language = value;
      break;
    }
  }
  return info;
}

}  // namespace platform
