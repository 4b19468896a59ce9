#pragma once
// The real console: draws a Screen on the terminal with curses and reads
// the terminal's bytes itself, turning them into PC keys and a PC mouse.
//
// The terminal is in raw mode, so Ctrl-C, Ctrl-S, Ctrl-Q, Ctrl-Z and Ctrl-J
// arrive as keys 3, 19, 17, 26 and 10. It is restored on Stop(), at exit, on
// SIGTERM, SIGHUP, SIGINT and SIGQUIT, and on fatal signals (which are then
// raised again). While a session-end hook is set (Keyboard), SIGTERM and
// SIGHUP and the end of the input end the session at the next read instead:
// the terminal restored, the hook run, then the signal raised again (or,
// for the input, exit status 1); a second signal ends at once.
#include <csignal>
#include <cstdint>
#include <deque>

#include "platform/clock.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal_palette.h"
#include "platform/virtual_mouse.h"

namespace platform {

struct TerminalOptions {
  bool mouse = true;           // report the mouse when the terminal can
  int escapeDelayMs = 25;      // how long a lone ESC waits for the rest of a sequence
};

class TerminalConsole : public Keyboard {
 public:
  TerminalConsole(Screen& screen, Clock& clock, TerminalOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Takes over the terminal; false when there is none (not a tty, unknown
  // terminal type) or another console already holds it.
  bool Start();
  // Gives the terminal back as it was; safe to call more than once.
  void Stop();

  // Draws the screen if it changed since the last time, and rings the bell
  // for each new bell. Reads call it themselves before they look for keys.
  void Present();

  bool KeyPressed() override;
  Key ReadKey() override;
  bool MousePresent() override { return mousePresent_; }
  MouseState ReadMouse() override;
  void PlaceMouse(int pixelX, int pixelY) override { mouse_.Place(pixelX, pixelY); }

  // Ctrl-Break checking: whether Ctrl-C (and Ctrl-\, Ctrl-Z) act as signals.
  bool GetCtrlBreak() const;
  void SetCtrlBreak(bool on);

  // Called by the signal and exit hooks of the terminal unit.
  void Restore();
  void NoteResize() { resized_ = 1; }
  // An end signal: true when it is left to the next read (SIGTERM or SIGHUP
  // while a session-end hook is set, the first time), false when it is to
  // end the program at once. Safe in a signal handler.
  bool DeferEnd(int signal);

 private:
  bool TooSmall() const;
  void Draw();
  void HandleResize();
  // Reads what the terminal has sent, waiting up to `timeoutMs` (-1: until
  // something comes); feeds the decoder and collects the events.
  void Pump(int timeoutMs);
  void TakeEvents();
  void FlushEscapeIfDue();
  // A deferred end signal, or the end of the input while a session-end
  // hook is set, ends the session: terminal, hook, process.
  void EndSessionIfDue();
  [[noreturn]] void EndSession();
  void CloseWakePipe();

  Screen& screen_;
  Clock& clock_;
  TerminalOptions options_;
  KeyDecoder decoder_;
  VirtualMouse mouse_;
  std::deque<Key> keys_;
  ColourDepth depth_ = ColourDepth::kNone;
  bool started_ = false;
  bool mousePresent_ = false;
  bool inputClosed_ = false;
  int readsAfterClose_ = 0;
  bool drawn_ = false;
  std::uint64_t drawnVersion_ = 0;
  int bellsRung_ = 0;
  std::uint64_t pendingSince_ = 0;
  bool pendingNoted_ = false;
  volatile std::sig_atomic_t resized_ = 0;
  volatile std::sig_atomic_t endSignal_ = 0;  // a deferred end signal
  // A deferred end signal writes a byte here, so that a read waiting on the
  // terminal wakes up even when the signal came just before it began.
  int wakePipe_[2] = {-1, -1};
};

}  // namespace platform
