#include "lattice/puzzle/puzzle_files.h"

#include <memory>

#include "lattice/puzzle/file_names.h"

namespace puzzle {

PuzzleFiles ReadPuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                            bool withDefinitions) {
  PuzzleFiles result;
  const auto fail = [&result](std::string_view name, int error) {
    result.error = error;
    result.failedFile = std::string(name);
    return result;
  };
  int error = 0;
  std::unique_ptr<platform::InputFile> grid = files.OpenRead(gridName, &error);
  if (!grid) return fail(gridName, error != 0 ? error : platform::doserr::kFileNotFound);
  result.gridOpened = true;
  const bool gridRead = ReadGridFile(*grid, result.grid);
  if (grid->Close() != 0 || !gridRead) return fail(gridName, platform::doserr::kReadFault);
  if (!withDefinitions) return result;

  const std::string definitionsName = SetExtension(gridName, 'D');
  std::unique_ptr<platform::InputFile> definitions = files.OpenRead(definitionsName, &error);
  if (!definitions) {
    if (error == platform::doserr::kFileNotFound) return result;
    return fail(definitionsName, error != 0 ? error : platform::doserr::kAccessDenied);
  }
  result.definitions = ReadDefinitionsFile(*definitions);
  if (definitions->Close() != 0 || result.definitions->readFailed)
    return fail(definitionsName, platform::doserr::kReadFault);
  return result;
}

}  // namespace puzzle
