/*
 * Runs the reading and writing of a puzzle's file set against an in-memory file system. A table of
 * single changes to a good pair of files checks which error and file name come back. The other
 * tests start from a save stopped halfway, or from a file name foreign to the set, and count the
 * files left to show that no temporary ones remain.
 */
#include "lattice/puzzle/puzzle_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/memory_file_system.h"

namespace puzzle {
namespace {

TEST(ReadPuzzleFiles, ReadsBothFilesOrSaysWhichFailedAndWhy) {
  using platform::doserr::kAccessDenied;
  using platform::doserr::kFileNotFound;
  using platform::doserr::kReadFault;
  // `change` damages the good pair before the read; the fields after `withDefinitions` are the
  // expected results. `definitions` can be true beside an error, because a read fault is noticed
  // after the value is stored.
  struct Case {
    const char* what;
    std::function<void(platform::MemoryFileSystem&)> change;
    bool withDefinitions;
    int error;
    const char* failedFile;
    bool gridOpened;
    bool definitions;
  } cases[] = {
      {"both there", [](auto&) {}, true, 0, "", true, true},
      {"no definitions file", [](auto& f) { f.Remove("P.RTD"); }, true, 0, "", true, false},
      {"no grid file", [](auto& f) { f.Remove("P.RTL"); }, true, kFileNotFound, "P.RTL", false,
       false},
      {"grid read fault", [](auto& f) { f.SetReadFault("P.RTL"); }, true, kReadFault, "P.RTL",
       true, false},
      {"definitions read fault", [](auto& f) { f.SetReadFault("P.RTD"); }, true, kReadFault,
       "P.RTD", true, true},
      {"definitions a directory",
       [](auto& f) {
         // The file goes first so that the name belongs to a directory alone. The open then fails
         // with access denied, which must not pass for a missing file.
         f.Remove("P.RTD");
         f.AddDirectory("P.RTD");
       },
       true, kAccessDenied, "P.RTD", true, false},
      {"definitions not wanted", [](auto& f) { f.SetReadFault("P.RTD"); }, false, 0, "", true,
       false},
  };
  for (const Case& c : cases) {
    platform::MemoryFileSystem files;
    // The C in column 2 of the second line shows that reading goes past the first line and keeps
    // leading blanks.
    files.AddFile("P.RTL", "AB\r\n C\r\n");
    files.AddFile("P.RTD", "-\r\nAB=Zwei\r\n|\r\n");
    c.change(files);
    const PuzzleFiles read = ReadPuzzleFiles(files, "P.RTL", c.withDefinitions);
    EXPECT_EQ(read.error, c.error) << c.what;
    EXPECT_EQ(read.failedFile, c.failedFile) << c.what;
    EXPECT_EQ(read.gridOpened, c.gridOpened) << c.what;
    EXPECT_EQ(read.definitions.has_value(), c.definitions) << c.what;
    if (c.error == 0) {
      EXPECT_EQ(read.grid.At(2, 2), 'C') << c.what;
      if (c.definitions) {
        EXPECT_EQ(read.definitions->across.size(), 1u) << c.what;
      }
    }
  }
}

// A save killed between its renames: the definitions renamed, the grid
// still under its temporary name.
void AddHalfRenamedSave(platform::MemoryFileSystem& files) {
  // The old grid has nothing at (2, 2), so a C read there can only come from the temporary file.
  files.AddFile("P.RTL", "XY\r\n");
  files.AddFile("P.RTD", "-\r\nAB=Zwei\r\n|\r\n");
  files.AddFile("P.RTL.4194400.$$$", "AB\r\n C\r\n");
  // The pair file names the temporary file and the name it is to receive.
  files.AddFile("P.RTL.4194400.PR$", "P.RTL.4194400.$$$|P.RTL|\r\nEND\r\n");
}

TEST(ReadPuzzleFiles, FinishesAHalfRenamedSetBeforeItReads) {
  for (const bool withDefinitions : {true, false}) {
    platform::MemoryFileSystem files;
    AddHalfRenamedSave(files);
    const PuzzleFiles read = ReadPuzzleFiles(files, "P.RTL", withDefinitions);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.grid.At(2, 2), 'C');
    EXPECT_EQ(read.settled.finished, 1);
    // The grid and the definitions remain; the temporary file and the pair file are gone.
    EXPECT_EQ(files.List("P.*").size(), 2u);
  }
}

TEST(WritePuzzleFiles, WritesTheSetAfterFinishingAHalfRenamedOne) {
  platform::MemoryFileSystem files;
  AddHalfRenamedSave(files);
  const WrittenPuzzleFiles written =
      WritePuzzleContents(files, "P.RTL", {{"P.RTL", "new grid"}, {"P.PDF", "new print"}});
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.settled.finished, 1);
  EXPECT_EQ(files.Content("P.RTL"), "new grid");
  EXPECT_EQ(files.Content("P.PDF"), "new print");
  // The third file is P.RTD, which this write did not replace.
  EXPECT_EQ(files.List("P.*").size(), 3u);
}

TEST(WritePuzzleFiles, RefusesAFileOutsideTheSet) {
  platform::MemoryFileSystem files;
  const WrittenPuzzleFiles written =
      WritePuzzleContents(files, "P.RTL", {{"P.RTL", "new grid"}, {"Q.RTD", "other"}});
  EXPECT_NE(written.error, 0);
  // The file system began empty, so zero files means that the permitted P.RTL was not written
  // either.
  EXPECT_EQ(files.List("*.*").size(), 0u);
}

}  // namespace
}  // namespace puzzle
