#include "platform/escaped_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EscapeControls, ControlBytesAndBrokenUtf8AreWrittenAsHex) {
  struct Case {
    std::string_view text;
    std::string_view shown;
  };
  const Case cases[] = {
      {"P.RTL", "P.RTL"},
      {"\x1b[2J", "\\x1b[2J"},                      // clear the screen
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},   // set the window title
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"del\x7f", "del\\x7f"},
      {"\x9b" "2J", "\\x9b2J"},                     // CSI as one byte
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},            // CSI in UTF-8
      {"R\xc3\xa4tsel \xcf\x86", "R\xc3\xa4tsel \xcf\x86"},  // letters stay
      {"cut \xc3", "cut \\xc3"},
      {"Gr\x84" "tsel", "Gr\\x84tsel"},             // code page 437 byte
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, EscapeControls(c.text)) << c.text;
}

TEST(EscapeCp437Name, ControlBytesEscapedTheRestAsUtf8) {
  EXPECT_EQ(EscapeCp437Name("R\x84tsel.RTL"), "R\xc3\xa4tsel.RTL");
  EXPECT_EQ(EscapeCp437Name("E\x1bX\x7f.RTL\x0d"), "E\\x1bX\\x7f.RTL\\x0d");
}

}  // namespace
}  // namespace platform
