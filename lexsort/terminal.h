#pragma once
// Where the sorter talks to the user: code page 437 text out, lines in.
#include <string>
#include <string_view>

namespace lexsort {

class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual void Write(std::string_view cp437) = 0;
  // One line typed by the user, without its end; false at the end of input.
  virtual bool ReadLine(std::string& cp437) = 0;

  void WriteLine(std::string_view cp437) {
    Write(cp437);
    Write("\n");
  }
};

// The process's standard output and input, in UTF-8.
class StdioTerminal : public Terminal {
 public:
  void Write(std::string_view cp437) override;
  bool ReadLine(std::string& cp437) override;
};

}  // namespace lexsort
