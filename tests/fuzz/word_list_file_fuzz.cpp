// Word list files (.EBR): the automatic load, then the lines written back.
#include "lattice/words/word_list_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  b.fs.AddFile("W.EBR", fuzz::Bytes(data, size));
  b.settings.ipFile = "W";
  words::WordList list;
  words::LoadWordList(b.store, list, true);
  words::WordListFileLines(list, b.letters);
  return 0;
}
