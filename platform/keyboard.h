#pragma once
// Keys as the PC keyboard delivers them: an ordinary key is its code page
// 437 code; an extended key (cursor and function keys) is a scan code with
// the extended flag set.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace platform {

struct Key {
  unsigned char code = 0;
  bool extended = false;
  bool operator==(const Key&) const = default;
};

namespace scan {
constexpr unsigned char F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64,
                        F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr unsigned char Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
                        End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}  // namespace scan

// Mouse state in the terms of the PC mouse driver: button bits 1 left,
// 2 right, 4 middle; position in pixels of an 8 x 8 cell grid. The driver's
// pointer moves by relative steps; where the user last pressed a button is
// kept apart as the text cell the terminal reported (0, 0 when unknown).
struct MouseState {
  int buttons = 0;
  int x = 0;
  int y = 0;
  int pressColumn = 0;
  int pressRow = 0;
};

// Where keys and mouse come from: the terminal or a test script.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True when a key is waiting. Never blocks for long: polling loops call it
  // together with Clock::Delay.
  virtual bool KeyPressed() = 0;
  // Waits for the next key.
  virtual Key ReadKey() = 0;

  // The mouse driver: absent unless a back end provides one.
  virtual bool MousePresent() { return false; }
  virtual MouseState ReadMouse() { return {}; }
  virtual void PlaceMouse(int /*pixelX*/, int /*pixelY*/) {}

  // Work to keep when the session ends without the program leaving it.
  // While a hook is set, the keyboard ends such a session itself: it gives
  // the terminal back, runs the hook once and ends the process. The
  // terminal's console does so on SIGHUP, SIGTERM and the end of its input,
  // at the next read or key test (a read waiting for a key returns at
  // once); a keyboard on piped input at the first read past its end. The
  // hook must neither draw nor ask. It returns an empty text when the work
  // was kept, else one line saying what was lost: the process then puts
  // that line on stderr and ends with kWorkNotKeptStatus instead. An empty
  // hook takes the setting back.
  using SessionEndHook = std::function<std::string()>;
  void SetSessionEndHook(SessionEndHook hook) {
    sessionEndHook_ = std::move(hook);
    sessionEndHookSet_ = sessionEndHook_ ? 1 : 0;
  }

  static constexpr int kWorkNotKeptStatus = 2;

 protected:
  // Readable in a signal handler.
  bool SessionEndHookSet() const { return sessionEndHookSet_ != 0; }
  // Runs the hook, if any, and takes it back: it runs at most once.
  // Returns the hook's line about lost work (empty: nothing lost).
  std::string RunSessionEndHook() {
    SessionEndHook hook = std::exchange(sessionEndHook_, nullptr);
    sessionEndHookSet_ = 0;
    return hook ? hook() : std::string();
  }
  // Ends the process when the hook said that work was lost.
  static void ExitIfWorkNotKept(const std::string& lost) {
    if (lost.empty()) return;
    std::fprintf(stderr, "%s\n", lost.c_str());
    std::exit(kWorkNotKeptStatus);
  }

 private:
  SessionEndHook sessionEndHook_;
  volatile std::sig_atomic_t sessionEndHookSet_ = 0;
};

}  // namespace platform
