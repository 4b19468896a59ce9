#pragma once
// Opening, copying and replacing lexedit's word files under the directory
// prefix, with the reports the operations show when a file fails them.
// A word file is never changed in place: its new version is written to the
// copy file, which then takes the word file's name in one atomic step.
#include <memory>
#include <string>
#include <string_view>

#include "common/wordfile/entry_reader.h"
#include "common/wordfile/rewrite.h"
#include "lexedit/lexedit_state.h"

namespace lexedit {

// What a file problem shows, as a bit set.
namespace report {
constexpr int kEndLine = 1;         // end the current screen line first
constexpr int kNameAndMessage = 2;  // the file name followed by the message
constexpr int kBeepAndWait = 4;     // a beep and a key wait
constexpr int kAll = 7;
}  // namespace report

// Message numbers about files.
namespace filemsg {
constexpr int kCannotOpen = 48;
constexpr int kCreated = 49;
constexpr int kCannotCreate = 50;
constexpr int kRenameFailed = 93;
constexpr int kCopyingRest = 99;
constexpr int kChangedMeanwhile = 118;
constexpr int kLockedWaiting = 142;
constexpr int kStillLocked = 143;
}  // namespace filemsg

// prefix + LEXICON + letter + ".DAT"; '@' names the abbreviation file.
std::string LetterFileName(const LexeditState& state, char letter);

void ReportFile(LexeditState& state, std::string_view name, int message, int flags);

// Opens a word file (its full name) for reading; nullptr after the report.
std::unique_ptr<wordfile::EntryReader> OpenWordFile(LexeditState& state, std::string_view name,
                                                    int flags);
// The same, first creating the file empty when it does not exist (reported
// with message 49 under kNameAndMessage).
std::unique_ptr<wordfile::EntryReader> OpenOrCreateWordFile(LexeditState& state,
                                                            std::string_view name, int flags);

// Creates the copy file of a word file; nullptr after the report (message 50).
// `compact` writes entries with key elision (letter files); the abbreviation
// file is copied line for line.
std::unique_ptr<wordfile::WordFileRewrite> CreateCopyFile(LexeditState& state,
                                                          std::string_view wordFileName,
                                                          int flags, bool compact = true);

// Shows message 99 and copies every remaining line, empty ones included.
void CopyRest(LexeditState& state, wordfile::EntryReader& reader, wordfile::EntryWriter& writer);

// How long a replacement waits for another program's lock on the word file
// before it gives up, and how often it looks meanwhile.
constexpr int kLockWaitMilliseconds = 30000;
constexpr int kLockPollMilliseconds = 250;

// How often an operation that needs no answers from the user does its
// change again after losing the replacement to another program.
constexpr int kRewriteAttempts = 20;

enum class Replacement {
  kDone,    // the word file holds the new version
  kFailed,  // reported; the word file stays as it was (also when another
            // program's lock outlasted the wait: message 143)
  kLost,    // another program replaced the word file since it was read:
            // reported (message 118), the copy deleted; the caller does its
            // change again on the new version
};

// Closes the word file read and puts the copy file in its place, unless
// another program replaced the word file since the reader opened it. A read
// error on the word file (name and message 48) or a write error on the copy
// file (its name and message 50) keep the word file as it was and delete the
// copy file; a failed rename shows message 93 and leaves the copy file
// beside the unchanged word file. While another program holds the word file
// locked, message 142 stands after its name and the replacement is tried
// again every kLockPollMilliseconds; Esc (or the abort letter), or a lock
// that stays kLockWaitMilliseconds, ends the wait with message 143, the copy
// file deleted and the word file unchanged.
Replacement ReplaceWordFile(LexeditState& state, wordfile::EntryReader& reader,
                            wordfile::WordFileRewrite& rewrite);

// Closes the word file read and deletes the copy file: nothing changes.
void DiscardCopyFile(wordfile::EntryReader& reader, wordfile::WordFileRewrite& rewrite);

}  // namespace lexedit
