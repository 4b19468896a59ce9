// Word file lines through the entry reader.
#include "common/wordfile/entry_reader.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::MemoryFileSystem fs;
  fs.AddFile("LEXICONA.DAT", fuzz::Bytes(data, size));
  int error = 0;
  auto reader = wordfile::EntryReader::Open(fs, "LEXICONA.DAT", &error);
  // A file that cannot be opened leaves nothing to read, so the run ends here.
  if (!reader) return 0;
  wordfile::EntryLine line;
  std::size_t total = 0;
  while (reader->Read(line)) total += line.Key().size() + line.Definition().size();
  reader->Close();
  // Using the sum in the result gives the reads a purpose, so they are not dropped as dead code.
  return total == SIZE_MAX;
}
