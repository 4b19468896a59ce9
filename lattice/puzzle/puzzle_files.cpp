/*
 * Reads and writes a grid, its definitions and its print as one unit through platform::FileSet.
 * ReadPuzzleFiles, SettlePuzzleFiles and WritePuzzleFiles each build the set first, so leftovers
 * of an interrupted save are dealt with before other work and reported. WritePuzzleContents
 * prepares new files and hands them to WritePuzzleFiles for the commit. Failures travel as DOS
 * error numbers together with a file name.
 */
#include "lattice/puzzle/puzzle_files.h"

#include <memory>

#include "lattice/puzzle/file_names.h"

namespace puzzle {

std::vector<std::string> PuzzleFileSet(std::string_view gridName) {
  return {std::string(gridName), SetExtension(gridName, 'D'), SetExtension(gridName, 'P')};
}

PuzzleFiles ReadPuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                            bool withDefinitions) {
  PuzzleFiles result;
  // Without the lock (a folder that cannot be written) no one can write
  // the set either: it is read as it lies.
  const platform::FileSet set(files, PuzzleFileSet(gridName));
  result.settled = set.Report();
  // Returns a copy of the result as filled so far, so the caller still sees `settled` and
  // `gridOpened` beside the error.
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
  // Close comes first in the condition so that it also runs when the read failed.
  if (grid->Close() != 0 || !gridRead) return fail(gridName, platform::doserr::kReadFault);
  if (!withDefinitions) return result;

  const std::string definitionsName = SetExtension(gridName, 'D');
  std::unique_ptr<platform::InputFile> definitions = files.OpenRead(definitionsName, &error);
  if (!definitions) {
    if (error == platform::doserr::kFileNotFound) return result;
    return fail(definitionsName, error != 0 ? error : platform::doserr::kAccessDenied);
  }
  // Stored before the check below, so `definitions` holds a value even after a read fault; callers
  // must look at `error` first.
  result.definitions = ReadDefinitionsFile(*definitions);
  if (definitions->Close() != 0 || result.definitions->readFailed)
    return fail(definitionsName, platform::doserr::kReadFault);
  return result;
}

platform::FileSetReport SettlePuzzleFiles(platform::FileSystem& files, std::string_view gridName) {
  return platform::FileSet(files, PuzzleFileSet(gridName)).Report();
}

std::vector<std::pair<std::string, std::string>> SettledNotes(
    std::string_view gridName, const platform::FileSetReport& settled) {
  std::vector<std::pair<std::string, std::string>> notes;
  if (settled.finished > 0)
    notes.emplace_back(gridName, "an interrupted save of the grid and definitions was completed");
  if (settled.rolledBack > 0)
    notes.emplace_back(gridName, "an interrupted save of the grid and definitions was undone");
  for (const std::string& pairFile : settled.refused)
    notes.emplace_back(pairFile, "not a pair file of this puzzle, left as it is");
  return notes;
}

WrittenPuzzleFiles WritePuzzleFiles(platform::FileSystem& files, std::string_view gridName,
                                    const std::vector<platform::FileReplacement*>& written) {
  WrittenPuzzleFiles result;
  platform::FileSet set(files, PuzzleFileSet(gridName));
  result.settled = set.Report();
  result.error = set.Commit(written);
  // Commit gives one error for the whole set, so the grid's name stands for it whichever file was
  // the cause.
  if (result.error != 0) result.failedFile = std::string(gridName);
  return result;
}

WrittenPuzzleFiles WritePuzzleContents(
    platform::FileSystem& files, std::string_view gridName,
    const std::vector<std::pair<std::string, std::string>>& contents) {
  // Owns the replacements until this function returns, which keeps the bare pointers passed to
  // WritePuzzleFiles valid during that call.
  std::vector<std::unique_ptr<platform::FileReplacement>> out;
  for (const auto& [name, bytes] : contents) {
    int error = 0;
    out.push_back(platform::FileReplacement::Begin(files, name, &error));
    if (out.back()) {
      out.back()->Write(bytes);
      error = out.back()->Close();
    }
    // A null replacement is a failure even when `error` is still 0, and is then reported as access
    // denied. This return comes before any commit, so no file of the set has been replaced.
    if (!out.back() || error != 0) {
      WrittenPuzzleFiles failed;
      failed.error = error != 0 ? error : platform::doserr::kAccessDenied;
      failed.failedFile = name;
      return failed;
    }
  }
  std::vector<platform::FileReplacement*> written;
  for (const auto& f : out) written.push_back(f.get());
  return WritePuzzleFiles(files, gridName, written);
}

}  // namespace puzzle
