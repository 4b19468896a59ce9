#pragma once
// Files that belong together (a grid file, its definitions file, its
// print) replaced as one set, so that neither an interruption nor a failed
// rename leaves some of them new and the others old.
//
// Every writer and reader of a set holds its lock (a lock file beside the
// set's first file) while it renames or reads: two writers never splice
// their files, and a reader never sees a set half renamed. A writer's
// temporary files are complete before its pair file ("G.RTL.4711.PR$") is
// written; the pair file names, one line each, "TEMPORARY|TARGET|BACKUP"
// (BACKUP empty for a target that did not exist) and ends with "END". From
// then on the set goes forward: the old targets get a second name (the
// backup), the temporary files are renamed over them, the backups and the
// pair file are removed. A rename that fails turns the pair file into a
// rollback file ("G.RTL.4711.RB$") and puts the backups back.
//
// Whoever takes the lock next finishes what a killed process left: under
// the lock, a pair or rollback file found belongs to a process that died.
// Such a file is data from disk and is trusted only as far as it names the
// set's own files and their temporary and backup names in its directory;
// any other is left alone and reported.
//
//   FileSet set(fs, {"G.RTL", "G.RTD"});
//   if (set.Report().finished > 0) ...  // say so
//   error = set.Commit({grid.get(), definitions.get()});  // 0: all replaced
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/files.h"

namespace platform {

// What the files of earlier, interrupted writes of a set came to.
struct FileSetReport {
  int finished = 0;    // writes completed
  int rolledBack = 0;  // writes undone: the old files are back
  // Pair files of the set's pattern that are not one of its writes (they
  // name other files, or are damaged), with their directory: left alone.
  std::vector<std::string> refused;
};

class FileSet {
 public:
  // Locks the set of `members` (names in one directory; the first names
  // the set) and settles what interrupted writes left. Without the lock
  // (LockError) nothing is settled and nothing can be committed.
  FileSet(FileSystem& fs, std::vector<std::string> members);
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  int LockError() const { return lockError_; }
  const FileSetReport& Report() const { return report_; }

  // Replaces the targets of `files` (each a member of the set, written
  // completely and not yet committed) together. Returns 0 when all were
  // replaced; otherwise the first error, and none was replaced (or, when
  // even undoing failed, the pair or rollback file stays for the next
  // lock to settle).
  int Commit(const std::vector<FileReplacement*>& files);

  // For tests of interruptions: the number of changes Commit makes to the
  // disk before it stops as if killed (0: no stop). For the tests of the
  // programs, the environment variable LATTICE_TEST_KILL_AFTER_STEP sets it
  // and the process is then really killed (SIGKILL); with
  // LATTICE_TEST_PAUSE_AFTER_STEP the process stops itself there (SIGSTOP)
  // until a SIGCONT, holding the lock. Either only ends or holds up the
  // process that was given it.
  int stopAfterStep = 0;

 private:
  struct Move;  // one line of a pair file
  bool Step();    // counts a change; false when Commit stops there
  // Renames the temporary files over their targets, then removes the
  // backups and the pair file; rolls back when a rename fails.
  int GoForward(const std::string& pairFile, const std::vector<Move>& moves);
  // Puts the backups back and removes the temporary files, then the
  // rollback file (the pair file is renamed to it first).
  int RollBack(const std::string& pairFile, const std::vector<Move>& moves);
  void SettleInterrupted();

  FileSystem& fs_;
  std::vector<std::string> members_;
  std::string directory_;
  std::unique_ptr<FileLock> lock_;
  int lockError_ = 0;
  FileSetReport report_;
  int steps_ = 0;
  bool killAtStop_ = false;
  int pauseAfterStep_ = 0;
  bool stopped_ = false;
};

}  // namespace platform
