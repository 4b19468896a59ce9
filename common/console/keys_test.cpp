/*
 * Runs the console's key functions against a scripted keyboard, an in-memory screen and a clock,
 * then checks the codes returned, the state left in the console and the number of beeps. Each test
 * pushes its input first and reads it back in the same order, so an expectation depends on the
 * reads before it. The mouse tests need DetectMouse before the first read, and their fixture calls
 * it while being built. Times come from the headless console's clock, which is how pauses and
 * repeat rates are checked.
 */
#include "common/console/keys.h"

#include <gtest/gtest.h>

#include "common/console/headless_console_test_support.h"

namespace console {
namespace {

using platform::Key;
using testing_support::HeadlessConsole;

constexpr int kCell = 8;  // mouse pixels per text cell

// One key read, as code and extended flag.
Key Read(HeadlessConsole& h) {
  // ReadKey sets the extended flag while it fetches the code, so the call must come before the
  // flag is copied.
  const unsigned char code = ReadKey(h.console);
  return Key{code, h.console.extended};
}

TEST(Keys, ExtendedKeysAndLastKey) {
  HeadlessConsole h;
  h.keyboard.PushExtended(platform::scan::Up);
  h.keyboard.PushText("a");
  EXPECT_EQ(Read(h), (Key{72, true}));
  // Extended keys are stored with 256 added: Up gives 72 + 256 = 328 and cannot be mistaken for
  // the ordinary character 72.
  EXPECT_EQ(h.console.lastKey, 72 + 256);
  EXPECT_EQ(Read(h), (Key{'a', false}));
  EXPECT_EQ(h.console.lastKey, 'a');
}

TEST(Keys, LexeditKeepsNoLastKey) {
  HeadlessConsole h(LexeditFigures(), /*mouse=*/true);
  // A mouse is offered here, yet with the lexedit figures it is not taken up, and lastKey stays at
  // -1 even after a key.
  DetectMouse(h.console);
  EXPECT_FALSE(h.console.mousePresent);
  h.keyboard.PushText("a");
  EXPECT_EQ(Read(h), (Key{'a', false}));
  EXPECT_EQ(h.console.lastKey, -1);
}

class MouseTest : public testing::Test {
 protected:
  MouseTest() : h(LatticeFigures(), /*mouse=*/true) { DetectMouse(h.console); }
  HeadlessConsole h;
};

TEST_F(MouseTest, FirstReadPlacesThePointerAtTheCentre) {
  ASSERT_TRUE(h.console.mousePresent);
  h.keyboard.PushText("k");
  EXPECT_EQ(Read(h), (Key{'k', false}));  // a key comes before the mouse
  // Column 40 covers pixels 312 to 319 and row 12 covers 88 to 95, so the pointer rests on the
  // last pixel of that cell: 319 and 95.
  EXPECT_EQ(h.keyboard.CurrentMouse().x, 40 * kCell - 1);
  EXPECT_EQ(h.keyboard.CurrentMouse().y, 12 * kCell - 1);
}

TEST_F(MouseTest, ButtonsGiveEnterEscAndF1) {
  // The values are button bits: 4 gives F1, 2 gives Esc and 1 gives Enter. The zeros release one
  // button before the next goes down.
  h.keyboard.PushMouseButtons(4);
  h.keyboard.PushMouseButtons(0);
  h.keyboard.PushMouseButtons(2);
  h.keyboard.PushMouseButtons(0);
  h.keyboard.PushMouseButtons(1);
  EXPECT_EQ(Read(h), (Key{platform::scan::F1, true}));
  EXPECT_EQ(Read(h), (Key{27, false}));
  EXPECT_EQ(Read(h), (Key{13, false}));
  EXPECT_LT(h.clock.NowMilliseconds(), 300u);  // a different key each time: no pause
}

// A left click tells its cell with the Enter it gives; other keys none.
TEST_F(MouseTest, LeftClickGivesItsCell) {
  h.keyboard.PushMouseClick(1, 7, 3);
  h.keyboard.PushMouseButtons(0);
  h.keyboard.PushKey('x');
  EXPECT_EQ(Read(h), (Key{13, false}));
  EXPECT_EQ(h.console.clickColumn, 7);
  EXPECT_EQ(h.console.clickRow, 3);
  EXPECT_EQ(Read(h), (Key{'x', false}));
  // The cell belongs to one click only: reading the x sets both figures back to 0, so a caller
  // must use them before its next read.
  EXPECT_EQ(h.console.clickColumn, 0);
  EXPECT_EQ(h.console.clickRow, 0);
}

TEST_F(MouseTest, HeldLeftButtonRepeatsEvery300Milliseconds) {
  h.keyboard.PushMouseButtons(1);
  // No release is pushed, so the one press goes on giving Enter: the first at once, the others 300
  // milliseconds apart.
  h.keyboard.PushIdle(10);
  std::vector<std::uint64_t> times;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Read(h), (Key{13, false}));
    times.push_back(h.clock.NowMilliseconds());
  }
  EXPECT_EQ(times, (std::vector<std::uint64_t>{0, 300, 600}));
}

