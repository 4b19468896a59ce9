/*
 * Replaces several files as one unit while holding a lock. Commit records the planned renames in a
 * synced pair file, and GoForward then links the old targets to backup names, renames the
 * temporaries over them and removes backups and record. If the process dies in between, the next
 * FileSet on the same first member finds the record in its constructor and finishes or undoes the
 * work. GoForward and RollBack judge progress by which names exist on disk, so they can be run
 * again from the point of interruption.
 */
#include "platform/file_set.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/dos_name.h"

namespace platform {
namespace {

// PR$ marks a record to be finished and RB$ one to be undone. Both have three characters, which
// WithKind relies on: it cuts as many characters as it puts back.
constexpr std::string_view kPairKind = "PR$";
constexpr std::string_view kRollbackKind = "RB$";
constexpr std::string_view kTemporaryKind = "$$$";
constexpr std::string_view kBackupKind = "BK$";
constexpr std::string_view kEndLine = "END\r\n";
constexpr std::string_view kLockExtension = ".LK$";
// A pair file of three members is well under 1 KB.
constexpr std::size_t kPairFileLimit = 4096;
// Stops the environment asks for; "LATTICE_TEST_KILL_AFTER_STEP=3".
constexpr const char* kKillVariable = "LATTICE_TEST_KILL_AFTER_STEP";
constexpr const char* kPauseVariable = "LATTICE_TEST_PAUSE_AFTER_STEP";

// An unset variable, a negative number and text that is no number all give 0, which means no stop.
int StepFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? 0 : std::max(0, std::atoi(value));
}

// The separator stays on, so a bare name can be appended directly: "W\A.DAT" gives "W\" and
// "C:A.DAT" gives "C:".
std::string DirectoryOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\:");
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

std::string WithoutDirectory(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\:");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// A process number, maybe with an attempt: "4711", "4711-2".
bool IsTag(std::string_view tag) {
  const std::size_t dash = tag.find('-');
  const auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 10 &&
           std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string_view::npos) return digits(tag);
  return digits(tag.substr(0, dash)) && digits(tag.substr(dash + 1));
}

// The tag of "MEMBER.TAG.KIND"; nothing when `name` is not of that form.
std::optional<std::string_view> TagOf(std::string_view name, std::string_view member,
                                      std::string_view kind) {
  // The 3 stands for two dots and at least one tag character; this test comes first because the
  // others index into the name. "LEXICONA.DAT.4711.PR$" has 21 characters, so the tag is 21 - 12 -
  // 3 - 2 = 4 long.
  if (name.size() < member.size() + kind.size() + 3 ||
      !SameDosName(name.substr(0, member.size()), member) || name[member.size()] != '.' ||
      !SameDosName(name.substr(name.size() - kind.size()), kind) ||
      name[name.size() - kind.size() - 1] != '.')
    return std::nullopt;
  const std::string_view tag =
      name.substr(member.size() + 1, name.size() - member.size() - kind.size() - 2);
  if (!IsTag(tag)) return std::nullopt;
  return tag;
}

std::string WithKind(std::string_view name, std::string_view kind) {
  return std::string(name.substr(0, name.size() - kind.size())) + std::string(kind);
}

}  // namespace

// One file's part in the set. Its progress is not stored: while the temporary exists the target
// has not been replaced, and while the backup exists the old content can be brought back.
struct FileSet::Move {
  std::string temporary;  // each with the set's directory
  std::string target;
  std::string backup;  // empty: the target did not exist
};

