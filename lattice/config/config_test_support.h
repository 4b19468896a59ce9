#pragma once
// A headless console with a small message file (message n shows as "#n")
// and a file system in memory, for the loader tests.
#include <string>

#include "common/console/headless_console_test_support.h"
#include "common/console/messages.h"
#include "platform/memory_file_system.h"

namespace config::testing_support {

struct Bench {
  Bench() {
    std::string messages;
    for (int n : {60, 96, 97, 98, 99, 100}) {
      messages += console::testing_support::Message(n, "#" + std::to_string(n) + "\r");
    }
    fs.AddFile("MSG.HLP", messages);
    console::LoadMessageFile(h.console, fs, "MSG.HLP", "");
  }

  // The screen, rows ended by '\n' and trailing blanks removed.
  std::string Screen() const { return h.NonEmptyRows(); }
  int Bells() const { return h.screen.BellCount(); }

  console::testing_support::HeadlessConsole h;
  platform::MemoryFileSystem fs;
};

}  // namespace config::testing_support
