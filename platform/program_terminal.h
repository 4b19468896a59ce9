#pragma once
// The terminal of an interactive program, set up at start and given back at
// the end. With a terminal on standard input and output the curses back end
// draws the screen and reads the keys, and Ctrl-C is a key, not a signal;
// without one, keys come from standard input and the screen is written to
// standard output when the program ends (scripts and pipes).
#include <memory>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace platform {

class ProgramTerminal {
 public:
  ProgramTerminal(Screen& screen, Clock& clock);
  ~ProgramTerminal();
  ProgramTerminal(const ProgramTerminal&) = delete;
  ProgramTerminal& operator=(const ProgramTerminal&) = delete;

  Keyboard& keyboard() { return *keyboard_; }

  // Gives the terminal back. The screen goes to standard output when there
  // was no terminal, or when showScreen asks for it: what a start-up failure
  // wrote would vanish with the terminal's screen.
  void Finish(bool showScreen);

 private:
  Screen& screen_;
  std::unique_ptr<TerminalConsole> terminal_;
  std::unique_ptr<Keyboard> stream_;
  Keyboard* keyboard_ = nullptr;
  bool savedCtrlBreak_ = false;
  bool finished_ = false;
};

}  // namespace platform
