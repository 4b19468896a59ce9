#pragma once
// Keys, answer letters, the mouse (lattice), waits and the press-a-key pause.
#include "common/console/console.h"

namespace console {

// Codes of the ordinary keys the console itself tests.
namespace key {
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kCtrlD = 4;
constexpr unsigned char kCtrlS = 19;
}  // namespace key

// Looks for a mouse (only where the program uses one).
void DetectMouse(Console& c);
// Mouse pointer to a text cell (column, row).
void PlaceMouse(Console& c, int column, int row);

// Waits for one key (or, in lattice, a mouse event turned into a key) and
// returns its code; c.extended tells whether it was an extended key.
unsigned char ReadKey(Console& c);
unsigned char BeepAndReadKey(Console& c);
// ReadKey with ordinary keys upper-cased through c.upperCase.
unsigned char ReadLetter(Console& c);
// ReadLetter with every extended key turned into "?".
unsigned char ReadAnswerLetter(Console& c);
// ReadAnswerLetter with Esc turned into the abort letter.
unsigned char ReadAnswerLetterOrAbort(Console& c);
// Repeats until a letter A..Z comes, beeping at every other key.
unsigned char ReadCapital(Console& c);
// Repeats until the yes or the no letter (or Enter, for no) comes, beeping
// at every other key; writes the letter and returns true for yes.
bool ReadYesNoKey(Console& c);
// lexedit: like ReadYesNoKey, also accepting the abort letter (and Esc);
// 1 for yes, 0 for no, -1 for abort.
int ReadYesNoAbortKey(Console& c);
// lexedit: ReadAnswerLetterOrAbort with control codes turned into a blank.
unsigned char ReadPrintableLetter(Console& c);

// Drops every key already waiting.
void FlushKeys(Console& c);
// Whether an ordinary key is the abort letter (upper-cased) or Esc.
bool IsAbortKey(const Console& c, unsigned char key);
// Reads a key if one is waiting, as long scans do between lines; true for
// the abort letter or Esc.
bool AbortKeyWaiting(Console& c);
// Flushes the keys and clears the last letter, then lets up to `seconds`
// seconds pass; a key seen between seconds ends the wait and becomes the
// last letter.
void Wait(Console& c, int seconds);
// The press-a-key text at the start of row 25 with a beep; the key read
// (Esc as the abort letter) becomes the last letter.
void PressKeyPause(Console& c);

}  // namespace console
