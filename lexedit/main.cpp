// lexedit: the dictionary manager. Builds the platform objects, runs the
// program and gives the terminal back on every way out.
#include "common/console/console.h"
#include "lexedit/startup.h"
#include "platform/clock.h"
#include "platform/program_terminal.h"
#include "platform/real_file_system.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  platform::SystemInfo system = platform::QuerySystem(argc, argv);
  platform::Screen screen;
  platform::SystemClock clock;
  platform::RealFileSystem files;

  platform::ProgramTerminal terminal(screen, clock);

  console::Console console(screen, terminal.keyboard(), clock, console::LexeditFigures());
  lexedit::LexeditState state(console, files, system);
  const int code = lexedit::RunLexedit(state);

  terminal.Finish(!state.menuShown);
  return code;
}
