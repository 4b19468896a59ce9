#define NCURSES_WIDECHAR 1
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

#include "platform/cp437.h"

namespace platform {

namespace {

// The console that holds the terminal, for the signal and exit hooks: the
// one piece of process-wide state, since a signal handler has no other way
// to reach it.
TerminalConsole* activeConsole = nullptr;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kEndSignalCount = sizeof kEndSignals / sizeof kEndSignals[0];
constexpr std::size_t kFatalSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
struct sigaction savedEndActions[kEndSignalCount];
struct sigaction savedFatalActions[kFatalSignalCount];
struct sigaction savedWinch;
bool hooksInstalled = false;

// What a fatal signal needs to give the terminal back, prepared while the
// program runs: a fault may strike anywhere, also inside curses or malloc,
// so its handler only writes these bytes and sets this mode, both allowed
// in a signal handler. It runs on a stack of its own, so that a stack
// overflow can still be handled.
struct FatalRestore {
  char bytes[512];
  std::size_t length = 0;
  termios mode;
  bool modeSaved = false;
  bool armed = false;
};
FatalRestore fatalRestore;
alignas(16) char fatalStack[64 * 1024];
stack_t savedStack;

// Press, release and every motion, reported in SGR form.
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";
constexpr int kReadsAfterInputClosed = 100;

void OnEndSignal(int signal) {
  if (activeConsole != nullptr && activeConsole->DeferEnd(signal)) return;
  if (activeConsole != nullptr) activeConsole->Restore();
  // Raised again with the default action, the signal ends the process the
  // way it would have (once this handler returns).
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void OnFatalSignal(int signal) {
  if (fatalRestore.armed) {
    const char* bytes = fatalRestore.bytes;
    std::size_t length = fatalRestore.length;
    while (length > 0) {
      const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      bytes += written;
      length -= static_cast<std::size_t>(written);
    }
    if (fatalRestore.modeSaved) ::tcsetattr(STDIN_FILENO, TCSANOW, &fatalRestore.mode);
  }
  // Installed to run once: the signal raised again (or the fault met
  // again on return) ends the process with the default action.
  ::raise(signal);
}

// Adds a terminfo capability to the bytes a fatal signal writes.
void AddFatalRestoreBytes(const char* bytes) {
  if (bytes == nullptr || bytes == reinterpret_cast<char*>(-1)) return;
  const std::size_t length = std::strlen(bytes);
  if (fatalRestore.length + length > sizeof fatalRestore.bytes) return;
  std::memcpy(fatalRestore.bytes + fatalRestore.length, bytes, length);
  fatalRestore.length += length;
}

const char* Capability(const char* name) { return tigetstr(const_cast<char*>(name)); }

void OnResize(int) {
  if (activeConsole != nullptr) activeConsole->NoteResize();
}

void AtExit() {
  if (activeConsole != nullptr) activeConsole->Restore();
}

void InstallHooks() {
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(AtExit);
    atExitRegistered = true;
  }
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  // Not reset on delivery: a second end signal, after one that was left
  // to the next read, still restores the terminal.
  action.sa_handler = OnEndSignal;
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndSignalCount; ++i)
    ::sigaction(kEndSignals[i], &action, &savedEndActions[i]);
  stack_t stack;
  stack.ss_sp = fatalStack;
  stack.ss_size = sizeof fatalStack;
  stack.ss_flags = 0;
  ::sigaltstack(&stack, &savedStack);
  action.sa_handler = OnFatalSignal;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (std::size_t i = 0; i < kFatalSignalCount; ++i)
    ::sigaction(kFatalSignals[i], &action, &savedFatalActions[i]);
  // Installed before curses starts, so curses leaves SIGWINCH to us.
  action.sa_handler = OnResize;
  action.sa_flags = 0;
  ::sigaction(SIGWINCH, &action, &savedWinch);
  hooksInstalled = true;
}

void RemoveHooks() {
  if (!hooksInstalled) return;
  fatalRestore.armed = false;
  for (std::size_t i = 0; i < kEndSignalCount; ++i)
    ::sigaction(kEndSignals[i], &savedEndActions[i], nullptr);
  for (std::size_t i = 0; i < kFatalSignalCount; ++i)
    ::sigaction(kFatalSignals[i], &savedFatalActions[i], nullptr);
  ::sigaltstack(&savedStack, nullptr);
  ::sigaction(SIGWINCH, &savedWinch, nullptr);
  hooksInstalled = false;
}

void WriteAll(const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Curses draws UTF-8 only under a UTF-8 locale; take the user's if it is
// one, else the C library's own UTF-8 locale.
void ChooseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool TerminalReportsMouse() {
  const char* kmous = tigetstr(const_cast<char*>("kmous"));
  return kmous != nullptr && kmous != reinterpret_cast<char*>(-1);
}

}  // namespace

TerminalConsole::TerminalConsole(Screen& screen, Clock& clock, TerminalOptions options)
    : screen_(screen), clock_(clock), options_(options) {}

TerminalConsole::~TerminalConsole() { Stop(); }

bool TerminalConsole::Start() {
  if (started_ || activeConsole != nullptr) return false;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return false;
  ChooseUtf8Locale();
  if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe_[0] = wakePipe_[1] = -1;
  activeConsole = this;
  fatalRestore.modeSaved = ::tcgetattr(STDIN_FILENO, &fatalRestore.mode) == 0;
  InstallHooks();
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    RemoveHooks();
    activeConsole = nullptr;
    CloseWakePipe();
    return false;
  }
  started_ = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // escape sequences are decoded here
  // No flow control and no signal keys: Ctrl-S, Ctrl-Q and Ctrl-C are keys.
  termios mode;
  if (::tcgetattr(STDIN_FILENO, &mode) == 0) {
    mode.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR);
    mode.c_lflag &= ~(ISIG | ICANON | ECHO | IEXTEN);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    def_prog_mode();
  }
  if (has_colors()) start_color();
  depth_ = DepthFor(has_colors(), COLORS, COLOR_PAIRS);
  for (int pair = 1; pair < PairCount(depth_); ++pair) {
    short foreground, background;
    PairColours(pair, depth_, &foreground, &background);
    init_pair(static_cast<short>(pair), foreground, background);
  }
  curs_set(1);
  mousePresent_ = options_.mouse && TerminalReportsMouse();
  if (mousePresent_) WriteAll(kMouseOn);
  // What endwin would send: mouse reports off, attributes and cursor back,
  // the normal screen (as kept in the terminal's description).
  fatalRestore.length = 0;
  if (mousePresent_) AddFatalRestoreBytes(kMouseOff);
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) AddFatalRestoreBytes(Capability(name));
  fatalRestore.armed = true;
  drawn_ = false;
  bellsRung_ = screen_.BellCount();
  return true;
}

