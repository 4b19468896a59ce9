#pragma once
// The readable source form of a message file (UTF-8):
//
//   # a comment line, anywhere; never part of a message
//   @title            lines to write before the first message (never shown)
//   @106              starts message 106; each line up to the next "@" line
//   Ihre Wahl:{noend} belongs to it and ends with CR LF in the .HLP file
//
// Escapes in message lines: {page} 248, {param} 249, {initial} 244,
// {/initial} 245, {field} 250, {blink} 251, {noend} 252, {sp} a blank (for a
// blank that ends a line, since trailing blanks are dropped), {{ a "{",
// {} nothing (keeps an empty line at the end of a message), {N} the byte of
// decimal value N. Empty lines at the end of a message are not part of it.
// A line of text that begins with "#" or "@" starts with {35} or {64}.
// {noend} must end its line and {blink} must end it or stand before a final
// {noend}: only there does the console honour them; {252} and {251} are the
// characters those bytes show elsewhere.
#include <string>
#include <string_view>
#include <vector>

#include "tools/hlpc/message_file.h"

namespace hlpc {

// The message numbers a program accepts (a number is one byte, and 254 is
// the marker).
struct NumberRange {
  int first = 0;
  int last = 253;
};

// Reads the source form. Problems are appended to `errors`; the result is
// only meaningful when none were added.
MessageFile ParseSource(std::string_view utf8, const NumberRange& range,
                        std::vector<Diagnostic>& errors);

// Writes the source form, from which ParseSource gives the same file back.
std::string FormatSource(const MessageFile& file);

}  // namespace hlpc
