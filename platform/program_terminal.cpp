/*
 * Chooses the key source once: the console if both standard streams are terminals and it starts,
 * otherwise a stream on standard input. Finish undoes this at most once.
 */
#include "platform/program_terminal.h"

#include <unistd.h>

#include <cstdio>

#include "platform/screen_text.h"
#include "platform/stream_keyboard.h"

namespace platform {

ProgramTerminal::ProgramTerminal(Screen& screen, Clock& clock) : screen_(screen) {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    terminal_ = std::make_unique<TerminalConsole>(screen, clock);
    if (terminal_->Start()) {
      keyboard_ = terminal_.get();
      savedCtrlBreak_ = terminal_->GetCtrlBreak();
      terminal_->SetCtrlBreak(false);
    } else {
      terminal_.reset();
    }
  }
  if (keyboard_ == nullptr) {
    stream_ = std::make_unique<StreamKeyboard>(STDIN_FILENO);
    keyboard_ = stream_.get();
  }
}

// Does nothing after an explicit Finish, so the screen is not printed twice.
ProgramTerminal::~ProgramTerminal() { Finish(false); }

void ProgramTerminal::Finish(bool showScreen) {
  if (finished_) return;
  finished_ = true;
  if (terminal_) {
    // The final screen is drawn before Stop gives the terminal back.
    terminal_->Present();
    terminal_->SetCtrlBreak(savedCtrlBreak_);
    terminal_->Stop();
  }
  if (!terminal_ || showScreen) std::fputs(ScreenAsUtf8(screen_).c_str(), stdout);
}

}  // namespace platform
