#pragma once
// The few messages the settings loaders can show at start-up before the
// message file is loaded (an over-long configuration line, a number above
// 255, an over-long value), built into the program in German and English.
// Start-up puts them into the console first; loading the message file
// replaces them.
#include <string_view>

#include "common/console/console.h"

namespace config {

// English when the language named by the environment (as "en_GB.UTF-8")
// is English; German, the program's own language, otherwise.
bool EnglishLanguage(std::string_view language);

console::MessageFile StartUpMessages(const console::Figures& figures, bool english);

}  // namespace config
