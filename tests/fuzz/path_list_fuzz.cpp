// Path list files (.PTH), with one word set on the disk to be named.
#include "lattice/words/word_set_menu.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  b.AddWordSet("D/LATTICE", {{"_", "ugs.=umgangssprachlich\r\n"}, {"A", "AAL=Fisch\r\n"}});
  b.FillLetters("D/LATTICE");
  b.fs.AddFile("P.PTH", fuzz::Bytes(data, size));
  b.settings.databasePaths = "P";
  words::LoadPathList(b.store, false);
  return 0;
}
