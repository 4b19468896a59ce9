/*
 * Runs entry validation on the headless fixture, with typed keys scripted and the messages read
 * back from its screen. One test feeds raw entries straight to the validator, the other goes
 * through the prompt.
 */
#include "lexedit/entry_validation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lexedit/lexedit_fixture.h"

namespace lexedit {
namespace {

TEST(EntryValidation, Table) {
  struct Case {
    const char* text;
    bool swap;
    bool valid;
    const char* result;  // the normalised entry, or the messages shown
  } cases[] = {
      {"f\x82lin = CHAT", false, true, "f\x82lin=CHAT"},
      {"f\x82lin = CHAT", true, true, "CHAT=f\x82lin"},
      {"CHAT=f\x82lin", true, true, "CHAT=f\x82lin"},
      {" CHAT\t= animal ", false, true, "CHAT=animal"},
      {"CHAT=", false, false, "#35"},
      {"=CHAT", false, false, "#35"},
      {"CHAT", false, false, "#37"},
      {"un chat=f\x82lin", false, false, "#36"},
      {"Chat=f\x82lin", false, false, "#36"},
      {"CHAT=1er", false, false, "#83"},
      {"CHAT=a=b", false, false, "#82"},
      {"1er=CHAT", true, false, "#83"},
      {"CHAT=\x82t\x82", false, true, "CHAT=\x82t\x82"},
      {"CHAT=.x=y", false, false, "#82#83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh fixture for each row keeps the messages of one case off the screen compared in the
    // next.
    testing::HeadlessLexedit lex;
    lex.Prepare();
    std::string result;
    const bool valid = ValidateEntry(lex.state, c.text, c.swap, result);
    EXPECT_EQ(valid, c.valid);
    if (c.valid) {
      EXPECT_EQ(result, c.result);
    } else {
      std::string shown = lex.Screen();
      // Line breaks go, so that messages compare as one run: "CHAT=.x=y" breaks both definition
      // rules and must give "#82#83".
      shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
      EXPECT_EQ(shown, c.result);
      EXPECT_GE(lex.screen.BellCount(), 1);
    }
  }
}

TEST(EntryValidation, InputEntryLine) {
  testing::HeadlessLexedit lex;
  lex.Prepare();
  lex.keys.PushText("chat=FELIN\r");
  std::string text;
  EXPECT_TRUE(InputEntryLine(lex.state, text));
  EXPECT_EQ(text, "chat=FELIN");
  // Enter alone must also clear the text left by the previous call.
  lex.keys.PushText("\r");
  EXPECT_TRUE(InputEntryLine(lex.state, text));
  EXPECT_EQ(text, "");
  // Of 100 letters typed 80 are kept; without a "=" they fail, yet `text` still holds them.
  lex.keys.PushText(std::string(100, 'A') + "\r");
  EXPECT_FALSE(InputEntryLine(lex.state, text));
  EXPECT_EQ(text.size(), 80u);
}

}  // namespace
}  // namespace lexedit
