#pragma once
// Turns the bytes a terminal sends into PC keys and mouse reports: UTF-8
// characters become code page 437 keys, xterm/VT escape sequences become
// extended keys with PC scan codes, SGR (and X10) mouse reports become mouse
// events. No timing here: a lone ESC stays pending until the caller, after
// its escape delay, calls Flush().
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

struct MouseReport {
  enum class Action { kPress, kRelease, kMove };
  Action action = Action::kMove;
  int button = 0;  // PC button bit: 1 left, 2 right, 4 middle; 0 none
  int column = 1;  // text cell, from 1
  int row = 1;
  bool operator==(const MouseReport&) const = default;
};

struct InputEvent {
  enum class Kind {
    kKey,    // `key` holds the key
    kBeep,   // a character that code page 437 cannot show
    kMouse,  // `mouse` holds the report
  };
  Kind kind = Kind::kKey;
  Key key{};
  MouseReport mouse{};
  bool operator==(const InputEvent&) const = default;

  static InputEvent Ordinary(unsigned char code) { return {Kind::kKey, Key{code, false}, {}}; }
  static InputEvent Extended(unsigned char scan) { return {Kind::kKey, Key{scan, true}, {}}; }
  static InputEvent Beep() { return {Kind::kBeep, {}, {}}; }
  static InputEvent Mouse(MouseReport report) { return {Kind::kMouse, {}, report}; }
};

class KeyDecoder {
 public:
  void Feed(std::string_view bytes);
  std::optional<InputEvent> Next();
  // Whether bytes are held that may still become part of a longer sequence.
  bool Pending() const { return !buffer_.empty(); }
  // The escape delay has run out: a held ESC is the Esc key, what follows it
  // is read afresh, and an unfinished character beeps.
  void Flush();

 private:
  void Decode();
  std::string buffer_;
  std::deque<InputEvent> events_;
};

}  // namespace platform