void TerminalConsole::Restore() {
  if (!started_) return;
  started_ = false;
  fatalRestore.armed = false;
  if (mousePresent_) WriteAll(kMouseOff);
  endwin();
}

void TerminalConsole::Stop() {
  if (activeConsole != this) return;
  Restore();
  if (SCREEN* current = set_term(nullptr)) delscreen(current);
  RemoveHooks();
  activeConsole = nullptr;
  CloseWakePipe();
}

void TerminalConsole::CloseWakePipe() {
  for (int& end : wakePipe_) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

bool TerminalConsole::DeferEnd(int signal) {
  if ((signal != SIGTERM && signal != SIGHUP) || !SessionEndHookSet() || endSignal_ != 0)
    return false;
  endSignal_ = signal;
  if (wakePipe_[1] >= 0) {
    const int savedErrno = errno;
    const char wake = 0;
    if (::write(wakePipe_[1], &wake, 1) < 0) {
      // Full already: the read wakes up all the same.
    }
    errno = savedErrno;
  }
  return true;
}

void TerminalConsole::EndSessionIfDue() {
  if (endSignal_ != 0 || (inputClosed_ && SessionEndHookSet())) EndSession();
}

void TerminalConsole::EndSession() {
  // The terminal first: it may be gone, and nothing is drawn from here on.
  Restore();
  const std::string lost = RunSessionEndHook();
  const int signal = endSignal_;
  Stop();
  ExitIfWorkNotKept(lost);
  if (signal != 0) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
  std::exit(signal != 0 ? 128 + signal : EXIT_FAILURE);
}

bool TerminalConsole::TooSmall() const { return LINES < kScreenRows || COLS < kScreenColumns; }

void TerminalConsole::HandleResize() {
  if (!resized_) return;
  resized_ = 0;
  winsize size;
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);
  drawn_ = false;
}