namespace {

// A complete record is carried out, a cut one is deleted, and a foreign one is reported and left
// on the disk.
enum class PairText { kComplete, kCutShort, kForeign };

// Reads a pair file's lines into moves between the set's own names (each
// target a member without directory, its temporary and backup names made
// from it; the backup's tag is the pair file's own). A text without its
// "END" line whose lines are all of that kind was cut short by a kill
// while it was written.
PairText ParsePairText(std::string_view bytes, const std::vector<std::string>& members,
                       std::string_view tag, const std::string& directory,
                       std::vector<std::string>& temporaries, std::vector<std::string>& targets,
                       std::vector<std::string>& backups) {
  bool ended = false;
  if (bytes.size() >= kEndLine.size() && bytes.substr(bytes.size() - kEndLine.size()) == kEndLine) {
    bytes.remove_suffix(kEndLine.size());
    ended = true;
  }
  std::size_t end = 0;
  for (; (end = bytes.find("\r\n")) != std::string_view::npos; bytes.remove_prefix(end + 2)) {
    std::string_view line = bytes.substr(0, end);
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return PairText::kForeign;
    const std::string_view temporary = line.substr(0, bar);
    line.remove_prefix(bar + 1);
    const std::size_t secondBar = line.find('|');
    // With no second bar, substr takes the rest of the line as target and the backup counts as
    // empty. Commit writes both bars, with nothing after the second for a target that did not
    // exist.
    const std::string_view target = line.substr(0, secondBar);
    const std::string_view backup =
        secondBar == std::string_view::npos ? std::string_view() : line.substr(secondBar + 1);
    const bool member = std::any_of(members.begin(), members.end(), [&](const std::string& m) {
      return SameDosName(WithoutDirectory(m), target);
    });
    const bool twice = std::any_of(targets.begin(), targets.end(), [&](const std::string& t) {
      return SameDosName(t, directory + std::string(target));
    });
    // The temporary may carry another tag than the record, since its FileReplacement counted its
    // own attempts. A backup name of the wrong form yields no tag, which also differs from `tag`
    // and so is refused.
    if (!member || twice || !TagOf(temporary, target, kTemporaryKind) ||
        (!backup.empty() && TagOf(backup, target, kBackupKind) != tag))
      return PairText::kForeign;
    temporaries.push_back(directory + std::string(temporary));
    targets.push_back(directory + std::string(target));
    backups.push_back(backup.empty() ? std::string() : directory + std::string(backup));
  }
  // With the end line present, leftover bytes or an empty list cannot come from Commit.
  if (ended) return bytes.empty() && !targets.empty() ? PairText::kComplete : PairText::kForeign;
  // The rest of a line the kill cut: still no other directory in it.
  return bytes.find_first_of("/\\:") == std::string_view::npos ? PairText::kCutShort
                                                                : PairText::kForeign;
}

}  // namespace

// `members` must not be empty: the first one supplies the directory and the names of lock and
// record, so sets exclude each other only if they share it. directory_ is computed from members_,
// which therefore has to be declared before it.
FileSet::FileSet(FileSystem& fs, std::vector<std::string> members)
    : fs_(fs), members_(std::move(members)), directory_(DirectoryOf(members_.front())) {
  lock_ = fs_.Lock(members_.front() + std::string(kLockExtension), &lockError_);
  if (!lock_) return;
  SettleInterrupted();
  // Read after settling, so stops set in the environment count for commits and not for recovery.
  stopAfterStep = StepFromEnvironment(kKillVariable);
  killAtStop_ = stopAfterStep > 0;
  pauseAfterStep_ = StepFromEnvironment(kPauseVariable);
}

// Called after a change on disk; false tells the caller to return at once and leave the disk as a
// kill would. With stopAfterStep 3, two calls return true and the third stops, by SIGKILL if the
// environment asked for it. Later calls then stay false.
bool FileSet::Step() {
  if (stopped_) return false;
  ++steps_;
  if (steps_ == pauseAfterStep_) std::raise(SIGSTOP);
  if (stopAfterStep <= 0 || steps_ < stopAfterStep) return true;
  if (killAtStop_) std::raise(SIGKILL);
  stopped_ = true;
  return false;
}

