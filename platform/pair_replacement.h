#pragma once
// Replacing two files that belong together (a grid file and its
// definitions file) so that an interruption never leaves one new and the
// other old for good. Both temporary files are written and made durable
// first; then a small pair file beside them names both (the pair is
// complete from here on), the files are renamed over their targets, and
// the pair file is removed. A process killed between the renames leaves
// its pair file: the next load or save of the pair finishes the renames.
//
//   error = CommitPair(*grid, *definitions);  // 0: both replaced
//   if (FinishInterruptedPair(fs, "GRID.RTL") > 0) ...  // say so
#include <string>
#include <string_view>

#include "platform/file_replacement.h"
#include "platform/files.h"

namespace platform {

// The pair file of `first` written by this process ("GRID.RTL.4711.PR$").
std::string PairFileNameFor(std::string_view first);

// Commits both replacements (of one file system) as a pair; `first` names the pair file. On an
// error before the pair file is complete nothing is replaced and both
// temporary files are removed. Returns the first error (0 = both replaced).
int CommitPair(FileReplacement& first, FileReplacement& second);

// Finishes the pairs of `first` that processes no longer running left
// half renamed: each complete temporary file is renamed over its target.
// A pair file that is not complete is removed, the files stay as they are.
// Returns the number of pairs finished.
int FinishInterruptedPair(FileSystem& fs, std::string_view first);

}  // namespace platform
