#pragma once
// A headless lexedit for tests: scripted keys, an in-memory disk holding a
// message file and an abbreviation file, a virtual clock. Message n of the
// test message file reads "#n"; prompts and questions keep the cursor on
// their line, as the real ones do.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lexedit/lexedit_state.h"
#include "lexedit/startup.h"
#include "platform/clock.h"
#include "platform/memory_file_system.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"
#include "platform/system.h"

namespace lexedit::testing {

// The messages that leave the cursor behind them.
inline const std::set<int>& PromptMessages() {
  static const std::set<int> prompts = {28,  30,  31,  38,  39,  40,  41,  42,  52,  54,
                                        58,  59,  66,  69,  73,  74,  89,  96,  98,  100,
                                        101, 103, 104, 105, 106, 108, 109, 110, 111, 112,
                                        113, 114, 115, 116, 117, 119, 120, 121, 122, 123,
                                        124, 125, 126};
  return prompts;
}

inline std::string Msg(int number, std::string_view text) {
  return std::string("\xFE") + static_cast<char>(number) + std::string(text);
}

// "#n" for every message but the press-a-key text (139) and the key letters
// (140, the defaults); message 55 and the faults 128..138 show their
// parameter as "#n[...]".
inline std::string TestMessageFile(std::string_view keyLetters = "JNWSVAANSELNTFP") {
  std::string file = "lexedit test messages\r\n";
  for (int n = 28; n <= 143; ++n) {
    if (n == 139 || n == 140) continue;
    std::string text = "#" + std::to_string(n);
    if (n == 55 || n == 56 || n == 57 || n == 58 || n == 60 || n == 78 || (n >= 128 && n <= 138))
      text += "[\xF9]";
    text += PromptMessages().count(n) ? "\xFC\r\n" : "\r\n";
    file += Msg(n, text);
  }
  return file + Msg(139, "Press a key\r\n") + Msg(140, std::string(keyLetters) + "\r\n");
}

struct HeadlessLexedit {
  HeadlessLexedit() {
    system.programPath = "/usr/bin/lexedit";
    files.AddFile("LEXEDIT.HLP", TestMessageFile());
    files.AddFile("LEXICON_.DAT", "fam.ilier\r\nadj.=adjectif\r\n");
  }

  int Run(std::vector<std::string> arguments = {}) {
    system.arguments = std::move(arguments);
    return RunLexedit(state);
  }

  // Start-up without the menu: what an operation test begins with.
  void Prepare() {
    keys.PushKey(27);  // Esc leaves the menu at once
    Run({});
    screen.ClearScreen();
  }

  std::string Row(int row) const {
    std::string text = screen.RowText(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // Every row holding anything, each ended by '\n'.
  std::string Screen() const {
    std::string text;
    for (int row = 1; row <= platform::kScreenRows; ++row)
      if (std::string line = Row(row); !line.empty()) text += line + "\n";
    return text;
  }
  std::string File(std::string_view name) { return files.Content(name).value_or("<missing>"); }

  platform::Screen screen;
  platform::ScriptKeyboard keys;
  platform::VirtualClock clock;
  platform::MemoryFileSystem files;
  platform::SystemInfo system;
  console::Console console{screen, keys, clock, console::LexeditFigures()};
  LexeditState state{console, files, system};
};

}  // namespace lexedit::testing
