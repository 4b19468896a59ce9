// lattice: the crossword workshop. Builds the platform objects, runs the
// program and gives the terminal back on every way out.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "common/console/console.h"
#include "lattice/startup/startup.h"
#include "platform/clock.h"
#include "platform/printer_ports.h"
#include "platform/real_file_system.h"
#include "platform/screen_text.h"
#include "platform/stream_keyboard.h"
#include "platform/system.h"
#include "platform/terminal_console.h"

int main(int argc, char** argv) {
  platform::SystemInfo system = platform::QuerySystem(argc, argv);
  platform::Screen screen;
  platform::SystemClock clock;
  platform::RealFileSystem files;
  platform::Random random(clock.NowMilliseconds());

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
      // Ctrl-C and friends are keys of the program, not signals.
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

  console::Console console(screen, *keyboard, clock, console::LatticeFigures());
  lattice::LatticeState state(console, files, system, random);
  platform::DevicePrinterPorts printerPorts = platform::DevicePrinterPorts::FromEnvironment();
  state.printerPorts = &printerPorts;
  const int code = lattice::RunLattice(state);

  if (terminal) {
    terminal->Present();
    terminal->SetCtrlBreak(savedCtrlBreak);
    terminal->Stop();
  }
  // What a start-up failure wrote would vanish with the terminal's screen.
  if (!terminal || !state.mainMenuShown) std::fputs(platform::ScreenAsUtf8(screen).c_str(), stdout);
  return code;
}
