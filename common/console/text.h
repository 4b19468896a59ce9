#pragma once
// Small operations on texts and DOS file names shared by both programs.
// Texts are code page 437 byte strings; positions given to and returned by
// these functions count from 1, as the callers' texts do.
#include <string>
#include <string_view>

namespace console {

// a..z become A..Z; every other byte stays.
unsigned char UpperAscii(unsigned char ch);
std::string UpperAscii(std::string_view text);

bool IsDigit(unsigned char ch);
bool IsCapital(unsigned char ch);
bool IsAsciiLetter(unsigned char ch);
// An ASCII letter or one of the program's extra letters (lattice: its
// UPCASEIN characters; lexedit: LexeditNameLetters()).
bool IsLetterForNames(unsigned char ch, std::string_view extraLetters);
// The accented letters lexedit accepts in names: codes 128 to 167.
std::string_view LexeditNameLetters();

// Leading and trailing blanks and tabs removed.
std::string Trim(std::string_view text);
// Cut to abs(width) characters; a negative width also pads with blanks.
std::string Fit(std::string_view text, int width);
// A number right-aligned in `width` columns (wider when it needs more).
std::string RightAligned(long number, int width);
// "C" -> "C:", "C:" and "X\" unchanged, "LEX" -> "LEX\", "" -> "".
std::string MakeDirectoryPrefix(std::string_view text, std::string_view extraLetters);
// "C:\CW\TOOLS\GRIDS.EXE" -> "GRIDS".
std::string BaseNameOfPath(std::string_view text);
// "C:\CW\TOOLS\GRIDS.EXE" -> "C:\CW\TOOLS\"; "" when there is no directory.
std::string DirectoryOfPath(std::string_view text);
// The text cut before its first ".".
std::string WithoutExtension(std::string_view text);
// The names before their first "." are equal.
bool SameName(std::string_view a, std::string_view b);
// Position (from 1) of the first character of `set` in `text`, searching
// forward from `start` when it is positive and backward from -start when it
// is negative; 0 when none.
int FindCharOfSet(std::string_view text, int start, std::string_view set);
// True when the first "/<letter>" in the text ends it or is followed by a
// blank or "/"; that occurrence is then removed from the text.
bool CommandLineOption(std::string& text, char letter);

}  // namespace console
