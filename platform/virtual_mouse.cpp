/*
 * Turns mouse reports given in character cells into a pixel position and a set of held buttons.
 * Apply measures the step from the previous report's cell, scales it to pixels and moves through
 * Place, which keeps the pointer on the screen; it then remembers the cell for the next report and
 * updates the buttons.
 */
#include "platform/virtual_mouse.h"

#include <algorithm>

#include "platform/screen.h"

namespace platform {

namespace {
constexpr int kCellPixels = 8;
constexpr int kMaxX = kScreenColumns * kCellPixels - 1;
constexpr int kMaxY = kScreenRows * kCellPixels - 1;
}  // namespace

VirtualMouse::VirtualMouse() { Place(kMaxX / 2, kMaxY / 2); }

void VirtualMouse::Place(int pixelX, int pixelY) {
  state_.x = std::clamp(pixelX, 0, kMaxX);
  state_.y = std::clamp(pixelY, 0, kMaxY);
}

void VirtualMouse::Apply(const MouseReport& report) {
  if (seen_) {
    Place(state_.x + (report.column - lastColumn_) * kCellPixels,
          state_.y + (report.row - lastRow_) * kCellPixels);
  }
  seen_ = true;
  lastColumn_ = report.column;
  lastRow_ = report.row;
  switch (report.action) {
    case MouseReport::Action::kPress:
      // Buttons are bits, so pressing 1 and then 2 gives 3.
      state_.buttons |= report.button;
      state_.pressColumn = report.column;
      state_.pressRow = report.row;
      break;
    case MouseReport::Action::kMove:  // a drag reports the button it holds
      state_.buttons |= report.button;
      break;
    case MouseReport::Action::kRelease:
      // A release that names no button (X10) releases them all.
      state_.buttons &= report.button == 0 ? 0 : ~report.button;
      break;
  }
}

}  // namespace platform
