// Letter conversion tables: loaded, then every conversion over the input.
#include "lattice/config/letter_table.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  const std::string bytes = fuzz::Bytes(data, size);
  b.fs.AddFile("L.LCT", bytes);
  config::LetterTable table;
  std::uint16_t errorFlag = 0;
  // The result is not looked at: the conversions below run on whatever table the load leaves.
  config::LoadLetterTable(b.h.console, b.fs, "", "L", table, true, errorFlag);
  std::string all;
  // Collects the upper-case result of each of the 256 byte values, so the conversions also meet
  // bytes that the input itself may not contain.
  for (int ch = 0; ch < 256; ++ch) all += static_cast<char>(table.UpperCase(static_cast<unsigned char>(ch)));
  for (bool expansions : {false, true}) {
    table.ToAscii(bytes, expansions);
    table.ToAllowed(bytes, expansions);
    table.ToAscii(all, expansions);
    table.UpperCase(bytes);
    table.LowerCase(bytes);
  }
  return 0;
}
