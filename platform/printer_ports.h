#pragma once
// The printer ports a print job goes to: 1 LPT1, 2 LPT2, 3 COM1, 4 COM2.
// A port takes one byte at a time and either accepts it or reports a
// time-out, as the BIOS printer and serial services did.
#include <array>
#include <cstddef>
#include <string>

namespace platform {

inline constexpr int kPrinterPortCount = 4;

class PrinterPorts {
 public:
  virtual ~PrinterPorts() = default;
  // Sends one byte to port 1..4; false on a time-out (no such port, or the
  // port does not take the byte).
  virtual bool Send(int port, unsigned char byte) = 0;
  // Ends a print job on the port; false when its device reports a failure.
  virtual bool EndJob(int /*port*/) { return true; }
};

// Ports in memory, for tests: what each port received; a port can be set
// to time out once it holds a number of bytes (0: at once).
class MemoryPrinterPorts : public PrinterPorts {
 public:
  bool Send(int port, unsigned char byte) override;
  const std::string& Received(int port) const { return received_.at(port - 1); }
  void TimeOutAfter(int port, std::size_t bytes) { limit_.at(port - 1) = bytes; }

 private:
  std::array<std::string, kPrinterPortCount> received_;
  std::array<std::size_t, kPrinterPortCount> limit_ = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
};

// The host's ports. Port n writes to the file or device named for it
// (appended to, opened when first used), or, for a name "|command", into
// the standard input of that shell command, started for each job (so
// "|lp" hands every job to the print spooler). A port without a name times
// out at once. A device that does not take a byte within a few seconds
// times out, so a missing printer never holds the program.
class DevicePrinterPorts : public PrinterPorts {
 public:
  explicit DevicePrinterPorts(std::array<std::string, kPrinterPortCount> paths = {});
  // Names from LATTICE_LPT1, LATTICE_LPT2, LATTICE_COM1 and LATTICE_COM2;
  // a variable not set gives the file LPT1.PRN, LPT2.PRN, COM1.PRN or
  // COM2.PRN in the working directory, one set empty no device.
  static DevicePrinterPorts FromEnvironment();
  ~DevicePrinterPorts() override;
  DevicePrinterPorts(DevicePrinterPorts&& other) noexcept;
  DevicePrinterPorts& operator=(DevicePrinterPorts&&) = delete;

  bool Send(int port, unsigned char byte) override;
  // Closes the port; a command's job fails when it does not end with
  // status 0 within a few seconds.
  bool EndJob(int port) override;

 private:
  bool Open(int port);

  std::array<std::string, kPrinterPortCount> paths_;
  std::array<int, kPrinterPortCount> fds_ = {-1, -1, -1, -1};
  std::array<int, kPrinterPortCount> pids_ = {-1, -1, -1, -1};  // running commands
};

}  // namespace platform
