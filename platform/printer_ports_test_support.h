#pragma once
// For tests of the default port mapping: the four port variables unset (or
// set as a test asks) and the working directory a fresh temporary one; the
// variables, the directory and the working directory are restored or
// removed at the end.
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/printer_ports.h"

namespace platform::testing_support {

class PortEnvironment {
 public:
  static constexpr std::array<const char*, kPrinterPortCount> kVariables = {
      "LATTICE_LPT1", "LATTICE_LPT2", "LATTICE_COM1", "LATTICE_COM2"};

  PortEnvironment() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
      ::unsetenv(kVariables[i]);
    }
    char pattern[] = "/tmp/printer_ports_XXXXXX";
    if (::mkdtemp(pattern) != nullptr) directory_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(directory_);
  }
  ~PortEnvironment() {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (saved_[i])
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kVariables[i]);
    }
    std::error_code ignored;
    std::filesystem::current_path(home_, ignored);
    std::filesystem::remove_all(directory_, ignored);
  }
  PortEnvironment(const PortEnvironment&) = delete;
  PortEnvironment& operator=(const PortEnvironment&) = delete;

  // Sets the variable of port 1..4.
  void Set(int port, const std::string& value) { ::setenv(kVariables[port - 1], value.c_str(), 1); }
  const std::filesystem::path& Directory() const { return directory_; }

  // A file's bytes, empty when it cannot be read.
  static std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

 private:
  std::array<std::optional<std::string>, kPrinterPortCount> saved_;
  std::filesystem::path directory_ = "/tmp";
  std::filesystem::path home_;
};

}  // namespace platform::testing_support
