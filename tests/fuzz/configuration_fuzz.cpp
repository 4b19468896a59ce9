// The configuration file: read as at start-up, the option string applied,
// written out and read back.
#include "lattice/config/config_file.h"
#include "lattice/config/file_lines.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bench b;
  b.fs.AddFile("LATTICE.CFG", fuzz::Bytes(data, size));
  config::Settings settings;
  std::string directory;
  std::uint16_t errorFlag = 0;
  if (config::ReadConfiguration(b.h.console, b.fs, settings, directory, "LATTICE", "", errorFlag) != 0)
    return 0;
  config::ApplyOptionString(settings);
  config::Settings again;
  config::Reports reports;
  config::ParseConfiguration(config::ConfigurationFileLines(settings), again, reports);
  return 0;
}
