#include "lattice/fill/batch_fill.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/clock.h"
#include "platform/memory_file_system.h"

namespace fill {
namespace {

// Files that open but cannot be read to their end are bad input, named in
// one line, and no grid is written: a grid read in part would be filled
// and written as if it were the whole one.
TEST(BatchFill, FilesThatFailOnReadingAreBadInput) {
  for (const char* failing : {"LIST.EBR", "GRID.RTL"}) {
    platform::MemoryFileSystem files;
    files.AddFile("LIST.EBR", "10x10\r\nN\r\n\r\nABCD\r\n\r\n");
    files.AddFile("GRID.RTL", "    \r\n");
    files.SetReadFault(failing);
    platform::VirtualClock clock;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchFill({"--words", "LIST.EBR", "--grid", "GRID.RTL", "--output", "OUT.RTL",
                            "--seed", "1"},
                           files, clock, out, err),
              kBatchBadInput)
        << failing;
    EXPECT_EQ(err.str().find("lattice-fill: " + std::string(failing)), 0u) << err.str();
    EXPECT_FALSE(files.Exists("OUT.RTL")) << failing;
  }
}

}  // namespace
}  // namespace fill
