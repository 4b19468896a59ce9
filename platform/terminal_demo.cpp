// Tries the terminal back end by hand: shows colours and code page glyphs,
// and echoes every key and the mouse state. Esc twice in a row ends it.
#include <cstdio>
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

}  // namespace

int main() {
  platform::Screen screen;
  platform::SystemClock clock;
  platform::TerminalConsole console(screen, clock);
  if (!console.Start()) {
    std::fprintf(stderr, "no terminal\n");
    return 1;
  }
  DrawSample(screen);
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
