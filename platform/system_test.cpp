/*
 * Runs QuerySystem on hand-built argument arrays, with environment variables changed by a scoped
 * guard that must be alive during the call and puts the old values back afterwards.
 */
#include "platform/system.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since the setenv below may invalidate the pointer getenv gave.
    if (const char* old = ::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty old_ means the variable was not set at all, which differs from being set to "".
    if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(QuerySystem, ArgumentsVersionCodePageAndPath) {
  ScopedEnv path("PATH", "/usr/bin:/bin:/opt/cw");
  char program[] = "/opt/cw/lattice";
  char first[] = "LEX";
  char second[] = "/K";
  char third[] = "\xC3\x84RGER";  // UTF-8 from the terminal
  char* argv[] = {program, first, second, third, nullptr};
  const SystemInfo info = QuerySystem(4, argv);
  EXPECT_EQ(info.programPath, "/opt/cw/lattice");
  // The UTF-8 bytes C3 84 become the single code page 437 byte 8E; argv[0] is left out.
  EXPECT_EQ(info.arguments, (std::vector<std::string>{"LEX", "/K", "\x8ERGER"}));
  EXPECT_EQ(info.versionMajor, 7);
  EXPECT_EQ(info.versionMinor, 10);
  EXPECT_EQ(info.codePage, 437);
  EXPECT_EQ(info.pathVariable, "/usr/bin;/bin;/opt/cw");
  EXPECT_GT(info.freeMemory, 0u);
  EXPECT_LE(info.freeMemory, 9999999u);  // seven digits at most
}

TEST(QuerySystem, FreeMemoryOverride) {
  char program[] = "lattice";
  char* argv[] = {program, nullptr};
  const struct {
    const char* value;
    bool used;
    std::uint32_t expected;
  } cases[] = {
      {"201712", true, 201712},
      {"99999999999", true, 9999999},
      {"lots", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    // 99999999999 is cut to the cap of 9999999; "lots" and "" do not start with a digit, so the
    // override is ignored.
    ScopedEnv memory("LATTICE_FREE_MEMORY", c.value);
    const SystemInfo info = QuerySystem(1, argv);
    if (c.used) {
      EXPECT_EQ(info.freeMemory, c.expected) << c.value;
    } else {
      EXPECT_GT(info.freeMemory, 0u) << c.value;  // the real figure
    }
  }
}

}  // namespace
}  // namespace platform
