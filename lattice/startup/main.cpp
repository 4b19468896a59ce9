// lattice: the crossword workshop. Builds the platform objects, runs the
// program and gives the terminal back on every way out.
#include "common/console/console.h"
#include "lattice/startup/startup.h"
#include "platform/clock.h"
#include "platform/printer_ports.h"
#include "platform/program_terminal.h"
#include "platform/real_file_system.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  platform::SystemInfo system = platform::QuerySystem(argc, argv);
  platform::Screen screen;
  platform::SystemClock clock;
  platform::RealFileSystem files;
  platform::Random random(clock.NowMilliseconds());

  platform::ProgramTerminal terminal(screen, clock);

  console::Console console(screen, terminal.keyboard(), clock, console::LatticeFigures());
  lattice::LatticeState state(console, files, system, random);
  platform::DevicePrinterPorts printerPorts = platform::DevicePrinterPorts::FromEnvironment();
  state.printerPorts = &printerPorts;
  const int code = lattice::RunLattice(state);

  terminal.Finish(!state.mainMenuShown);
  return code;
}
