#pragma once
// The sorter from start to end: banner, file name, reading, sorting,
// writing the copy file and putting it in place of the word file.
#include <cstdint>
#include <string>
#include <vector>

#include "lexsort/terminal.h"
#include "platform/files.h"

namespace lexsort {

struct Invocation {
  platform::FileSystem& files;
  Terminal& terminal;
  std::vector<std::string> arguments;  // code page 437
  std::uint32_t freeMemory = 0;        // bytes, as shown
};

// Returns the exit status: 0 on every end the program chooses itself, the
// DOS error code after a failed disk operation it cannot go on from.
int RunLexsort(Invocation& invocation);

}  // namespace lexsort
