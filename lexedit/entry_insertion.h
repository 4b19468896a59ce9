#pragma once
// Inserting one entry into its letter file at its place in the order, the
// letter file rewritten through its copy file; and putting a changed line
// in the place of the old one.
#include <string>

#include "lexedit/lexedit_state.h"

namespace lexedit {

// Inserts a validated entry KEY=DEFINITION into the letter file of the first
// letter of its sort-folded text (created when missing, message 49). Shows
// the lines around the new one and message 81. An entry whose folded text is
// in the file already is refused with message 60 and the line found; a file
// that cannot be read, copied or replaced is reported and stays as it was.
// True when the entry was inserted.
bool InsertEntry(LexeditState& state, const std::string& entry);

// Puts `entry` in the place of the line `old` (its text as read) of the
// letter file `oldFileName`. `entry` goes into the letter file of its own
// first folded letter as InsertEntry puts it; `old` leaves its file in the
// same rewrite when that is the same file, else right after `entry` is in.
// So the line is never out of its file: when `entry` cannot be inserted,
// `old` stays; when it is there already (message 60), `old` still leaves.
// True when `old` has left.
bool ReplaceEntry(LexeditState& state, const std::string& oldFileName, const std::string& old,
                  const std::string& entry);

}  // namespace lexedit
