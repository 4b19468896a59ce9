#pragma once
// A keyboard (and optional mouse) for headless runs: keys and mouse events
// come from a script prepared by the test. A program that reads past the end
// of its script gets Esc (from the mouse: the right button, which the console
// also turns into Esc) a bounded number of times; after that the keyboard
// reports the runaway script on stderr and aborts, so a test that would wait
// for ever fails at once instead.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

class ScriptKeyboard : public Keyboard {
 public:
  static constexpr int kDefaultReadsPastEnd = 64;

  explicit ScriptKeyboard(bool mousePresent = false) : mousePresent_(mousePresent) {}

  // Script building. Each byte of `bytes` is one ordinary key.
  void PushText(std::string_view bytes);
  void PushKey(unsigned char code) { PushKey(Key{code, false}); }
  void PushKey(Key key);
  void PushExtended(unsigned char scanCode) { PushKey(Key{scanCode, true}); }
  // The next `polls` calls of KeyPressed see no key: lets a program find the
  // keyboard idle (a wait that runs out, a scan that is not interrupted).
  void PushIdle(int polls);
  // Mouse events, taken in script order by ReadMouse: a new absolute state,
  // or a move by pixels from wherever the pointer is, keeping the buttons.
  void PushMouseState(MouseState state);
  void PushMouseMove(int dx, int dy);
  void PushMouseButtons(int buttons);
  // Buttons pressed with the pointer on text cell (column, row).
  void PushMouseClick(int buttons, int column, int row);
  // The session ends here (a hangup, say): the read or key test that meets
  // it runs the session-end hook. A real keyboard would then end the
  // process; the script goes on, so that the test can leave the program.
  void PushSessionEnd();

  void SetMousePresent(bool present) { mousePresent_ = present; }
  // Called whenever a key is about to be read, so that a test can look at
  // the screen at each question of a program that clears it afterwards.
  void SetBeforeRead(std::function<void()> hook) { beforeRead_ = std::move(hook); }
  void SetReadsPastEnd(int reads) { readsPastEndAllowed_ = reads; }

  // Whether every scripted item has been consumed.
  bool Exhausted() const { return script_.empty(); }
  // Reads answered after the script ran out (with Esc or the right button).
  int ReadsPastEnd() const { return readsPastEnd_; }
  MouseState CurrentMouse() const { return mouse_; }
  // What the last session-end hook said was lost (empty: nothing).
  const std::string& SessionEndReport() const { return sessionEndReport_; }

  bool KeyPressed() override;
  Key ReadKey() override;
  bool MousePresent() override { return mousePresent_; }
  MouseState ReadMouse() override;
  void PlaceMouse(int pixelX, int pixelY) override;

 private:
  enum class Kind { kKey, kIdle, kMouseState, kMouseMove, kMouseButtons, kSessionEnd };
  struct Item {
    Kind kind;
    Key key{};
    int a = 0;  // idle polls, x, dx or buttons
    int b = 0;  // y or dy
    int column = 0;  // the cell of a click
    int row = 0;
  };

  void ApplyMouse(const Item& item);
  // Runs the hooks of session ends at the front of the script.
  void TakeSessionEnds();
  void CountReadPastEnd(const char* what);

  std::deque<Item> script_;
  std::function<void()> beforeRead_;
  std::string sessionEndReport_;
  MouseState mouse_{};
  bool mousePresent_;
  int readsPastEnd_ = 0;
  int readsPastEndAllowed_ = kDefaultReadsPastEnd;
};

}  // namespace platform
