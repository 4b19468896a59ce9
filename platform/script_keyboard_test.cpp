/*
 * Scripts a keyboard, then reads it back and checks which call consumes which item. The order of
 * pushes and reads matters throughout, because each read depends on what is at the front of the
 * queue at that moment. The last reads of some tests run past the script on purpose.
 */
#include "platform/script_keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ScriptKeyboard, DeliversKeysInScriptOrder) {
  ScriptKeyboard keyboard;
  // The byte 0x81 must arrive as code 0x81, not as a negative char.
  keyboard.PushText("a\x81");
  keyboard.PushExtended(scan::F1);
  keyboard.PushKey(13);
  EXPECT_TRUE(keyboard.KeyPressed());
  EXPECT_EQ(keyboard.ReadKey(), (Key{'a', false}));
  EXPECT_EQ(keyboard.ReadKey(), (Key{0x81, false}));
  EXPECT_EQ(keyboard.ReadKey(), (Key{scan::F1, true}));
  EXPECT_EQ(keyboard.ReadKey(), (Key{13, false}));
  EXPECT_TRUE(keyboard.Exhausted());
  // Asking for a key on an empty script just answers false; it does not count as a read past the
  // end.
  EXPECT_FALSE(keyboard.KeyPressed());
}

TEST(ScriptKeyboard, IdlePollsHideTheNextKeyFromKeyPressedOnly) {
  ScriptKeyboard keyboard;
  keyboard.PushIdle(2);
  keyboard.PushText("x");
  EXPECT_FALSE(keyboard.KeyPressed());
  EXPECT_FALSE(keyboard.KeyPressed());
  EXPECT_TRUE(keyboard.KeyPressed());

  // 'x' is still unread, so these five polls sit between it and 'y'. ReadKey drops them all in one
  // call.
  keyboard.PushIdle(5);
  keyboard.PushText("y");
  EXPECT_EQ(keyboard.ReadKey().code, 'x');
  EXPECT_EQ(keyboard.ReadKey().code, 'y');  // a blocking read waits the idle time out
}

TEST(ScriptKeyboard, SessionEndRunsTheHookOnceWhereTheScriptHasIt) {
  ScriptKeyboard keyboard;
  int ends = 0;
  keyboard.PushSessionEnd();  // no hook yet: nothing to run
  keyboard.PushText("a");
  keyboard.PushSessionEnd();
  keyboard.PushText("b");
  keyboard.PushSessionEnd();
  keyboard.PushText("c");
  // Passes the first session end before any hook is set, which leaves 'a' in front.
  EXPECT_TRUE(keyboard.KeyPressed());
  keyboard.SetSessionEndHook([&ends] {
    ++ends;
    return std::string();
  });
  EXPECT_EQ(keyboard.ReadKey().code, 'a');
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(keyboard.KeyPressed());  // a key test meets the end as well
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(keyboard.ReadKey().code, 'b');
  keyboard.SetSessionEndHook([&ends] {
    ends += 10;
    return std::string("X.RTL: lost");
  });
  // Still the empty report of the first hook; the third session end waits in front of 'c'.
  EXPECT_EQ(keyboard.SessionEndReport(), "");
  EXPECT_EQ(keyboard.ReadKey().code, 'c');
  // The first hook added 1 and the second 10, so 11 shows that each ran once.
  EXPECT_EQ(ends, 11);
  EXPECT_EQ(keyboard.SessionEndReport(), "X.RTL: lost");
  // The hook runs once: it is taken back when it runs.
  keyboard.PushSessionEnd();
  keyboard.PushText("d");
  EXPECT_EQ(keyboard.ReadKey().code, 'd');
  EXPECT_EQ(ends, 11);
  EXPECT_TRUE(keyboard.Exhausted());
}

TEST(ScriptKeyboard, AnswersEscapeAfterTheScriptThenAborts) {
  ScriptKeyboard keyboard;
  keyboard.SetReadsPastEnd(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(keyboard.ReadKey(), (Key{27, false}));
  EXPECT_EQ(keyboard.ReadsPastEnd(), 3);
  // The fourth read exceeds the three allowed. The death test runs it in a child process and
  // matches the text on stderr, so the abort does not end the test run.
  EXPECT_DEATH(keyboard.ReadKey(), "script ran out");
}

TEST(ScriptKeyboard, MouseIsAbsentUnlessEnabled) {
  ScriptKeyboard keyboard;
  EXPECT_FALSE(keyboard.MousePresent());
  ScriptKeyboard withMouse(true);
  EXPECT_TRUE(withMouse.MousePresent());
}

TEST(ScriptKeyboard, MouseEventsMoveFromThePlacedPointer) {
  ScriptKeyboard keyboard(true);
  keyboard.PushMouseMove(8, 0);
  keyboard.PushMouseButtons(1);
  keyboard.PushMouseButtons(0);
  keyboard.PushText("k");
  // Placed after the script was built but before it is read, so the move starts here: 319 + 8 =
  // 327.
  keyboard.PlaceMouse(319, 95);

  EXPECT_FALSE(keyboard.KeyPressed());  // a mouse event is in front
  MouseState state = keyboard.ReadMouse();  // move and press: one reading
  EXPECT_EQ(state.x, 327);
  EXPECT_EQ(state.y, 95);
  EXPECT_EQ(state.buttons, 1);
  // The release needs its own reading because the first one had already taken a button event.
  state = keyboard.ReadMouse();
  EXPECT_EQ(state.buttons, 0);
  EXPECT_TRUE(keyboard.KeyPressed());
  state = keyboard.ReadMouse();  // a key in front: nothing changes
  EXPECT_EQ(state.x, 327);
  EXPECT_EQ(keyboard.ReadKey().code, 'k');
}

TEST(ScriptKeyboard, MouseStaysOnTheScreenAndHoldsRightButtonPastTheEnd) {
  ScriptKeyboard keyboard(true);
  // The members are buttons, x and y: 700 is held to 639 and -3 to 0. One reading takes both items
  // this pushes, so the next finds the script empty.
  keyboard.PushMouseState(MouseState{0, 700, -3});
  MouseState state = keyboard.ReadMouse();
  EXPECT_EQ(state.x, 639);
  EXPECT_EQ(state.y, 0);
  state = keyboard.ReadMouse();
  EXPECT_EQ(state.buttons, 2);
  EXPECT_EQ(keyboard.ReadsPastEnd(), 1);
}

}  // namespace
}  // namespace platform
