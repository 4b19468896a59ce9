// Tries the terminal back end by hand: shows colours and code page glyphs,
// and echoes every key and the mouse state. Esc twice in a row ends it.
// "--crash=KIND" ends it at once with a fatal signal instead, to see the
// terminal given back: overflow (of the stack), segv, abort, fpe, bus, ill.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/terminal_console.h"

namespace {

void DrawSample(platform::Screen& screen) {
  screen.ClearScreen();
  screen.SetTextColor(15);
  screen.Write("Terminal demo - keys and mouse are echoed below; Esc Esc ends.\r\n\r\n");
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      screen.SetTextColor(foreground);
      screen.SetBackground(background);
      screen.Write("Ab");
    }
    screen.SetAttribute(0x0F);
    screen.NewLine();
  }
  screen.SetTextColor(128 + 14);
  screen.Write("blinking");
  screen.SetAttribute(0x0F);
  screen.NewLine();
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 7 || byte == 8 || byte == 10 || byte == 13) continue;
    screen.WriteChar(static_cast<unsigned char>(byte));
  }
  screen.NewLine();
  screen.Write("\xC9\xCD\xCD\xBB  Gr\x81\xE1" "e \x84\x94\x81 \x82");
  screen.NewLine();
}

// Recurses until the stack runs out.
int Overflow(int depth) {
  if (depth < 0) return 0;
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  return Overflow(depth + 1) + frame[0];
}

void Crash(const char* kind) {
  if (std::strcmp(kind, "overflow") == 0) std::printf("%d", Overflow(0));
  // An address the process has not mapped (not null, which the undefined
  // behaviour sanitizer would catch before the processor does).
  volatile std::uintptr_t unmapped = 16;
  if (std::strcmp(kind, "segv") == 0) *reinterpret_cast<volatile int*>(unmapped) = 1;
  if (std::strcmp(kind, "abort") == 0) std::abort();
  if (std::strcmp(kind, "fpe") == 0) std::raise(SIGFPE);
  if (std::strcmp(kind, "bus") == 0) std::raise(SIGBUS);
  if (std::strcmp(kind, "ill") == 0) std::raise(SIGILL);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Screen screen;
  platform::SystemClock clock;
  platform::TerminalConsole console(screen, clock);
  if (!console.Start()) {
    std::fprintf(stderr, "no terminal\n");
    return 1;
  }
  DrawSample(screen);
  if (argc > 1 && std::strncmp(argv[1], "--crash=", 8) == 0) {
    console.Present();
    Crash(argv[1] + 8);
  }
  bool lastWasEsc = false;
  for (;;) {
    const platform::Key key = console.ReadKey();
    const platform::MouseState mouse = console.ReadMouse();
    char line[81];
    std::snprintf(line, sizeof line, "key %3d%s  mouse %s buttons %d at %3d,%3d  ctrl-break %s",
                  key.code, key.extended ? " ext" : "    ",
                  console.MousePresent() ? "yes" : "no ", mouse.buttons, mouse.x, mouse.y,
                  console.GetCtrlBreak() ? "on" : "off");
    screen.GotoXY(1, 24);
    screen.Write(line);
    screen.ClearToEndOfLine();
    if (key.code == 7 && !key.extended) screen.WriteChar(7);  // Ctrl-G rings the bell
    const bool isEsc = key.code == 27 && !key.extended;
    if (isEsc && lastWasEsc) break;
    lastWasEsc = isEsc;
  }
  console.Stop();
  std::printf("demo ended\n");
  return 0;
}
