// lexedit: the dictionary manager. Builds the platform objects, runs the
// program and gives the terminal back on every way out.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "common/console/console.h"
#include "lexedit/startup.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/real_file_system.h"
#include "platform/screen_text.h"
#include "platform/stream_keyboard.h"
#include "platform/system.h"
#include "platform/terminal_console.h"

int main(int argc, char** argv) {
  platform::SystemInfo system = platform::QuerySystem(argc, argv);
  for (std::string& argument : system.arguments) argument = platform::Utf8ToCp437(argument);
  platform::Screen screen;
  platform::SystemClock clock;
  platform::RealFileSystem files;

  // A terminal when there is one; otherwise keys come from standard input
  // and the screen is written to standard output at the end.
  std::unique_ptr<platform::TerminalConsole> terminal;
  std::unique_ptr<platform::Keyboard> stream;
  platform::Keyboard* keyboard = nullptr;
  bool savedCtrlBreak = false;
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    terminal = std::make_unique<platform::TerminalConsole>(screen, clock);
    if (terminal->Start()) {
      keyboard = terminal.get();
      savedCtrlBreak = terminal->GetCtrlBreak();
      terminal->SetCtrlBreak(false);
    } else {
      terminal.reset();
    }
  }
  if (keyboard == nullptr) {
    stream = std::make_unique<platform::StreamKeyboard>(STDIN_FILENO);
    keyboard = stream.get();
  }

  console::Console console(screen, *keyboard, clock, console::LexeditFigures());
  lexedit::LexeditState state(console, files, system);
  const int code = lexedit::RunLexedit(state);

  if (terminal) {
    terminal->Present();
    terminal->SetCtrlBreak(savedCtrlBreak);
    terminal->Stop();
  }
  // What a start-up failure wrote would vanish with the terminal's screen.
  if (!terminal || !state.menuShown) std::fputs(platform::ScreenAsUtf8(screen).c_str(), stdout);
  return code;
}
