/*
 * Builds a complete program state from simulated devices and fills its disk with the files a
 * default start needs. The configuration names the printer and letter table, and the constructor
 * stores files under exactly those names, so the two must change together. Tests adjust the public
 * members before running the program and read the screen afterwards.
 */
#pragma once
// The program state of a headless lattice for tests: scripted keys, an
// in-memory disk holding a small configuration and message file, a virtual
// clock, the screen in memory.
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/state/lattice_state.h"
#include "platform/clock.h"
#include "platform/memory_file_system.h"
#include "platform/printer_ports.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"
#include "platform/system.h"

namespace lattice::testing {

// One message: marker, number, text.
inline std::string Msg(int number, std::string_view text) {
  // The number takes one byte, so it must lie within 0 to 255; 254 would look like a second
  // marker.
  return std::string("\xFE") + static_cast<char>(number) + std::string(text);
}

// The messages start-up and the main menu need, in a compact test wording.
inline std::string TestMessageFile() {
  // The heading stands before the first marker and belongs to no message. Message 175 supplies the
  // key letters, so key scripts in the tests depend on it.
  return "test messages\r\n" + Msg(73, "MENU: \"C\" \"H\" \"S\" \"U\"\r\n") +
         Msg(65, "INFO PAGE\r\n") + Msg(66, "ABOUT PAGE\r\n") +
         Msg(67, "HELP ONE\r\n\xF8HELP TWO\r\n") + Msg(106, "Wahl: \xFC\r\n") +
         Msg(172, "Taste...\r\n") + Msg(175, "JNWSVZKVELKZZSIA\r\n") +
         Msg(183, "Beenden? \xFC\r\n") + Msg(184, "Nicht gesichert! Beenden? \xFC\r\n") +
         Msg(215, "direkt\r\n") + Msg(100, " nicht schreibbar\r\n");
}

// HPDJ500 and AMERICA refer to HPDJ500.PRT and AMERICA.LCT. The empty path list leaves the default
// word set in use.
inline std::string DefaultConfiguration() {
  return "SCREEN: DIREKT\r\nOPTIONS: 41X?09121111122\r\nPRINTER: HPDJ500\r\n"
         "LETTERCONVERT: AMERICA\r\nDATABASEPATHS: \r\nEDITFILE: \r\nIP_FILE: \r\n";
}

struct HeadlessState {
  HeadlessState() {
    // Well above the 250000 that the start-up check demands.
    system.freeMemory = 4000000;
    system.programPath = "/usr/bin/lattice";
    files.AddFile("LATTICE.CFG", DefaultConfiguration());
    files.AddFile("LATTICE.HLP", TestMessageFile());
    files.AddFile("HPDJ500.PRT", "INIT:27 'E'\r\n");
    files.AddFile("LATTICE_.DAT", "");  // the default word set's abbreviations
    files.AddFile("AMERICA.LCT",
                  "DESCRIPTION:'English'\r\nCODETABLE:'437'\r\n"
                  "ALLOWED:'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n"
                  "UPCASEIN:'abcdefghijklmnopqrstuvwxyz'\r\n"
                  "UPCASEOUT:'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n"
                  "TOASCIIIN:'abcdefghijklmnopqrstuvwxyz'\r\n"
                  "TOASCIIOUT:'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n"
                  "TOALLOWEDIN:'abcdefghijklmnopqrstuvwxyz'\r\n"
                  "TOALLOWEDOUT:'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n");
    // The ports are declared after the state, so they are attached here, where all members exist.
    state.printerPorts = &printerPorts;
  }

  // Drops trailing blanks. On a blank row the search yields npos, and npos + 1 wraps to 0, which
  // gives an empty string.
  std::string Row(int row) const {
    std::string text = screen.RowText(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  // The console refers to the screen, keys and clock, and the state to the console, files, system
  // and random source. Members are constructed in the order of declaration, so those referred to
  // must stay above their users.
  platform::Screen screen;
  platform::ScriptKeyboard keys;
  platform::VirtualClock clock;
  platform::MemoryFileSystem files;
  platform::SystemInfo system;
  platform::Random random{1};
  console::Console console{screen, keys, clock, console::LatticeFigures()};
  LatticeState state{console, files, system, random};
  platform::MemoryPrinterPorts printerPorts;
};

}  // namespace lattice::testing
