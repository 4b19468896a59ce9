#pragma once
// Texts of the exchange formats in the code page 437 of lattice and back.
// The .puz strings are ISO-8859-1 bytes (read as Windows-1252, its usual
// superset), UTF-8 in .puz files of version 2.0; .ipuz texts are UTF-8. A character the other side lacks is
// written in a plain form: accented capitals without a code page 437 byte
// lose their accent ("À" as "A"), "ƒ" becomes "f", Greek letters their Latin
// letter ("α" as "a", "π" as "p"), typographic quotes and dashes their ASCII
// forms, box lines "+", "-" and "|", shades and blocks "#", anything else
// "?". Control characters (line ends, tabs) become blanks, so that a clue
// stays one line of the definitions file. Every such change is counted.
#include <string>
#include <string_view>

namespace interchange {

// Code page 437 text as ISO-8859-1 bytes.
std::string Cp437ToLatin1(std::string_view text, int& replaced);
// One code page 437 letter as one ISO-8859-1 byte: its byte, or the first
// character of its plain form in upper case.
unsigned char Cp437LetterToLatin1(unsigned char letter, int& replaced);
// Windows-1252 bytes as code page 437 text.
std::string Windows1252ToCp437(std::string_view bytes, int& replaced);
// Well-formed UTF-8 as code page 437 text.
std::string Utf8ToCp437Text(std::string_view utf8, int& replaced);
// Whether the bytes are well-formed UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

}  // namespace interchange
