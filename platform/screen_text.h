#pragma once
// The screen's content as plain UTF-8 text, for writing it out when a
// program ends without a terminal or before its menu was ever shown.
#include <string>

#include "platform/screen.h"

namespace platform {

// Rows 1 up to the last row that holds anything but blanks, each with its
// trailing blanks removed and ended by "\n".
std::string ScreenAsUtf8(const Screen& screen);

}  // namespace platform
