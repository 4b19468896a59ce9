// Abbreviation files of a word set, loaded and then used on the input.
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  const std::string bytes = fuzz::Bytes(data, size);
  b.fs.AddFile("D/LATTICE_.DAT", bytes);
  b.FillLetters("D/LATTICE");
  b.UseWordSet("D/");
  b.store.current = 1;
  b.store.LoadAbbreviations();
  std::string text = bytes.substr(0, 255);
  b.store.ExpandAbbreviations(text);
  b.store.CheckAbbreviations(bytes.substr(0, 255));
  return 0;
}