void TerminalConsole::Draw() {
  erase();
  if (TooSmall()) {
    mvaddstr(0, 0, "Please enlarge the terminal to 80 x 25");
    refresh();
    return;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen_.At(column, row);
      const CellStyle style = StyleFor(cell.attr, depth_);
      attr_t attributes = A_NORMAL;
      if (style.bold) attributes |= A_BOLD;
      if (style.blink) attributes |= A_BLINK;
      if (style.reverse) attributes |= A_REVERSE;
      const wchar_t text[2] = {static_cast<wchar_t>(ToUnicode(cell.ch)), L'\0'};
      cchar_t shown;
      setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
      mvadd_wch(row - 1, column - 1, &shown);
    }
  }
  move(screen_.CursorRow() - 1, screen_.CursorColumn() - 1);
  refresh();
}

void TerminalConsole::Present() {
  if (!started_) return;
  HandleResize();
  if (!drawn_ || drawnVersion_ != screen_.Version()) {
    Draw();
    drawn_ = true;
    drawnVersion_ = screen_.Version();
  }
  for (; bellsRung_ < screen_.BellCount(); ++bellsRung_) beep();
}

void TerminalConsole::TakeEvents() {
  while (std::optional<InputEvent> event = decoder_.Next()) {
    switch (event->kind) {
      case InputEvent::Kind::kKey:
        keys_.push_back(event->key);
        break;
      case InputEvent::Kind::kBeep:
        beep();
        break;
      case InputEvent::Kind::kMouse:
        if (mousePresent_) mouse_.Apply(event->mouse);
        break;
    }
  }
  // Keys typed while the screen cannot be shown would act unseen.
  if (TooSmall()) keys_.clear();
}

void TerminalConsole::FlushEscapeIfDue() {
  if (!decoder_.Pending()) {
    pendingNoted_ = false;
    return;
  }
  const std::uint64_t now = clock_.NowMilliseconds();
  if (!pendingNoted_) {
    pendingNoted_ = true;
    pendingSince_ = now;
  }
  if (now - pendingSince_ >= static_cast<std::uint64_t>(options_.escapeDelayMs)) {
    decoder_.Flush();
    pendingNoted_ = false;
  }
}

void TerminalConsole::Pump(int timeoutMs) {
  if (inputClosed_) return;
  pollfd inputs[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
  const int ready = ::poll(inputs, wakePipe_[0] >= 0 ? 2 : 1, timeoutMs);
  if (ready > 0 && inputs[0].revents != 0) {
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputClosed_ = true;  // the terminal has gone
    }
  }
  FlushEscapeIfDue();
  TakeEvents();
}

bool TerminalConsole::KeyPressed() {
  if (!started_) return false;
  EndSessionIfDue();
  Present();
  Pump(0);
  EndSessionIfDue();
  return !keys_.empty();
}

Key TerminalConsole::ReadKey() {
  constexpr unsigned char kEsc = 27;
  // Keys that came before the end are not acted on.
  if (started_) EndSessionIfDue();
  while (started_ && keys_.empty()) {
    Present();
    if (inputClosed_) {
      // Nobody can answer any more: Esc lets the program find its way out;
      // if it keeps asking, the run ends with the terminal restored.
      if (++readsAfterClose_ > kReadsAfterInputClosed) {
        Stop();
        std::exit(EXIT_FAILURE);
      }
      return Key{kEsc, false};
    }
    // While an ESC may be the start of a sequence, wait in short steps on
    // the clock; otherwise until the terminal sends something.
    Pump(decoder_.Pending() ? 0 : -1);
    EndSessionIfDue();
    if (decoder_.Pending() && keys_.empty()) clock_.Delay(5);
  }
  if (keys_.empty()) return Key{kEsc, false};
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

MouseState TerminalConsole::ReadMouse() {
  if (started_) Pump(0);
  return mouse_.State();
}

bool TerminalConsole::GetCtrlBreak() const {
  termios mode;
  return ::tcgetattr(STDIN_FILENO, &mode) == 0 && (mode.c_lflag & ISIG) != 0;
}

void TerminalConsole::SetCtrlBreak(bool on) {
  termios mode;
  if (::tcgetattr(STDIN_FILENO, &mode) != 0) return;
  if (on) {
    mode.c_lflag |= ISIG;
  } else {
    mode.c_lflag &= ~ISIG;
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  if (started_) def_prog_mode();
}

}  // namespace platform
