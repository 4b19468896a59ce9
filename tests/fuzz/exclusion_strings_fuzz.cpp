// Exclusion string files (.EXP), loaded as options menu F does, then used.
#include "lattice/config/exclusion_strings.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  const std::string bytes = fuzz::Bytes(data, size);
  b.fs.AddFile("X.EXP", bytes);
  b.h.keyboard.PushText("x\r\r");  // the file, then no other after a failure
  bool changed = false;
  config::ExclusionStrings strings;
  config::LoadExclusionStrings(b.h.console, b.fs, strings, changed);
  strings.Hides(bytes);
  return 0;
}