void FileSet::SettleInterrupted() {
  const std::string first = WithoutDirectory(members_.front());
  // PR$ comes first: if finishing fails and its rollback fails too, the record may now be an RB$
  // file, which the second listing picks up for another try.
  for (const std::string_view kind : {kPairKind, kRollbackKind}) {
    for (const DirEntry& entry :
         fs_.List(members_.front() + ".*." + std::string(kind))) {
      const std::string name = directory_ + entry.name;
      const std::optional<std::string_view> tag = TagOf(entry.name, first, kind);
      std::string bytes;
      bool cut = false;
      std::vector<std::string> temporaries, targets, backups;
      PairText text = PairText::kForeign;
      // The tests on the entry stand before the read, so a pipe or device is not opened.
      if (tag && !entry.directory && !fs_.ExistsAsNonFile(name) &&
          ReadWholeFile(fs_, name, bytes, kPairFileLimit, &cut) == 0 && !cut)
        text = ParsePairText(bytes, members_, *tag, directory_, temporaries, targets, backups);
      if (text == PairText::kForeign) {
        report_.refused.push_back(name);
        continue;
      }
      if (text == PairText::kCutShort) {  // nothing renamed yet
        fs_.Remove(name);
        continue;
      }
      std::vector<Move> moves;
      for (std::size_t i = 0; i < targets.size(); ++i)
        moves.push_back(Move{temporaries[i], targets[i], backups[i]});
      // GoForward rolls back by itself when a link or rename fails, so RollBack is called here
      // just for records already marked RB$.
      const bool forward = kind == kPairKind && GoForward(name, moves) == 0;
      if (!forward && kind == kRollbackKind) RollBack(name, moves);
      ++(forward ? report_.finished : report_.rolledBack);
    }
  }
}

int FileSet::GoForward(const std::string& pairFile, const std::vector<Move>& moves) {
  // A second name for each old target not yet replaced, to go back to.
  for (const Move& m : moves) {
    // A missing temporary means the target already holds the new content; linking it now would
    // save that as the old file.
    if (m.backup.empty() || fs_.Exists(m.backup) || !fs_.Exists(m.temporary) ||
        !fs_.Exists(m.target))
      continue;
    if (const int error = fs_.Link(m.target, m.backup); error != 0) {
      RollBack(pairFile, moves);
      return error;
    }
    // No rollback here: the record stays for the next lock to settle.
    if (!Step()) return doserr::kWriteFault;
  }
  // Starts once the links are made, so a rename that fails can be undone for the targets replaced
  // before it.
  for (const Move& m : moves) {
    if (!fs_.Exists(m.temporary)) continue;  // renamed already
    if (const int error = fs_.Rename(m.temporary, m.target); error != 0) {
      RollBack(pairFile, moves);
      return error;
    }
    if (!Step()) return doserr::kWriteFault;
  }
  // Backups go after the last rename, because without them the old content cannot return. A rerun
  // at this stage finds no temporaries and passes through the loops above without changes.
  for (const Move& m : moves) {
    if (m.backup.empty() || !fs_.Exists(m.backup)) continue;
    fs_.Remove(m.backup);
    if (!Step()) return doserr::kWriteFault;
  }
  // The record goes last, since it is what leads a later run to the remaining names.
  fs_.Remove(pairFile);
  Step();
  return 0;
}

