#pragma once
// The console shared by lattice and lexedit: keys, answer letters, the bell,
// waits, the message file and its rendering, prompts and line input.
// One Console per program, owned by its entry point and passed by reference.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace console {

struct Colors {
  int normal = 15;
  int initialLetter = 9;
  int quoted = 1;
  int background = 0;
  int highlight = 2;
};

// The figures in which the two programs differ.
struct Figures {
  int firstMessage = 32;        // message number range
  int lastMessage = 253;
  std::size_t loadBuffer = 14000;  // a message file must be smaller
  int keyLetterCount = 16;
  int abortKeyLetter = 16;      // key letter copied into the abort letter
  bool useMouse = true;         // lattice only
  bool trackLastKey = true;     // lattice only: last key and 300 ms repeat
  bool restoreColorAtEnd = true;  // normal colour set again after a message
  bool typeahead = true;        // lattice only
  std::string keyLetters = "JNWSVZKVELKZZSIA";  // before the message file's
  Colors colors;                // colours the console starts with
};

Figures LatticeFigures();
Figures LexeditFigures();

struct MessageFile {
  std::string buffer;           // file bytes followed by the end marker
  // Per message number (index: number - Figures::firstMessage): position of
  // its first text byte in the buffer, 0 when the file has no such message.
  std::vector<std::size_t> table;
};

struct Console {
  Console(platform::Screen& s, platform::Keyboard& k, platform::Clock& c, Figures f)
      : screen(s), keyboard(k), clock(c), figures(f), keyLetters(f.keyLetters),
        colors(f.colors) {}

  platform::Screen& screen;
  platform::Keyboard& keyboard;
  platform::Clock& clock;
  Figures figures;

  bool sound = true;
  std::string pressKeyText = "Taste dr\x81" "cken...";
  unsigned char yesLetter = 'J';
  unsigned char noLetter = 'N';
  unsigned char abortLetter = 'A';
  unsigned char lastLetter = 0;
  bool extended = false;
  int lastKey = -1;
  bool mousePresent = false;
  // The text cell of the left click that gave the last key read (Enter);
  // 0, 0 when that key came otherwise.
  int clickColumn = 0;
  int clickRow = 0;
  std::string keyLetters;       // 16 (lattice) or 15 (lexedit) letters
  std::string typeahead;        // lattice: keys given with /T:
  Colors colors;
  MessageFile messages;
  std::string messageText;      // the message text buffer

  // Upper-casing of read letter and read command key; lattice routes it
  // through its letter conversion table, lexedit through its capitals table.
  std::function<unsigned char(unsigned char)> upperCase;
  // First character of the to-ASCII form (ask yes/no with typeahead).
  std::function<unsigned char(unsigned char)> toAsciiFirst;
};

// Key letter n (1-based); a blank when the text is shorter.
unsigned char KeyLetter(const Console& c, int n);
// Yes, no and abort letter taken from the key letters (after they were
// replaced from the message file).
void ApplyKeyLetters(Console& c);
// An ordinary key upper-cased as the program wants (c.upperCase, else a..z).
unsigned char UpperLetter(const Console& c, unsigned char ch);
// Text colour 0..15, plus 128 for blink; the background stays.
void SetTextColor(Console& c, int color);

// Plain output at the cursor in the current colour.
void Write(Console& c, std::string_view text);
void WriteLine(Console& c, std::string_view text);  // text, then end the line
void EndLine(Console& c);
// The bell, when sound is on.
void Beep(Console& c);

}  // namespace console
