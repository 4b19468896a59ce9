#pragma once
// Keys as the PC keyboard delivers them: an ordinary key is its code page
// 437 code; an extended key (cursor and function keys) is a scan code with
// the extended flag set.
#include <cstdint>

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
};

}  // namespace platform
