// .puz and .ipuz files: read in both formats; a puzzle read is adopted and
// written again in both.
#include "lattice/interchange/exchange_files.h"
#include "lattice/interchange/ipuz_format.h"
#include "lattice/interchange/puz_format.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const config::LetterTable letters = config::CapitalLetterTable();
  for (interchange::Format format : {interchange::Format::kPuz, interchange::Format::kIpuz}) {
    // Made anew for each format, so that nothing a failed or earlier read left behind reaches the
    // next one.
    interchange::ImportedPuzzle p;
    interchange::Simplifications notes;
    std::string fault;
    const bool read = format == interchange::Format::kPuz
                          ? interchange::ReadPuz(bytes, letters, p, notes, fault)
                          : interchange::ReadIpuz(bytes, letters, p, notes, fault);
    // A refusal by one reader does not end the run, because the other may still accept the same
    // bytes.
    if (!read) continue;
    puzzle::Puzzle s(letters);
    interchange::AdoptPuzzle(p, s);
    // Both writers run whichever format was read, so crossing from one format to the other is
    // exercised too.
    for (interchange::Format out : {interchange::Format::kPuz, interchange::Format::kIpuz}) {
      std::string written;
      interchange::ExchangeFileBytes(out, s, p.info, written, notes, fault);
    }
  }
  return 0;
}
