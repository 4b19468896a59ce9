#include "platform/printer_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// How long a device may keep a byte waiting before the port times out.
constexpr int kTimeOutMilliseconds = 5000;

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
  for (int i = 0; i < kPrinterPortCount; ++i)
    if (const char* value = std::getenv(variables[i])) paths[i] = value;
  return DevicePrinterPorts(std::move(paths));
}

DevicePrinterPorts::DevicePrinterPorts(DevicePrinterPorts&& other) noexcept
    : paths_(std::move(other.paths_)), fds_(other.fds_) {
  other.fds_.fill(-1);
}

DevicePrinterPorts::~DevicePrinterPorts() {
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

bool DevicePrinterPorts::Send(int port, unsigned char byte) {
  if (!ValidPort(port)) return false;
  const std::string& path = paths_[port - 1];
  int& fd = fds_[port - 1];
  if (path.empty()) return false;
  if (fd < 0) {
    // Non-blocking, so that neither a FIFO without a reader nor a device
    // that is not ready can stop the program.
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                0644);
    if (fd < 0) return false;
  }
  for (int waits = 0;;) {
    const ssize_t written = ::write(fd, &byte, 1);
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
