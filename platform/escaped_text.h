#pragma once
// Names and texts taken from files or the command line, made safe for a
// message line on a terminal.
#include <string>
#include <string_view>

namespace platform {

// The text with every control character (C0, DEL, and the C1 range as a
// byte or in UTF-8) and every byte that is not part of well-formed UTF-8
// written as \xNN, so that it cannot move the cursor, clear the screen or
// open an escape sequence. Other UTF-8 stays as it is.
std::string EscapeControls(std::string_view text);

// A code page 437 name (of a file) in UTF-8 for such a line: its control
// bytes written as \xNN first, where code page 437 would show a glyph.
std::string EscapeCp437Name(std::string_view name);

}  // namespace platform