TEST_F(MouseTest, DiagonalMoveAlternatesAndEveryKeyRecentres) {
  // Each move goes one cell right and one down. The axis not used by the last key is taken, hence
  // Right, Down, Right, and recentring lets the next equal move count again.
  for (int i = 0; i < 3; ++i) h.keyboard.PushMouseMove(kCell, kCell);
  EXPECT_EQ(Read(h), (Key{platform::scan::Right, true}));
  EXPECT_EQ(Read(h), (Key{platform::scan::Down, true}));
  EXPECT_EQ(Read(h), (Key{platform::scan::Right, true}));
  EXPECT_EQ(h.keyboard.CurrentMouse().x, 40 * kCell - 1);
  EXPECT_EQ(h.keyboard.CurrentMouse().y, 12 * kCell - 1);
}

TEST_F(MouseTest, StraightMoves) {
  h.keyboard.PushMouseMove(-kCell, 0);
  h.keyboard.PushMouseMove(0, -kCell);
  h.keyboard.PushMouseMove(-kCell, -kCell);  // last key Up: sideways first
  // Three cells in one move are still read as a single Down here.
  h.keyboard.PushMouseMove(0, 3 * kCell);
  EXPECT_EQ(Read(h), (Key{platform::scan::Left, true}));
  EXPECT_EQ(Read(h), (Key{platform::scan::Up, true}));
  EXPECT_EQ(Read(h), (Key{platform::scan::Left, true}));
  EXPECT_EQ(Read(h), (Key{platform::scan::Down, true}));
}

TEST_F(MouseTest, MoveWithinTheCentreCellGivesNothing) {
  // From pixel (319, 95) this leads to (316, 92), which is still inside the centre cell, so no
  // arrow key results.
  h.keyboard.PushMouseMove(-3, -3);
  h.keyboard.PushIdle(5);
  h.keyboard.PushText("z");
  EXPECT_EQ(Read(h), (Key{'z', false}));
  EXPECT_GT(h.clock.NowMilliseconds(), 0u);  // the polling let time pass
}

TEST(Keys, LettersAndAnswerLetters) {
  HeadlessConsole h;
  h.console.upperCase = [](unsigned char ch) -> unsigned char { return ch == 0x84 ? 0x8E : ch; };
  h.keyboard.PushText("\x84q");
  h.keyboard.PushExtended(platform::scan::F1);
  h.keyboard.PushExtended(platform::scan::Left);
  h.keyboard.PushText("\x1B\x1B");
  EXPECT_EQ(ReadLetter(h.console), 0x8E);
  EXPECT_EQ(ReadLetter(h.console), 'q');  // the program's table decides
  // An extended key passes through ReadLetter as its bare scan code, whereas ReadAnswerLetter
  // below turns one into "?".
  EXPECT_EQ(ReadLetter(h.console), platform::scan::F1);
  EXPECT_EQ(ReadAnswerLetter(h.console), '?');
  EXPECT_EQ(ReadAnswerLetter(h.console), 27);
  // The same Esc that ReadAnswerLetter hands on as 27 becomes the abort letter here.
  EXPECT_EQ(ReadAnswerLetterOrAbort(h.console), 'A');
}

TEST(Keys, ReadCapitalBeepsUntilALetter) {
  HeadlessConsole h;
  h.keyboard.PushText("1-b");
  EXPECT_EQ(ReadCapital(h.console), 'B');
  EXPECT_EQ(h.screen.BellCount(), 2);
}

