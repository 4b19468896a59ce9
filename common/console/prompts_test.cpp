/*
 * Runs the console questions against a headless console, whose keyboard, screen and clock the
 * tests can fill and inspect. Each test sets the typeahead or queues its keys first, then makes
 * the call and compares the result with the screen rows, the bell count and the input left over.
 * Command keys get a fixture with a loaded message file, and the line editor a table of key
 * sequences. Screen positions matter as much as returned texts here, because the editor redraws
 * only parts of the line.
 */
#include "common/console/prompts.h"

#include <gtest/gtest.h>

#include "common/console/headless_console_test_support.h"
#include "common/console/keys.h"
#include "common/console/messages.h"

namespace console {
namespace {

using platform::Key;
using testing_support::FakeFiles;
using testing_support::HeadlessConsole;
using testing_support::Message;

constexpr Key kLeft{platform::scan::Left, true};
constexpr Key kRight{platform::scan::Right, true};
constexpr Key kHome{platform::scan::Home, true};
constexpr Key kEnd{platform::scan::End, true};
constexpr Key kDel{platform::scan::Del, true};
constexpr Key kF5{platform::scan::F5, true};

// Keys must be queued before the call under test, which reads them in this order.
void Push(HeadlessConsole& h, const std::vector<Key>& keys) {
  for (const Key& k : keys) h.keyboard.PushKey(k);
}

// Makes ordinary keys, one for each byte; extended keys have to be added as Key values.
std::vector<Key> Text(std::string_view text) {
  std::vector<Key> keys;
  for (char ch : text) keys.push_back(Key{static_cast<unsigned char>(ch), false});
  return keys;
}

// Joins key sequences so that a case reads in typing order. The left list is taken by value, so
// the caller's list stays as it was.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// J and N are the default letters. X shows that an unknown character means no and is not echoed,
// while Enter is echoed as N.
TEST(AskYesNo, TypeaheadAnswers) {
  struct Case {
    const char* typeahead;
    bool yes;
    const char* written;
  };
  for (const Case& c : {Case{"JN", true, "J"}, Case{"X", false, ""}, Case{"\r", false, "N"},
                        Case{"n", false, "N"}}) {
    HeadlessConsole h;
    h.console.typeahead = c.typeahead;
    EXPECT_EQ(AskYesNo(h.console), c.yes) << c.typeahead;
    EXPECT_EQ(h.Row(1), c.written) << c.typeahead;
    // One character is used up whatever the answer, so "JN" keeps its N for the next question.
    EXPECT_EQ(h.console.typeahead.size(), std::string(c.typeahead).size() - 1);
  }
}

// The mapped letter is a small j, so the answer is yes only if toAsciiFirst runs before the change
// to capitals.
TEST(AskYesNo, TypeaheadGoesThroughTheToAsciiForm) {
  HeadlessConsole h;
  h.console.toAsciiFirst = [](unsigned char ch) -> unsigned char { return ch == 0x8E ? 'j' : ch; };
  h.console.typeahead = "\x8E";
  EXPECT_TRUE(AskYesNo(h.console));
  EXPECT_EQ(h.Row(1), "J");
}

// The keyboard differs from the typeahead here: the question mark beeps and the question waits on
// for the j.
TEST(AskYesNo, KeyboardWhenTypeaheadIsEmpty) {
  HeadlessConsole h;
  h.keyboard.PushText("?j");
  EXPECT_TRUE(AskYesNo(h.console));
  EXPECT_EQ(h.screen.BellCount(), 1);
}

// Esc and the abort letter abort, from the keyboard (after a beep at any
// other key) as from the typeahead.
TEST(AskYesNoOrAbort, EscAndTheAbortLetterAbort) {
  // Typeahead and keys are filled one at a time. The letter x shows the difference: typed, it
  // beeps and the next key j answers; from the typeahead it is a silent no.
  struct Case {
    const char* typeahead;
    const char* keys;
    int answer;
    int bells;
  } cases[] = {
      {"", "xj", 1, 1}, {"", "\r", 0, 0}, {"", "q\x1b", -1, 1}, {"", "a", -1, 0},
      {"J", "", 1, 0},  {"x", "", 0, 0},   {"\x1b", "", -1, 0},  {"a", "", -1, 0},
  };
  for (const Case& c : cases) {
    HeadlessConsole h;
    h.console.typeahead = c.typeahead;
    h.keyboard.PushText(c.keys);
    EXPECT_EQ(AskYesNoOrAbort(h.console), c.answer) << c.typeahead << c.keys;
    EXPECT_EQ(h.screen.BellCount(), c.bells) << c.typeahead << c.keys;
    EXPECT_TRUE(h.keyboard.Exhausted()) << c.keys;
  }
}

// Loads messages 106 and 123, so that a prompt can be told apart by its text.
class CommandKeyTest : public testing::Test {
 protected:
  CommandKeyTest() {
    files.Add("L.HLP", Message(106, "Befehl:\xFC\r") + Message(123, "Choix:\xFC\r"));
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(LoadMessageFile(h.console, files, "L.HLP", ""), 0);
  }
  FakeFiles files;
  HeadlessConsole h;
};

// V is key letter 5 here, given by both Enter and Esc. The control character 1 comes back
// unchanged and unseen, yet the line still ends.
TEST_F(CommandKeyTest, PromptAndEchoOfKeys) {
  struct Case {
    std::vector<Key> keys;
    unsigned char result;
    const char* row;
  };
  for (const Case& c : std::vector<Case>{{Text("f"), 'F', "Befehl:F"},
                                         {{Key{platform::scan::F1, true}}, 'H', "Befehl:H"},
                                         {{Key{platform::scan::Up, true}}, '?', "Befehl:?"},
                                         {Text("\r"), 'V', "Befehl:V"},
                                         {Text("\x1B"), 'V', "Befehl:V"},
                                         {Text("\x01"), 1, "Befehl:"}}) {
    // The cases share one console, so each needs a cleared screen for its prompt to stand in row
    // 1.
    h.screen.ClearScreen();
    Push(h, c.keys);
    EXPECT_EQ(ReadCommandKey(h.console, true), c.result);
    EXPECT_EQ(h.Row(1), c.row);
    EXPECT_EQ(h.screen.CursorRow(), 2);
  }
}

// The first call takes only the 0x84 and leaves the Enter, which answers the second prompt with V.
// No key is queued, so both answers must come from the typeahead.
TEST_F(CommandKeyTest, TypeaheadFirstUpperCasedThroughTheProgramsTable) {
  h.console.upperCase = [](unsigned char ch) -> unsigned char { return ch == 0x84 ? 0x8E : ch; };
  h.console.typeahead = "\x84\r";
  EXPECT_EQ(ReadCommandKey(h.console, true), 0x8E);
  EXPECT_EQ(ReadCommandKey(h.console, true), 'V');
  EXPECT_TRUE(h.console.typeahead.empty());
  EXPECT_TRUE(h.keyboard.Exhausted());
}

// Without a prompt the scan code is returned as it is, and the caller needs the extended flag to
// tell it from a character.
TEST_F(CommandKeyTest, WithoutPromptKeysComeAsRead) {
  h.keyboard.PushExtended(platform::scan::F1);
  EXPECT_EQ(ReadCommandKey(h.console, false), platform::scan::F1);
  EXPECT_TRUE(h.console.extended);
  EXPECT_EQ(h.Row(1), "");
}

// The figures are given when the console is built, hence a second one beside the fixture's.
// Getting S and not X shows that the filled typeahead was passed over.
TEST_F(CommandKeyTest, LexeditPromptNumber) {
  HeadlessConsole lex(LexeditFigures());
  FakeFiles lexFiles;
  lexFiles.Add("LEXEDIT.HLP", Message(123, "Choix:\xFC\r"));
  ASSERT_EQ(LoadMessageFile(lex.console, lexFiles, "LEXEDIT.HLP", ""), 0);
  lex.console.typeahead = "X";  // lexedit has no typeahead
  lex.keyboard.PushText("s");
  EXPECT_EQ(ReadCommandKey(lex.console, true, 123), 'S');
  EXPECT_EQ(lex.Row(1), "Choix:S");
}

// With a maximum of 2 the "LE" of "FILE" is dropped and not left for the next read. A leading
// Enter gives an empty line and keeps the X.
TEST(ReadLine, TypeaheadUpToEnter) {
  struct Case {
    const char* typeahead;
    int max;
    const char* text;
    const char* left;
  };
  for (const Case& c : {Case{"FILE\rE", 80, "FILE", "E"}, Case{"FILE\rE", 2, "FI", "E"},
                        Case{"NO ENTER", 80, "NO ENTER", ""}, Case{"\rX", 80, "", "X"}}) {
    HeadlessConsole h;
    h.console.typeahead = c.typeahead;
    EXPECT_EQ(ReadLine(h.console, c.max), c.text);
    EXPECT_EQ(h.console.typeahead, c.left);
    EXPECT_EQ(h.Row(1), c.text);
    EXPECT_EQ(h.screen.CursorRow(), 2);
  }
}

// The cursor starts behind the offered text, so the backspace removes the H and X takes its place.
TEST(ReadLine, InitialTextIsOfferedForEditing) {
  HeadlessConsole h;
  h.keyboard.PushText("\bX\r");
  EXPECT_EQ(ReadLine(h.console, 80, "NAME.PTH"), "NAME.PTX");
}

struct EditCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::vector<Key> keys;
  int flags;
  const char* initial;
  const char* text;
  const char* row;  // row 1 after Enter, trailing blanks dropped
  int beeps;
};

class LineEditorTest : public testing::TestWithParam<EditCase> {};

TEST_P(LineEditorTest, KeysGiveTextAndScreen) {
  const EditCase& c = GetParam();
  HeadlessConsole h;
  // Enter is added here for every case; the key lists leave it out.
  Push(h, c.keys + Text("\r"));
  // The initial text is passed even without the edit flag, so that a case can show it being
  // dropped.
  std::string text = c.initial;
  EditLine(h.console, text, c.flags);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(h.Row(1), c.row);
  EXPECT_EQ(h.screen.BellCount(), c.beeps);
  EXPECT_EQ(h.screen.CursorRow(), 2);  // Enter ended the line
  EXPECT_TRUE(h.keyboard.Exhausted());
}

// In CtrlSAndCtrlD the cursor goes from 2 to 0, then to 1, and X makes AXB. In
// EditExistingTextCutToMaximum the text is first cut to HELLO, then loses its O and gains a P. The
// literal after Esc is split because D is a hexadecimal digit and would join the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorTest,
    testing::Values(
        EditCase{"BlanksReduced", Text("  A   B  "), 80, "", "A B", "  A   B", 0},
        EditCase{"InsertInMiddle", Text("ABC") + std::vector<Key>{kLeft, kLeft} + Text("X"), 80,
                 "", "AXBC", "AXBC", 0},
        EditCase{"HomeAndEnd", Text("ABC") + std::vector<Key>{kHome} + Text("X") +
                                   std::vector<Key>{kEnd} + Text("Y"),
                 80, "", "XABCY", "XABCY", 0},
        EditCase{"LeftStopsAtStart", Text("AB") + std::vector<Key>{kLeft, kLeft, kLeft} + Text("X"),
                 80, "", "XAB", "XAB", 0},
        EditCase{"RightStopsAtEnd",
                 Text("AB") + std::vector<Key>{kHome, kRight, kRight, kRight} + Text("X"), 80, "",
                 "ABX", "ABX", 0},
        EditCase{"CtrlSAndCtrlD", Text("AB\x13\x13\x04X"), 80, "", "AXB", "AXB", 0},
        EditCase{"DelUnderCursor", Text("ABC") + std::vector<Key>{kLeft, kLeft, kDel}, 80, "",
                 "AC", "AC", 0},
        EditCase{"DelAtEndDoesNothing", Text("ABC") + std::vector<Key>{kDel}, 80, "", "ABC", "ABC",
                 0},
        EditCase{"Backspace", Text("ABC\b"), 80, "", "AB", "AB", 0},
        EditCase{"BackspaceAtStart", Text("AB") + std::vector<Key>{kHome} + Text("\b"), 80, "",
                 "AB", "AB", 0},
        EditCase{"EscEmptiesAndTypingGoesOn", Text("ABC\x1B" "D"), 80, "", "D", "D", 0},
        EditCase{"EscOnEmptyLine", Text("\x1B"), 80, "", "", "", 0},
        EditCase{"TabIsABlank", Text("A\tB"), 80, "", "A B", "A B", 0},
        EditCase{"ControlAndOtherExtendedKeysBeep", Text("A\x01") + std::vector<Key>{kF5}, 80, "",
                 "A", "A", 2},
        EditCase{"NinthCharacterBeeps", Text("ABCDEFGHI"), 8, "", "ABCDEFGH", "ABCDEFGH", 1},
        EditCase{"FullLineBeepsInTheMiddle", Text("ABCDEFGH") + std::vector<Key>{kHome} + Text("X"),
                 8, "", "ABCDEFGH", "ABCDEFGH", 1},
        EditCase{"ZeroMaximumCountsAsOne", Text("AB"), 0, "", "A", "A", 1},
        EditCase{"EditExistingTextCutToMaximum", Text("\bP"), 5 + kEditExisting, "HELLO WORLD",
                 "HELLP", "HELLP", 0},
        EditCase{"WithoutEditFlagTheTextStartsEmpty", Text("X"), 80, "OLD", "X", "X", 0}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// A and B fill columns 79 and 80 of row 3, C and D start row 4. Three steps left end on B, across
// the line end; X pushes B down to row 4, and the step right passes B before Y goes in.
TEST(LineEditor, LeftAtColumnOneGoesToTheLineAbove) {
  HeadlessConsole h;
  h.screen.GotoXY(79, 3);
  Push(h, Text("ABCD") + std::vector<Key>{kLeft, kLeft, kLeft} + Text("X") + std::vector<Key>{kRight} +
              Text("Y\r"));
  std::string text;
  EditLine(h.console, text, 80);
  EXPECT_EQ(text, "AXBYCD");
  EXPECT_EQ(h.screen.RowText(3).substr(78), "AX");
  EXPECT_EQ(h.Row(4), "BYCD");
}

// ABC covers three of the ten # signs. After Del the line is rewritten as "BC ", so the third cell
// turns blank and the seven signs behind it stay.
TEST(LineEditor, DelCoversTheFreedPlaceWithABlank) {
  HeadlessConsole h;
  h.screen.Write(std::string(10, '#'));
  h.screen.GotoXY(1, 1);
  Push(h, Text("ABC") + std::vector<Key>{kHome, kDel} + Text("\r"));
  std::string text;
  EditLine(h.console, text, 80);
  EXPECT_EQ(text, "BC");
  EXPECT_EQ(h.Row(1), "BC #######");
}

// Blanks around the number are trimmed, but one inside stays and makes "4 2" invalid. 32767 and
// -32768 are the last values accepted on each side.
TEST(ReadNumber, Cases) {
  struct Case {
    const char* typed;
    int number;
  };
  for (const Case& c : {Case{"12X", 0}, Case{"-5", -5}, Case{"+7", 7}, Case{"", 0},
                        Case{"  42 ", 42}, Case{"4 2", 0}, Case{"-", 0}, Case{"32767", 32767},
                        Case{"32768", 0}, Case{"-32768", -32768}, Case{"--1", 0}}) {
    HeadlessConsole h;
    h.keyboard.PushText(std::string(c.typed) + "\r");
    EXPECT_EQ(ReadNumber(h.console), c.number) << c.typed;
  }
}

// 0 and 10 lie just outside the range. Enter ends each line, so every new prompt stands one row
// lower.
TEST(ReadNumber, InRangeAsksAgain) {
  HeadlessConsole h;
  h.keyboard.PushText("0\r10\r5\r");
  EXPECT_EQ(ReadNumberInRange(h.console, "Zahl", 1, 9), 5);
  EXPECT_EQ(h.Row(1), "Zahl (1-9): 0");
  EXPECT_EQ(h.Row(2), "Zahl (1-9): 10");
  EXPECT_EQ(h.Row(3), "Zahl (1-9): 5");
}

// No key is queued, so the wait runs its full time on the headless console's clock.
TEST(BeepAndWait, BeepsAndWaitsFourSecondsOrForAKey) {
  HeadlessConsole h;
  BeepAndWait(h.console);
  EXPECT_EQ(h.screen.BellCount(), 1);
  EXPECT_NEAR(static_cast<double>(h.clock.NowMilliseconds()), 4000, 100);
}

}  // namespace
}  // namespace console
