#include "platform/printer_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// How long a device may keep a byte waiting before the port times out.
constexpr int kTimeOutMilliseconds = 5000;
// How long a command may take to finish its job once it has all bytes.
constexpr int kJobEndMilliseconds = 10000;
constexpr int kJobEndPollMilliseconds = 20;

bool IsCommand(const std::string& path) { return !path.empty() && path[0] == '|'; }

// Starts `/bin/sh -c command` reading from a socket; the writing end, or -1.
// A socket, unlike a pipe, reports a command that has gone away as an
// error instead of a signal.
int StartCommand(const std::string& command, int* pid) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t child = -1;
  const int failed = ::posix_spawn(&child, "/bin/sh", &actions, nullptr,
                                   const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (failed != 0) {
    ::close(ends[0]);
    return -1;
  }
  ::shutdown(ends[0], SHUT_RD);
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  *pid = child;
  return ends[0];
}

// The command's exit status 0 within the time allowed.
bool CommandSucceeded(int pid) {
  for (int waited = 0; waited <= kJobEndMilliseconds; waited += kJobEndPollMilliseconds) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    ::poll(nullptr, 0, kJobEndPollMilliseconds);
  }
  return false;
}

bool ValidPort(int port) { return port >= 1 && port <= kPrinterPortCount; }

}  // namespace

bool MemoryPrinterPorts::Send(int port, unsigned char byte) {
  if (!ValidPort(port)) return false;
  std::string& received = received_[port - 1];
  if (received.size() >= limit_[port - 1]) return false;
  received += static_cast<char>(byte);
  return true;
}

DevicePrinterPorts::DevicePrinterPorts(std::array<std::string, kPrinterPortCount> paths)
    : paths_(std::move(paths)) {}

DevicePrinterPorts DevicePrinterPorts::FromEnvironment() {
  std::array<std::string, kPrinterPortCount> paths;
  const char* variables[kPrinterPortCount] = {"LATTICE_LPT1", "LATTICE_LPT2", "LATTICE_COM1",
                                              "LATTICE_COM2"};
  const char* files[kPrinterPortCount] = {"LPT1.PRN", "LPT2.PRN", "COM1.PRN", "COM2.PRN"};
  for (int i = 0; i < kPrinterPortCount; ++i) {
    const char* value = std::getenv(variables[i]);
    paths[i] = value != nullptr ? value : files[i];
  }
  return DevicePrinterPorts(std::move(paths));
}

DevicePrinterPorts::DevicePrinterPorts(DevicePrinterPorts&& other) noexcept
    : paths_(std::move(other.paths_)), fds_(other.fds_), pids_(other.pids_) {
  other.fds_.fill(-1);
  other.pids_.fill(-1);
}

DevicePrinterPorts::~DevicePrinterPorts() {
  for (int port = 1; port <= kPrinterPortCount; ++port) EndJob(port);
}

bool DevicePrinterPorts::Open(int port) {
  const std::string& path = paths_[port - 1];
  int& fd = fds_[port - 1];
  if (IsCommand(path)) {
    fd = StartCommand(path.substr(1), &pids_[port - 1]);
  } else {
    // Non-blocking, so that neither a FIFO without a reader nor a device
    // that is not ready can stop the program.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                0644);
  }
  return fd >= 0;
}

bool DevicePrinterPorts::EndJob(int port) {
  if (!ValidPort(port)) return false;
  int& fd = fds_[port - 1];
  int& pid = pids_[port - 1];
  bool ok = true;
  if (fd >= 0) ok = ::close(fd) == 0;
  fd = -1;
  if (pid > 0) ok = CommandSucceeded(pid) && ok;
  pid = -1;
  return ok;
}

bool DevicePrinterPorts::Send(int port, unsigned char byte) {
  if (!ValidPort(port)) return false;
  const std::string& path = paths_[port - 1];
  int& fd = fds_[port - 1];
  if (path.empty()) return false;
  if (fd < 0 && !Open(port)) return false;
  for (int waits = 0;;) {
    const ssize_t written = IsCommand(path) ? ::send(fd, &byte, 1, MSG_NOSIGNAL)
                                            : ::write(fd, &byte, 1);
    if (written == 1) return true;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waits++ < 3) {
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, kTimeOutMilliseconds) == 1 && (ready.revents & POLLOUT)) continue;
    }
    return false;
  }
}

}  // namespace platform
