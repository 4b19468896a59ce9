#include "platform/stream_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

void StreamKeyboard::Pump(int timeoutMs) {
  if (ended_) return;
  pollfd p{fd_, POLLIN, 0};
  int ready = ::poll(&p, 1, timeoutMs);
  if (ready < 0 && errno == EINTR) return;
  if (ready > 0) {
    char buffer[256];
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0 || errno != EINTR) {
      ended_ = true;
    }
  }
  // A stream has no escape delay worth waiting for: what has arrived is all
  // there is for now.
  if (ended_ || ready == 0) decoder_.Flush();
  while (auto event = decoder_.Next()) {
    if (event->kind == InputEvent::Kind::kKey) keys_.push_back(event->key);
  }
}

bool StreamKeyboard::KeyPressed() {
  if (keys_.empty()) Pump(0);
  return !keys_.empty();
}

Key StreamKeyboard::ReadKey() {
  while (keys_.empty()) {
    if (ended_) {
      // With a session-end hook set nothing waits for Esc to find its way
      // out: the hook keeps what the program holds.
      if (SessionEndHookSet() || ++readsPastEnd_ > kReadsPastEnd) {
        const std::string lost = RunSessionEndHook();
        std::fputs("input ended\n", stderr);
        ExitIfWorkNotKept(lost);
        std::exit(1);
      }
      return Key{27, false};
    }
    Pump(-1);
  }
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace platform
