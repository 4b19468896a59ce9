// The message file: loading, then every message shown and fetched.
#include "common/console/messages.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  b.fs.AddFile("LATTICE.HLP", fuzz::Bytes(data, size));
  console::Console& c = b.h.console;
  if (console::LoadMessageFile(c, b.fs, "LATTICE.HLP", "") == 2) return 0;
  // Goes one number past each end of the range, so that numbers outside it are asked for as well.
  for (int n = c.figures.firstMessage - 1; n <= c.figures.lastMessage + 1; ++n) {
    // Set again for each number, so each starts from the same parameter text.
    c.messageText = "\x01\x02\x03 parameter";
    console::ShowMessage(c, n);
    console::FetchMessage(c, n);
  }
  return 0;
}