int FileSet::RollBack(const std::string& pairFile, const std::vector<Move>& moves) {
  std::string record = pairFile;
  if (TagOf(WithoutDirectory(pairFile), WithoutDirectory(members_.front()), kPairKind)) {
    // From here on the next lock undoes the set instead of finishing it.
    const std::string rollback = WithKind(pairFile, kRollbackKind);
    // `record` follows the name the file really has, so the removal at the end finds it even if
    // this rename failed.
    if (fs_.Rename(pairFile, rollback) == 0) record = rollback;
    if (!Step()) return doserr::kWriteFault;
  }
  int failure = 0;
  for (const Move& m : moves) {
    if (!m.backup.empty() && fs_.Exists(m.backup)) {
      // A target never replaced is the old file still: only the backup goes.
      int error = fs_.Exists(m.temporary) ? 0 : fs_.Rename(m.backup, m.target);
      // The backup is still there when the target was never replaced; after a rename back it is
      // normally gone.
      if (error == 0 && fs_.Exists(m.backup)) error = fs_.Remove(m.backup);
      if (failure == 0) failure = error;
      if (!Step()) return doserr::kWriteFault;
    } else if (m.backup.empty() && !fs_.Exists(m.temporary) && fs_.Exists(m.target)) {
      fs_.Remove(m.target);  // new with this set
      if (!Step()) return doserr::kWriteFault;
    }
    // Removed after the backup is dealt with: its presence is what told the code above that the
    // target is still the old file.
    if (fs_.Exists(m.temporary)) {
      fs_.Remove(m.temporary);
      if (!Step()) return doserr::kWriteFault;
    }
  }
  // After a failure the record stays, so the next lock tries the rollback again.
  if (failure == 0) {
    fs_.Remove(record);
    Step();
  }
  return failure;
}

int FileSet::Commit(const std::vector<FileReplacement*>& files) {
  const auto discardAll = [&files](int error) {
    for (FileReplacement* f : files) f->Discard();
    return error;
  };
  if (!lock_) return discardAll(lockError_ != 0 ? lockError_ : doserr::kAccessDenied);
  steps_ = 0;
  int error = 0;
  for (FileReplacement* f : files) {
    const bool member = std::any_of(members_.begin(), members_.end(),
                                    [f](const std::string& m) { return SameDosName(m, f->Name()); });
    // A name outside the set would make recovery refuse the whole record as foreign.
    if (error == 0 && !member) error = doserr::kAccessDenied;
    // Close also syncs, so the new contents are durable before a record refers to them. It runs
    // for the remaining files even after an error.
    if (const int closeError = f->Close(); error == 0) error = closeError;
  }
  if (error != 0) return discardAll(error);

  std::string pairName;
  std::unique_ptr<OutputFile> pair;
  for (int attempt = 0; !pair && attempt < 100; ++attempt) {
    pairName = TemporaryNameFor(members_.front() + "." + std::string(kPairKind), attempt);
    pair = fs_.CreateNew(pairName, &error);
    if (!pair && error != doserr::kFileExists) break;
  }
  if (!pair) return discardAll(error != 0 ? error : doserr::kAccessDenied);
  // TagOf returns a view into a temporary string, so the tag is copied within the same statement.
  const std::string tag(
      *TagOf(WithoutDirectory(pairName), WithoutDirectory(members_.front()), kPairKind));
  std::vector<Move> moves;
  std::string text;
  for (FileReplacement* f : files) {
    Move m{f->TemporaryName(), f->Name(), {}};
    // "GRID.RTL" with tag 4711 gets "GRID.RTL.4711.BK$". For a target that does not exist the
    // field stays empty, which tells RollBack to delete the new file instead of restoring one.
    if (fs_.Exists(m.target)) m.backup = m.target + "." + tag + "." + std::string(kBackupKind);
    text += WithoutDirectory(m.temporary) + "|" + WithoutDirectory(m.target) + "|" +
            WithoutDirectory(m.backup) + "\r\n";
    moves.push_back(std::move(m));
  }
  error = pair->Write(text + std::string(kEndLine));
  // The record must be durable before the first link or rename; otherwise a crash could leave half
  // a set with nothing to settle it from.
  if (error == 0) error = pair->Sync();
  const int closeError = pair->Close();
  if (error == 0) error = closeError;
  if (error != 0) {
    fs_.Remove(pairName);
    return discardAll(error);
  }
  // From here the record decides about the temporaries. Without this, the replacements'
  // destructors could delete files that recovery still needs.
  for (FileReplacement* f : files) f->Abandon();
  // Step 1 is the finished record: a stop here leaves the targets untouched, and the next lock
  // carries the set out.
  if (!Step()) return doserr::kWriteFault;
  return GoForward(pairName, moves);
}

}  // namespace platform
