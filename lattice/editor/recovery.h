#pragma once
// The puzzle that a session ended with unsaved: when the program is ended
// from outside while the editor holds changes (a hangup, a termination
// signal, the input gone), the puzzle goes to the recovery pair in the work
// directory, a grid file and its definitions file written as Ctrl-S writes
// them; the next start of the editor offers to load it.
#include "lattice/editor/editor_context.h"

namespace editor {

inline constexpr const char* kRecoveryGridName = "RECOVER.RTL";
inline constexpr const char* kRecoveryDefinitionsName = "RECOVER.RTD";

// Writes the puzzle to the recovery pair when it holds unsaved changes:
// the grid and the definitions of the words in it, the two files replaced
// together. A locked puzzle is not written (it came from its files, which
// stay). Draws and asks nothing. Returns 0 or the first error.
int WriteRecoveryPair(const Editor& e);

// At the start of the editor, when a recovery pair is there: message 239
// asks whether to load it. Yes loads it as an unsaved puzzle without a
// file name, no drops it; either way the pair is removed. True when the
// puzzle was loaded.
bool OfferRecoveryPair(Editor& e);

// While it lives, an end of the session writes the editor's puzzle to the
// recovery pair (through the keyboard's session-end hook).
class RecoveryOnSessionEnd {
 public:
  explicit RecoveryOnSessionEnd(Editor& e);
  ~RecoveryOnSessionEnd();
  RecoveryOnSessionEnd(const RecoveryOnSessionEnd&) = delete;
  RecoveryOnSessionEnd& operator=(const RecoveryOnSessionEnd&) = delete;

 private:
  Editor& editor_;
};

}  // namespace editor
