/*
 * Tests that the source text of a message file and its in-memory form convert into each other.
 * Most parsing tests go through Parse, which expects no errors, while the error table calls
 * ParseSource directly and looks at the first diagnostic. The last two tests start from a
 * MessageFile built by hand: one formats it and parses the result back, the other compares the
 * written text exactly.
 */
#include "tools/hlpc/message_source.h"

#include <gtest/gtest.h>

namespace hlpc {
namespace {

// The streamed text is evaluated only when the expectation fails, so errors.front() is not reached
// on an empty list.
MessageFile Parse(std::string_view source, NumberRange range = {}) {
  std::vector<Diagnostic> errors;
  MessageFile file = ParseSource(source, range, errors);
  EXPECT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().text;
  return file;
}

TEST(MessageSource, LinesEscapesAndCodePage) {
  const MessageFile file = Parse(
      "# comment before\n"
      "@106\n"
      "Ihre Wahl:{noend}\n"
      "@73\r\n"
      "{initial}A  Abk\xC3\xBCrzungen\r\n"
      "# a comment inside a message is no line of it\n"
      "\n"
      "  \"B\" x {{y} {param}{sp}\n"
      "{page}{field}{blink}{noend}\n"
      "{/initial}{7}{255}\n"
      "\n"
      "\n");
  ASSERT_EQ(file.messages.size(), 2u);
  EXPECT_EQ(file.messages[0].number, 106);
  EXPECT_EQ(file.messages[0].lines, std::vector<std::string>{"Ihre Wahl:\xFC"});
  EXPECT_EQ(file.messages[1].number, 73);
  EXPECT_EQ(file.messages[1].sourceLine, 4);
  // The literals are split after a hex escape where a hex digit follows: "\xF4A" would be read as
  // one escape.
  EXPECT_EQ(file.messages[1].lines,
            (std::vector<std::string>{"\xF4" "A  Abk\x81rzungen", "", "  \"B\" x {y} \xF9 ",
                                      "\xF8\xFA\xFB\xFC", "\xF5\x07\xFF"}));
}

TEST(MessageSource, TrailingBlanksAndEmptyLastLines) {
  // A trailing tab is dropped like a trailing blank. {} also keeps the empty line above it, so
  // message 40 has three lines; the empty one after {} is dropped.
  const MessageFile file = Parse(
      "@title\nLATTICE   \n@40\nA  \t\n\n{}\n\n@41\n{sp}\n");
  EXPECT_EQ(file.title, std::vector<std::string>{"LATTICE"});
  EXPECT_EQ(file.messages[0].lines, (std::vector<std::string>{"A", "", ""}));
  EXPECT_EQ(file.messages[1].lines, std::vector<std::string>{" "});
}

TEST(MessageSource, ErrorsNameTheirLine) {
  struct Case {
    const char* source;
    int line;
    const char* contains;
  };
  // Some characters do have a code page 437 byte, but one with a meaning of its own: the degree
  // sign is 248, the byte of {page}, and the black square is 254, the marker.
  const Case cases[] = {
      {"@40\nPreis 5 \xE2\x82\xAC\n", 2, "no code page 437 byte"},
      {"@40\n20 \xC2\xB0\n", 2, "{page}"},
      {"@40\n\xE2\x96\xA0\n", 2, "marker"},
      {"@40\n\xE2\x98\xBA\n", 2, "control byte 1"},
      {"@40\na\tb\n", 2, "tab"},
      {"@40\n{pgae}\n", 2, "unknown escape"},
      {"@40\n{page\n", 2, "without"},
      {"@40\n{13}\n", 2, "split"},
      {"@40\n{254}\n", 2, "marker"},
      {"@40\n{300}\n", 2, "not a byte"},
      {"@40\nA{noend}B\n", 2, "{noend} must end"},
      {"@40\nA{blink}B\n", 2, "{blink} must end"},
      {"@40\nA\n\n@40\nB\n", 4, "twice"},
      {"@231\nA\n", 1, "outside"},
      {"Hallo\n@40\nA\n", 1, "before the first message"},
      {"@40\nA\n@title\nT\n", 3, "@title"},
      {"@4x\nA\n", 1, "unknown line"},
      {"@40\n\xFF\n", 2, "malformed"},
  };
  for (const Case& c : cases) {
    std::vector<Diagnostic> errors;
    // The range ends at 230, so @231 lies just outside. Later diagnostics are not compared.
    ParseSource(c.source, {32, 230}, errors);
    ASSERT_FALSE(errors.empty()) << c.source;
    EXPECT_EQ(errors.front().line, c.line) << c.source;
    EXPECT_NE(errors.front().text.find(c.contains), std::string::npos)
        << c.source << " gave " << errors.front().text;
  }
}

TEST(MessageSource, BlinkBeforeNoEndIsAllowed) {
  EXPECT_EQ(Parse("@40\nA{blink}{noend}\n").messages[0].lines[0], "A\xFB\xFC");
}

TEST(MessageSource, FormatReadsBackEveryByte) {
  MessageFile file;
  file.title = {"# not a comment", ""};
  std::string all;
  // Puts 253 byte values into one line; 13 and 10 would split it and 254 is the marker.
  for (int b = 0; b < 256; ++b)
    if (b != 13 && b != 10 && b != 254) all.push_back(static_cast<char>(b));
  file.messages.push_back({200, {all, "", "@x", "{sp}  ", "  "}, 0});
  file.messages.push_back({201, {}, 0});
  file.messages.push_back({202, {"", ""}, 0});
  std::vector<Diagnostic> errors;
  const MessageFile back = ParseSource(FormatSource(file), {}, errors);
  ASSERT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().text;
  EXPECT_EQ(back.title, file.title);
  ASSERT_EQ(back.messages.size(), file.messages.size());
  // sourceLine is left out of the comparison: it is 0 in the hand-built file, while parsing
  // records real line numbers.
  for (std::size_t i = 0; i < file.messages.size(); ++i) {
    EXPECT_EQ(back.messages[i].number, file.messages[i].number);
    EXPECT_EQ(back.messages[i].lines, file.messages[i].lines);
  }
}

TEST(MessageSource, FormatIsReadable) {
  MessageFile file;
  file.messages.push_back({106, {"Ihre Wahl:\xFC"}, 0});
  file.messages.push_back({65, {"\xF4" "Gr\x81\xE1" "e", "\xF8"}, 0});
  EXPECT_EQ(FormatSource(file),
            "@106\nIhre Wahl:{noend}\n\n@65\n{initial}Gr\xC3\xBC\xC3\x9F" "e\n{page}\n");
}

}  // namespace
}  // namespace hlpc
