#pragma once
// The puzzle that a session ended with unsaved: when the program is ended
// from outside while the editor holds changes (a hangup, a termination
// signal, the input gone), the puzzle goes to a recovery pair in the work
// directory, a grid file and its definitions file written as Ctrl-S writes
// them; the next start of the editor offers it.
//
// Each editor process takes a pair of its own, RECOVER1.RTL/.RTD and up
// (the first number free), so that editors ended together keep every
// puzzle. A pair RECOVER.RTL/.RTD of earlier versions is offered as well.
#include <string>

#include "lattice/editor/editor_context.h"

namespace editor {

inline constexpr const char* kUnnumberedRecoveryGridName = "RECOVER.RTL";

// The grid file of recovery pair `number`: "RECOVER1.RTL" for 1.
std::string RecoveryGridName(int number);

struct RecoveryWrite {
  int error = 0;         // 0, or the DOS error that kept the puzzle from disk
  std::string gridName;  // the pair's grid file, or the one that failed; empty: nothing to keep
};

// Writes the puzzle to the first free recovery pair when it holds unsaved
// changes: the grid and the definitions of the words in it, the two files
// replaced together. A number whose name holds something else (a
// directory, a device, another editor's pair) is passed over. A locked
// puzzle is not written (it came from its files, which stay). Draws and
// asks nothing.
RecoveryWrite WriteRecoveryPair(const Editor& e);

// At the start of the editor, the recovery pairs one after the other
// (the unnumbered one first, then by number): message 239 asks whether to
// load each. Yes loads it as an unsaved puzzle without a file name and
// ends the questions (the rest wait for the next start); no drops it. A
// pair that cannot be read is said (messages 250, 251) and renamed aside
// to UNREAD1.RTL/.RTD and up, where Ctrl-L can try it, so that it is not
// offered again. True when a puzzle was loaded.
bool OfferRecoveryPairs(Editor& e);

// While it lives, an end of the session writes the editor's puzzle to a
// recovery pair (through the keyboard's session-end hook); a puzzle that
// could not be written is reported as the hook's lost work, a line naming
// the file and the error.
class RecoveryOnSessionEnd {
 public:
  explicit RecoveryOnSessionEnd(Editor& e);
  ~RecoveryOnSessionEnd();
  RecoveryOnSessionEnd(const RecoveryOnSessionEnd&) = delete;
  RecoveryOnSessionEnd& operator=(const RecoveryOnSessionEnd&) = delete;

 private:
  Editor& editor_;
};

// While it lives (around a fill that works in the working grid), a
// recovery writes the grid as it was when the run began, plus everything
// else unsaved, never the run's search state.
class RecoveryFromRunStart {
 public:
  explicit RecoveryFromRunStart(EditorState& s);
  ~RecoveryFromRunStart();
  // The run's grid is the user's from here on (taken without a question):
  // a recovery writes it.
  void Accept();
  RecoveryFromRunStart(const RecoveryFromRunStart&) = delete;
  RecoveryFromRunStart& operator=(const RecoveryFromRunStart&) = delete;

 private:
  EditorState& puzzle_;
};

}  // namespace editor
