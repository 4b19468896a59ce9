// Printer definition files.
#include "lattice/config/printer_definition.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  b.fs.AddFile("P.PRT", fuzz::Bytes(data, size));
  config::PrinterDefinition printer;
  std::uint16_t errorFlag = 0;
  config::LoadPrinterDefinition(b.h.console, b.fs, "", "P", printer, true, errorFlag);
  int sum = 0;
  // Walks the constants by number from kLineUnits to kPageLength, both included.
  for (int n = config::kLineUnits; n <= config::kPageLength; ++n)
    sum += printer.Constant(static_cast<config::PrinterConstant>(n));
  // Returning a value made from the sum keeps the reads from being dropped as dead code.
  return sum < 0;
}
