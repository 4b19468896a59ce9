/*
 * Reads keys, and for lattice mouse clicks and moves turned into keys, then builds answer letters,
 * yes/no questions and pauses on top. ReadKey is the base: it records in the Console whether the
 * key was extended, the last key number and the clicked cell. The letter functions each refine the
 * result of the one below. Because c.extended describes only the latest key read, it has to be
 * checked before the next read.
 */
#include "common/console/keys.h"

#include <cstdint>

#include "common/console/text.h"

namespace console {

namespace {

constexpr int kCentreColumn = 40;
constexpr int kCentreRow = 12;
constexpr int kButtonRepeatMs = 300;
// How long a polling loop lets pass between two looks at keyboard and mouse.
constexpr int kPollMs = 10;
constexpr int kTicksPerSecond = 18;
constexpr int kTickMs = 55;

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

constexpr int kExtendedOffset = 256;

platform::Key FromMouseButtons(int buttons) {
  if (buttons & kLeftButton) return {key::kEnter, false};
  if (buttons & kRightButton) return {key::kEsc, false};
  return {platform::scan::F1, true};
}

// Keeps the two kinds of key apart in one number: code 59 gives 59 as an ordinary key and 315 as
// an extended one.
int KeyNumber(platform::Key k) { return k.code + (k.extended ? kExtendedOffset : 0); }

// A cursor key from the pointer's distance from the centre: sideways first,
// but a diagonal move alternates between its two directions.
bool FromMouseMove(const Console& c, const platform::MouseState& m, platform::Key* produced) {
  // Pixels to text cells of 8 by 8, counted from 1. PlaceMouse puts column 40 at pixel 319, and
  // 319 / 8 + 1 is 40 again, so an untouched pointer gives a distance of 0.
  const int dx = m.x / 8 + 1 - kCentreColumn;
  const int dy = m.y / 8 + 1 - kCentreRow;
  if (dx == 0 && dy == 0) return false;
  const platform::Key sideways{dx > 0 ? platform::scan::Right : platform::scan::Left, true};
  const platform::Key vertical{dy > 0 ? platform::scan::Down : platform::scan::Up, true};
  // On a diagonal, the vertical key is chosen if the last key was the same sideways one. That
  // makes it the new last key, so the next diagonal move goes sideways again.
  if (dx == 0 || (dy != 0 && KeyNumber(sideways) == c.lastKey))
    *produced = vertical;
  else
    *produced = sideways;
  return true;
}

platform::Key ReadKeyOrMouse(Console& c) {
  // No key has been read yet, so the pointer may be anywhere; uncentred, its position would count
  // as a move.
  if (c.lastKey == -1) PlaceMouse(c, kCentreColumn, kCentreRow);
  for (;;) {
    if (c.keyboard.KeyPressed()) return c.keyboard.ReadKey();
    const platform::MouseState m = c.keyboard.ReadMouse();
    if (m.buttons & (kLeftButton | kRightButton | kMiddleButton)) {
      const platform::Key k = FromMouseButtons(m.buttons);
      // A held button repeats at this rate.
      if (KeyNumber(k) == c.lastKey) c.clock.Delay(kButtonRepeatMs);
      if (m.buttons & kLeftButton) {
        c.clickColumn = m.pressColumn;
        c.clickRow = m.pressRow;
      }
      return k;
    }
    platform::Key k;
    if (FromMouseMove(c, m, &k)) {
      // Back to the centre, or the same distance would produce another key at the next read.
      PlaceMouse(c, kCentreColumn, kCentreRow);
      return k;
    }
    c.clock.Delay(kPollMs);
  }
}

}  // namespace

void DetectMouse(Console& c) { c.mousePresent = c.figures.useMouse && c.keyboard.MousePresent(); }

void PlaceMouse(Console& c, int column, int row) {
  c.keyboard.PlaceMouse(column * 8 - 1, row * 8 - 1);
}

unsigned char ReadKey(Console& c) {
  // Cleared before each read, so that an Enter from the keyboard does not carry the cell of an
  // earlier click.
  c.clickColumn = 0;
  c.clickRow = 0;
  const platform::Key k = (c.mousePresent && c.figures.useMouse) ? ReadKeyOrMouse(c)
                                                                 : c.keyboard.ReadKey();
  c.extended = k.extended;
  if (c.figures.trackLastKey) c.lastKey = KeyNumber(k);
  return k.code;
}

unsigned char BeepAndReadKey(Console& c) {
  Beep(c);
  return ReadKey(c);
}

unsigned char ReadLetter(Console& c) {
  const unsigned char ch = ReadKey(c);
  // An extended code is a key number, not a character; upper-casing could turn it into another
  // key.
  if (c.extended) return ch;
  return UpperLetter(c, ch);
}

unsigned char ReadAnswerLetter(Console& c) {
  const unsigned char ch = ReadLetter(c);
  // Keeps extended keys from passing as answers: the code 75 would otherwise read as the letter K.
  return c.extended ? '?' : ch;
}

unsigned char ReadAnswerLetterOrAbort(Console& c) {
  const unsigned char ch = ReadAnswerLetter(c);
  return ch == key::kEsc ? c.abortLetter : ch;
}

unsigned char ReadCapital(Console& c) {
  for (;;) {
    const unsigned char ch = ReadAnswerLetter(c);
    if (IsCapital(ch)) return ch;
    Beep(c);
  }
}

namespace {

// The yes/no question; with `abortToo` the abort letter answers it as well.
int ReadAnswer(Console& c, bool abortToo) {
  for (;;) {
    unsigned char ch = abortToo ? ReadAnswerLetterOrAbort(c) : ReadAnswerLetter(c);
    // Enter means no, and the echo below then shows the no letter. Esc counts only with abortToo,
    // where it has already become the abort letter; without it, Esc beeps and the question goes
    // on.
    if (ch == key::kEnter) ch = c.noLetter;
    int answer;
    if (ch == c.yesLetter)
      answer = 1;
    else if (ch == c.noLetter)
      answer = 0;
    else if (abortToo && ch == c.abortLetter)
      answer = -1;
    else {
      Beep(c);
      continue;
    }
    c.screen.WriteChar(ch);
    return answer;
  }
}

}  // namespace

bool ReadYesNoKey(Console& c) { return ReadAnswer(c, false) == 1; }

int ReadYesNoAbortKey(Console& c) { return ReadAnswer(c, true); }

unsigned char ReadPrintableLetter(Console& c) {
  const unsigned char ch = ReadAnswerLetterOrAbort(c);
  return ch < ' ' ? ' ' : ch;
}

void FlushKeys(Console& c) {
  while (c.keyboard.KeyPressed()) c.keyboard.ReadKey();
}

bool IsAbortKey(const Console& c, unsigned char key) {
  return !c.extended && (key == key::kEsc || UpperLetter(c, key) == c.abortLetter);
}

bool AbortKeyWaiting(Console& c) {
  if (!c.keyboard.KeyPressed()) return false;
  // The waiting key is used up even when it is not an abort key.
  return IsAbortKey(c, ReadKey(c));
}

// Waits up to the given seconds. Keys typed earlier are dropped first so they cannot cut it short,
// and lastLetter stays 0 if no key comes. The keyboard is looked at once a second, so a key takes
// effect at the end of the second in which it was pressed.
void Wait(Console& c, int seconds) {
  FlushKeys(c);
  c.lastLetter = 0;
  for (int second = 0; second < seconds; ++second) {
    // Summing the distances between readings survives the midnight wrap.
    std::uint32_t last = c.clock.Ticks();
    std::uint64_t passed = 0;
    while (passed < kTicksPerSecond) {
      c.clock.Delay(kTickMs);
      const std::uint32_t now = c.clock.Ticks();
      // After a wrap now is below last, and the swapped difference is large: from 1000 to 2 it
      // adds 998, which merely ends the current second early.
      passed += now > last ? now - last : last - now;
      last = now;
    }
    if (c.keyboard.KeyPressed()) {
      c.lastLetter = ReadAnswerLetter(c);
      return;
    }
  }
}

void PressKeyPause(Console& c) {
  c.screen.GotoXY(1, platform::kScreenRows);
  Beep(c);
  Write(c, c.pressKeyText);
  // The caller finds the answer in lastLetter, with Esc already turned into the abort letter.
  c.lastLetter = ReadAnswerLetterOrAbort(c);
}

}  // namespace console
