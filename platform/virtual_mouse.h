#pragma once
// A PC mouse driver made from terminal mouse reports. The pointer moves by
// the distance between successive reports, not to the reported cell, so a
// program that places the pointer back at the centre after every move (as
// the console does to turn mouse moves into cursor keys) keeps working.
#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace platform {

class VirtualMouse {
 public:
  VirtualMouse();
  void Apply(const MouseReport& report);
  void Place(int pixelX, int pixelY);
  MouseState State() const { return state_; }

 private:
  MouseState state_;
  bool seen_ = false;  // whether a report has given a last cell yet
  int lastColumn_ = 0;
  int lastRow_ = 0;
};

}  // namespace platform
