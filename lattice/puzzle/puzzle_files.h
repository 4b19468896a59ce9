#pragma once
// A grid file and the definitions file beside it, read whole before a
// caller changes anything: a puzzle read in part would later be saved over
// the whole one. Grid, definitions and print are written as one set
// (platform::FileSet): every reader and writer of the name holds the set's
// lock and first settles what an interrupted write left.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle.h"
#include "platform/file_replacement.h"
#include "platform/file_set.h"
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
  platform::FileSetReport settled;  // earlier writes of the set finished or undone
};

// The files of the set of the grid file `gridName`: the grid file itself,
// the definitions file and the print of the same name.
std::vector<std::string> PuzzleFileSet(std::string_view gridName);

// Reads `gridName` and, with `withDefinitions`, the definitions file of the
// same name. A definitions file that is missing means no definitions; one
// that is there but does not open or read is an error.
PuzzleFiles ReadPuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                            bool withDefinitions = true);

// Finishes or undoes an interrupted write of the set of `gridName`, for a
// caller that says so before it goes on.
platform::FileSetReport SettlePuzzleFiles(platform::FileSystem& files, std::string_view gridName);

// What the command-line tools say about `settled`, one line each: the
// file (a grid file or a pair file) and what became of it.
std::vector<std::pair<std::string, std::string>> SettledNotes(
    std::string_view gridName, const platform::FileSetReport& settled);

struct WrittenPuzzleFiles {
  int error = 0;           // 0: every file replaced; otherwise none was
  std::string failedFile;  // with an error: the file at fault
  platform::FileSetReport settled;
};

// Replaces the files of the set of `gridName` that `files` were written
// for (complete, not committed) together.
WrittenPuzzleFiles WritePuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                                    const std::vector<platform::FileReplacement*>& written);
// The same from the files' names and contents.
WrittenPuzzleFiles WritePuzzleContents(
    platform::FileSystem& files, std::string_view gridName,
    const std::vector<std::pair<std::string, std::string>>& contents);

}  // namespace puzzle
