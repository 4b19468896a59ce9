#pragma once
// Delivery of the pages of a page printer definition: the print job's byte
// stream is collected, drawn as pages and written as PDF or SVG.
#include <string>
#include <string_view>
#include <vector>

#include "lattice/output/output_channel.h"
#include "lattice/output/page_renderer.h"
#include "platform/printer_ports.h"

namespace output {

// Collects a print job's byte stream in memory.
class StreamCapture {
 public:
  explicit StreamCapture(console::Console& c) : channel(c, &ports_, 1) { channel.OpenPrinter(); }
  OutputChannel channel;
  const std::string& Bytes() const { return ports_.Received(1); }

 private:
  platform::MemoryPrinterPorts ports_;
};

// Draws `stream` and sends the pages to `out`: to a port always as PDF; to
// a file as PDF, or as SVG with the first page in the file and page k in
// NAME-k.SVG beside it. An SVG print replaces the whole page set of its
// name: every page is written before the first replaces its file, page 1
// first, and the pages beyond the last of an earlier, longer print are
// removed; `out` is closed then. False when the pages could not be made or
// written (no file of the set is replaced when a page cannot be written).
bool DeliverPages(console::Console& c, platform::FileSystem& fs, PageFormat format,
                  std::string_view stream, OutputChannel& out, std::string_view fileName);

// The name of page k (from 2) of an SVG print to `fileName`.
std::string SvgPageName(std::string_view fileName, int page);
// The pages from 2 on of SVG prints to `fileName` that are on the disk.
std::vector<std::string> SvgPagesOnDisk(platform::FileSystem& fs, std::string_view fileName);

}  // namespace output
