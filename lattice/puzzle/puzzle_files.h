#pragma once
// A grid file and the definitions file beside it, read whole before a
// caller changes anything: a puzzle read in part would later be saved over
// the whole one.
#include <optional>
#include <string>
#include <string_view>

#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle.h"
#include "platform/files.h"

namespace puzzle {

struct PuzzleFiles {
  Grid grid;                                   // as stored, scrambled or not
  std::optional<DefinitionsFile> definitions;  // none when there is no such file
  // 0, or the DOS error of `failedFile`: doserr::kReadFault when it opened
  // but could not be read to its end.
  int error = 0;
  std::string failedFile;
  bool gridOpened = false;  // false with an error: the grid file did not open
};

// Reads `gridName` and, with `withDefinitions`, the definitions file of the
// same name. A definitions file that is missing means no definitions; one
// that is there but does not open or read is an error.
PuzzleFiles ReadPuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                            bool withDefinitions = true);

}  // namespace puzzle
