/*
 * Wraps the opening, copying and replacing of word files so that a failure is shown on the screen
 * and the caller only has to act on a null pointer or a Replacement. A change runs from
 * OpenWordFile and CreateCopyFile through the writer and CopyRest to ReplaceWordFile, or to
 * DiscardCopyFile when it is given up. The flags passed along decide how much ReportFile shows.
 */
#include "lexedit/word_files.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/wordfile/word_file_names.h"

namespace lexedit {

std::string LetterFileName(const LexeditState& state, char letter) {
  return wordfile::WordFileName(state.prefix, letter);
}

void ReportFile(LexeditState& state, std::string_view name, int message, int flags) {
  console::Console& c = state.console;
  if (flags & report::kEndLine) console::EndLine(c);
  if (flags & report::kNameAndMessage) {
    console::Write(c, name);
    console::ShowMessage(c, message);
  }
  if (flags & report::kBeepAndWait) console::PressKeyPause(c);
}

std::unique_ptr<wordfile::EntryReader> OpenWordFile(LexeditState& state, std::string_view name,
                                                    int flags) {
  int error = 0;
  std::unique_ptr<wordfile::EntryReader> reader =
      wordfile::EntryReader::Open(state.files, name, &error);
  // Flags 0 show nothing and leave the telling to the caller, as the letter check does to get the
  // message into its report.
  if (!reader) ReportFile(state, name, filemsg::kCannotOpen, flags);
  return reader;
}

std::unique_ptr<wordfile::EntryReader> OpenOrCreateWordFile(LexeditState& state,
                                                            std::string_view name, int flags) {
  if (!state.files.Exists(name)) {
    // Created only if still missing: another program may have made it meanwhile.
    int error = 0;
    std::unique_ptr<platform::OutputFile> created = state.files.CreateNew(name, &error);
    // A new file is no fault, so the beep and key wait are masked out. If the creation fails, the
    // open below finds the other program's file or reports the failure.
    if (created && created->Close() == 0) ReportFile(state, name, filemsg::kCreated,
                                                     flags & ~report::kBeepAndWait);
  }
  return OpenWordFile(state, name, flags);
}

std::unique_ptr<wordfile::WordFileRewrite> CreateCopyFile(LexeditState& state,
                                                          std::string_view wordFileName,
                                                          int flags, bool compact) {
  int error = 0;
  std::unique_ptr<wordfile::WordFileRewrite> rewrite =
      wordfile::WordFileRewrite::Begin(state.files, wordFileName, compact, &error);
  if (!rewrite)
    ReportFile(state, wordfile::CopyFileNameFor(wordFileName), filemsg::kCannotCreate, flags);
  return rewrite;
}

// Starts after the last line read, so a caller that wants to keep its current line must write it
// first. A read error ends the loop like the end of the file does; ReplaceWordFile tells the two
// apart.
void CopyRest(LexeditState& state, wordfile::EntryReader& reader, wordfile::EntryWriter& writer) {
  console::ShowMessage(state.console, filemsg::kCopyingRest);
  wordfile::EntryLine line;
  while (reader.Read(line)) writer.Write(line.text);
}

namespace {

// Replaces the word file, trying again while another program holds it
// locked, until the lock goes, the user gives up or the wait runs out.
int ReplaceOnceUnlocked(LexeditState& state, wordfile::WordFileRewrite& rewrite,
                        const platform::FileStamp& read) {
  int error = rewrite.Replace(read);
  if (error != platform::doserr::kLockViolation) return error;
  ReportFile(state, rewrite.WordFileName(), filemsg::kLockedWaiting,
             report::kEndLine | report::kNameAndMessage);
  // Allows 30000 / 250 = 120 further tries, looking for the abort key before each delay. When the
  // wait is given up, the error is still kLockViolation, by which ReplaceWordFile knows the
  // outcome.
  for (int waited = 0; error == platform::doserr::kLockViolation &&
                       waited < kLockWaitMilliseconds && !console::AbortKeyWaiting(state.console);
       waited += kLockPollMilliseconds) {
    state.console.clock.Delay(kLockPollMilliseconds);
    error = rewrite.Replace(read);
  }
  return error;
}

}  // namespace

Replacement ReplaceWordFile(LexeditState& state, wordfile::EntryReader& reader,
                            wordfile::WordFileRewrite& rewrite) {
  // Checked before anything is replaced: after a read error the copy lacks the remaining lines,
  // and putting it in place would lose them.
  const bool readFailed = reader.Failed();
  reader.Close();
  if (readFailed) {
    rewrite.Discard();
    ReportFile(state, rewrite.WordFileName(), filemsg::kCannotOpen, report::kAll);
    return Replacement::kFailed;
  }
  // The copy must be closed without error before the word file is touched, or an incomplete copy
  // could take its name.
  if (rewrite.Close() != 0) {
    rewrite.Discard();
    ReportFile(state, rewrite.CopyFileName(), filemsg::kCannotCreate, report::kAll);
    return Replacement::kFailed;
  }
  // The stamp comes from the reader even though it is closed by now; it ties the replacement to
  // the version that was read.
  const int error = ReplaceOnceUnlocked(state, rewrite, reader.Stamp());
  if (error == platform::doserr::kLockViolation) {
    rewrite.Discard();
    ReportFile(state, rewrite.WordFileName(), filemsg::kStillLocked, report::kAll);
    return Replacement::kFailed;
  }
  // Stands for a changed word file here, not for a lock, so there is no waiting and no key press:
  // the caller reads the new version and goes on.
  if (error == platform::doserr::kSharingViolation) {
    rewrite.Discard();
    ReportFile(state, rewrite.WordFileName(), filemsg::kChangedMeanwhile,
               report::kEndLine | report::kNameAndMessage);
    return Replacement::kLost;
  }
  if (error != 0) {
    console::Beep(state.console);
    console::ShowMessage(state.console, filemsg::kRenameFailed);
    return Replacement::kFailed;
  }
  return Replacement::kDone;
}

void DiscardCopyFile(wordfile::EntryReader& reader, wordfile::WordFileRewrite& rewrite) {
  reader.Close();
  rewrite.Discard();
}

}  // namespace lexedit
