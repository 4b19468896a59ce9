#pragma once
// The data directory of the build for tests: the message files as built,
// the shipped settings files and word sets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#ifndef SUITE_BINARY_DIR_DEFAULT
#define SUITE_BINARY_DIR_DEFAULT "."
#endif

namespace config::testing_support {

inline std::string BuiltDataDirectory() {
  const char* binary = std::getenv("SUITE_BINARY_DIR");
  return std::string(binary ? binary : SUITE_BINARY_DIR_DEFAULT) + "/data/";
}

// A file of the build's data directory; empty (and a test failure) when
// it is missing.
inline std::string BuiltDataFile(std::string_view name) {
  std::ifstream in(BuiltDataDirectory() + std::string(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing " << BuiltDataDirectory() << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace config::testing_support
