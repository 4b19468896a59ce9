#pragma once
// The output channel of the print and save commands: one destination at a
// time, a file or the configured printer port. A file is written as a
// replacement: the old file keeps its content until CloseOutput commits the
// new one, and a destination with a write error is never committed.
#include <memory>
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "lattice/config/settings.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/printer_ports.h"

namespace output {

// "LPT1", "LPT2", "COM1", "COM2" for ports 1..4, "???" otherwise.
using config::PortName;

// The number right-aligned in `width` characters.
std::string NumberText(int n, int width);
// The two-character label of column n: " A".." Z", "aA".."aZ", "bA"...
std::string ColumnLabel(int n);

class OutputChannel {
 public:
  // `ports` may be null: every port then times out. `port` is the
  // configured printer port (1..4).
  OutputChannel(console::Console& c, platform::PrinterPorts* ports, int port)
      : console_(c), ports_(ports), port_(port) {}
  ~OutputChannel() { DiscardOutput(); }
  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  // The destination: a file created under a temporary name (false, with
  // the error, when that fails), or the printer port.
  bool OpenFile(platform::FileSystem& fs, std::string_view name, int* error);
  void OpenPrinter();

  // Nothing is sent once outputOk is off. The first error beeps.
  void OutChar(unsigned char ch);
  void OutText(std::string_view text);
  void OutNewLine();  // CR, LF; lineCount + 1
  // The number right-aligned in `width` characters.
  void OutNumber(int n, int width);
  // Two characters: column 1..26 " A".." Z", 27.. "aA".."aZ", then "bA"...
  void OutColumnLabel(int n);

  // Hands every byte sent so far to the file now; returns outputOk.
  bool Flush();
  // Ends the output. A printer port ends its job; a file is committed only
  // when every write succeeded;
  // otherwise (or when committing fails) the old file stays and outputOk
  // is off. Returns outputOk.
  bool CloseOutput();
  // Ends two file outputs that belong together, this one the grid file and
  // `second` its definitions file, as one set (puzzle::WritePuzzleFiles):
  // both files are replaced or neither. Returns whether both were.
  bool CloseOutputPair(OutputChannel& second);
  // Ends a file output for a caller that replaces the file together with
  // others: the file, everything sent handed to it; null when a write
  // failed (the file is then dropped) or the destination is no file.
  std::unique_ptr<platform::FileReplacement> TakeFile();
  // Drops a file destination unwritten; the old file stays.
  void DiscardOutput();

  bool toFile = false;    // the destination is a file
  bool outputOk = true;   // no output error so far
  int lineCount = 0;      // printed lines since the last form feed

 private:
  void Fail();

  console::Console& console_;
  platform::PrinterPorts* ports_;
  int port_;
  std::unique_ptr<platform::FileReplacement> file_;
  std::string pending_;  // file bytes not yet written
};

}  // namespace output
