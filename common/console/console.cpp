/*
 * Holds the figures that set lexedit apart from lattice, and the small console helpers for answer
 * letters, upper-casing and output. The answer letters are copies of key letters, so
 * ApplyKeyLetters has to run again once keyLetters has changed.
 */
#include "common/console/console.h"

namespace console {

namespace {
constexpr char kBell = 7;
}  // namespace

Figures LatticeFigures() { return Figures{}; }

// Fields not set here keep the struct's defaults, which are lattice's.
Figures LexeditFigures() {
  Figures f;
  f.firstMessage = 28;
  f.lastMessage = 143;
  f.loadBuffer = 8000;
  f.keyLetterCount = 15;
  f.abortKeyLetter = 6;
  f.useMouse = false;
  f.trackLastKey = false;
  f.restoreColorAtEnd = false;
  f.typeahead = false;
  f.keyLetters = "JNWSVAANSELNTFP";
  f.colors.quoted = 9;
  return f;
}

unsigned char KeyLetter(const Console& c, int n) {
  // The test for n < 1 is needed: 0 would pass the size test and then index before the text.
  if (n < 1 || static_cast<std::size_t>(n) > c.keyLetters.size()) return ' ';
  return static_cast<unsigned char>(c.keyLetters[static_cast<std::size_t>(n) - 1]);
}

void ApplyKeyLetters(Console& c) {
  c.yesLetter = KeyLetter(c, 1);
  c.noLetter = KeyLetter(c, 2);
  // The position differs by program: in the default texts, letter 16 for lattice and letter 6 for
  // lexedit are both A.
  c.abortLetter = KeyLetter(c, c.figures.abortKeyLetter);
}

unsigned char UpperLetter(const Console& c, unsigned char ch) {
  if (c.upperCase) return c.upperCase(ch);
  return (ch >= 'a' && ch <= 'z') ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

void SetTextColor(Console& c, int color) { c.screen.SetTextColor(color); }

void Write(Console& c, std::string_view text) { c.screen.Write(text); }

void WriteLine(Console& c, std::string_view text) {
  c.screen.Write(text);
  c.screen.NewLine();
}

void EndLine(Console& c) { c.screen.NewLine(); }

void Beep(Console& c) {
  if (c.sound) c.screen.WriteChar(kBell);
}

}  // namespace console
