/*
 * Checks the .HLP encoder and decoder against literal byte strings and then against each other.
 * The decoder cases cover stray LF bytes, text without a final CR, repeated message numbers and a
 * marker with nothing behind it.
 */
#include "tools/hlpc/hlp_file.h"

#include <gtest/gtest.h>

namespace hlpc {
namespace {

TEST(HlpFile, EncodesMarkersNumbersAndCrLf) {
  MessageFile file;
  file.title = {"T"};
  file.messages.push_back({175, {"JNWS"}, 0});
  file.messages.push_back({106, {"A:\xFC", ""}, 0});
  // 175 is 0xAF and 106 is 0x6A. The literal is split before "A:" because the A would otherwise be
  // read as a further hex digit.
  EXPECT_EQ(EncodeHlp(file), std::string("T\r\n\xFE\xAFJNWS\r\n\xFE\x6A" "A:\xFC\r\n\r\n"));
}

TEST(HlpFile, DecodesAsTheProgramsRead) {
  std::vector<Diagnostic> warnings;
  const MessageFile file =
      DecodeHlp(std::string("Title\n\r\xFE\x28" "a\rb\r\n\n\rlost\xFE\x29x\r\xFE\x28" "again\r"),
                warnings);
  EXPECT_EQ(file.title, std::vector<std::string>{"Title"});
  ASSERT_EQ(file.messages.size(), 3u);
  EXPECT_EQ(file.messages[0].number, 40);
  // The third line is empty because the LF bytes before its CR do not count; "lost" has no CR and
  // gives the one warning.
  EXPECT_EQ(file.messages[0].lines, (std::vector<std::string>{"a", "b", ""}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].text.find("message 40"), std::string::npos);
  // The last of two messages with one number is the one that counts.
  EXPECT_EQ(FindMessage(file, 40)->lines, std::vector<std::string>{"again"});
  EXPECT_EQ(FindMessage(file, 41)->lines, std::vector<std::string>{"x"});
  EXPECT_EQ(FindMessage(file, 42), nullptr);
}

TEST(HlpFile, MarkerAtTheEndIsReported) {
  std::vector<Diagnostic> warnings;
  const MessageFile file = DecodeHlp(std::string("\xFE\x28" "a\r\xFE"), warnings);
  // Message 40 was complete before the lone marker, so it is kept.
  EXPECT_EQ(file.messages.size(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].text.find("marker"), std::string::npos);
}

TEST(HlpFile, EncodeDecodeRoundTrip) {
  MessageFile file;
  file.messages.push_back({32, {"\xF4" "A \"x\"\xF9", "\xF8", ""}, 0});
  file.messages.push_back({230, {"\xFA" "a"}, 0});
  std::vector<Diagnostic> warnings;
  const MessageFile back = DecodeHlp(EncodeHlp(file), warnings);
  EXPECT_TRUE(warnings.empty());
  // Compared as encoded bytes, since Message defines no equality.
  EXPECT_EQ(EncodeHlp(back), EncodeHlp(file));
}

}  // namespace
}  // namespace hlpc
