#pragma once
// Keys from a byte stream that is not a terminal (a pipe or a file given as
// standard input): the bytes are decoded as a terminal's would be. Lets the
// programs run from scripts and be tested as real processes.
#include <deque>

#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace platform {

class StreamKeyboard : public Keyboard {
 public:
  // Reads past the end of the input that are answered with Esc before the
  // process is ended with exit status 1 (a script that does not leave the
  // program). While a session-end hook is set, the first read past the end
  // runs it and ends the process so.
  static constexpr int kReadsPastEnd = 100;

  explicit StreamKeyboard(int fd) : fd_(fd) {}

  bool KeyPressed() override;
  Key ReadKey() override;

 private:
  // Reads what is there, waiting up to timeoutMs (-1: until input or end).
  void Pump(int timeoutMs);

  int fd_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ended_ = false;
  int readsPastEnd_ = 0;
};

}  // namespace platform
