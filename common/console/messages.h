#pragma once
// The message file: every text the user sees, addressed by number. A file
// is a run of messages, each the marker byte 254, its number byte and its
// text; lines end with CR, LF is ignored, and a few control bytes in the
// text place, colour and pause it.
#include <string_view>

#include "common/console/console.h"
#include "platform/files.h"

namespace console {

// Bytes with a meaning inside a message text.
namespace msgbyte {
constexpr unsigned char kMarker = 254;
constexpr unsigned char kPageWait = 248;
constexpr unsigned char kParameter = 249;
constexpr unsigned char kInitialLetterOn = 244;
constexpr unsigned char kInitialLetterOff = 245;
constexpr unsigned char kField = 250;
constexpr unsigned char kBlink = 251;
constexpr unsigned char kNoLineEnd = 252;
}  // namespace msgbyte

// Loads the message file `name` into c.messages. A name without ":", "\" or
// "/" that does not open is looked for in the directories of `pathList`
// (";"-separated, as the PATH variable). Returns 0 when loaded; otherwise a
// line has been written and the result is the open error, 2 for an empty or
// too large file, or 1 when a message number was out of range (the valid
// messages are then loaded all the same).
int LoadMessageFile(Console& c, platform::FileSystem& fs, std::string_view name,
                    std::string_view pathList);

// Renders message n at the cursor. A negative n fetches message -n instead
// (see FetchMessage). A missing message shows its number as a character and
// "?" on a line.
void ShowMessage(Console& c, int n);

// Puts the first line of message n into c.messageText, with a blank added
// behind a final ":" or "?". Returns false, leaving the text as it was, when
// the message is missing or has no complete first line.
bool FetchMessage(Console& c, int n);

}  // namespace console