TEST(Keys, ReadYesNoKey) {
  struct Case {
    const char* keys;
    bool yes;
    int beeps;
    const char* written;
  };
  // In the first case x beeps and j is taken as yes; Enter counts as no without a beep; in the
  // last, a and Esc are both wrong keys, giving two beeps before n.
  for (const Case& c : {Case{"xj", true, 1, "J"}, Case{"\r", false, 0, "N"},
                        Case{"a\x1Bn", false, 2, "N"}}) {
    HeadlessConsole h;
    h.keyboard.PushText(c.keys);
    EXPECT_EQ(ReadYesNoKey(h.console), c.yes) << c.keys;
    EXPECT_EQ(h.screen.BellCount(), c.beeps) << c.keys;
    EXPECT_EQ(h.Row(1), c.written) << c.keys;
  }
}

TEST(Keys, SoundOffSilencesTheWrongKeys) {
  HeadlessConsole h;
  h.console.sound = false;
  h.keyboard.PushText("xyj");
  EXPECT_TRUE(ReadYesNoKey(h.console));
  EXPECT_EQ(h.screen.BellCount(), 0);
}

TEST(Keys, LexeditVariants) {
  HeadlessConsole h(LexeditFigures());
  ApplyKeyLetters(h.console);
  h.keyboard.PushText("\x01z\x1B" "xa\r");
  EXPECT_EQ(ReadPrintableLetter(h.console), ' ');
  EXPECT_EQ(ReadPrintableLetter(h.console), 'Z');
  EXPECT_EQ(ReadYesNoAbortKey(h.console), -1);  // Esc
  EXPECT_EQ(ReadYesNoAbortKey(h.console), -1);  // x beeps, then the abort letter
  EXPECT_EQ(ReadYesNoAbortKey(h.console), 0);
  // Each accepted answer writes its letter, Esc as A and Enter as N, while the wrong x only beeps.
  EXPECT_EQ(h.Row(1), "AAN");
  EXPECT_EQ(h.screen.BellCount(), 1);
}

TEST(Keys, AbortKeyWaitingReadsOnlyAWaitingKey) {
  HeadlessConsole h(LexeditFigures());
  h.keyboard.PushIdle(1);
  h.keyboard.PushText("xa");
  // The extended flag has to be tested as well as the code, or F7 would abort a scan.
  h.keyboard.PushExtended(platform::scan::F7);  // code 65, as "A"
  h.keyboard.PushKey(key::kEsc);
  EXPECT_FALSE(AbortKeyWaiting(h.console));  // nothing waiting
  EXPECT_FALSE(AbortKeyWaiting(h.console));  // x
  EXPECT_TRUE(AbortKeyWaiting(h.console));   // a, upper-cased
  EXPECT_FALSE(AbortKeyWaiting(h.console));
  EXPECT_TRUE(AbortKeyWaiting(h.console));
  EXPECT_TRUE(h.keyboard.Exhausted());
}

TEST(Keys, WaitZeroOnlyFlushesAndClearsTheLastLetter) {
  HeadlessConsole h;
  h.console.lastLetter = 'Q';
  h.keyboard.PushText("abc");
  // The three waiting keys are dropped rather than taken as the last letter, and no time passes.
  Wait(h.console, 0);
  EXPECT_EQ(h.console.lastLetter, 0);
  EXPECT_TRUE(h.keyboard.Exhausted());
  EXPECT_EQ(h.clock.NowMilliseconds(), 0u);
}

TEST(Keys, WaitRunsOutOrEndsAtAKeyBetweenSeconds) {
  HeadlessConsole h;
  Wait(h.console, 3);
  EXPECT_EQ(h.console.lastLetter, 0);
  EXPECT_NEAR(static_cast<double>(h.clock.NowMilliseconds()), 3000, 100);

  HeadlessConsole k;
  k.keyboard.PushIdle(2);  // the flush and the first second see no key
  k.keyboard.PushText("x");
  // The x ends the wait after about two of the five seconds.
  Wait(k.console, 5);
  EXPECT_EQ(k.console.lastLetter, 'X');
  EXPECT_NEAR(static_cast<double>(k.clock.NowMilliseconds()), 2000, 100);
}

TEST(Keys, PressKeyPause) {
  HeadlessConsole h;
  // Starting away from row 25 shows that the pause places its text itself.
  h.screen.GotoXY(5, 3);
  h.keyboard.PushText("\x1B");
  PressKeyPause(h.console);
  // The literal is split because the c after \x81 would otherwise be read as one more hex digit.
  EXPECT_EQ(h.Row(25), "Taste dr\x81" "cken...");
  EXPECT_EQ(h.screen.BellCount(), 1);
  EXPECT_EQ(h.console.lastLetter, 'A');
}

}  // namespace
}  // namespace console
