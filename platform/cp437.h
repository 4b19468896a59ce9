#pragma once
// Code page 437, the character set of every text the programs keep, and its
// Unicode equivalents for the terminal and for plain-text import and export.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The character a byte shows on the PC screen. The control bytes 1-31 and
// 127 have picture glyphs there (1 is U+263A, 127 is U+2302); 0 shows blank.
char32_t ToUnicode(unsigned char byte);

// The byte for a character, if code page 437 has one. Control characters
// 0-31 (as typed on the keyboard) give themselves, as do the picture glyphs
// of those bytes.
std::optional<unsigned char> FromUnicode(char32_t codePoint);

// Converts UTF-8 text; characters without a byte, and malformed UTF-8 bytes,
// become `replacement`.
std::string Utf8ToCp437(std::string_view utf8, char replacement = '?');

// Converts text for printing on a UTF-8 terminal or into a UTF-8 file: CR,
// LF and TAB stay themselves, other control bytes show as their glyphs.
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace platform
