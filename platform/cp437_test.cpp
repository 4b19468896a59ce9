/*
 * Checks the code page 437 conversions in both directions and the UTF-8 decoding and encoding
 * steps. Single characters come first, then whole strings, then the decoder and encoder by
 * themselves. Expected strings are spelled as bytes, so they do not depend on the encoding of the
 * source file.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace platform {
namespace {

TEST(Cp437, KnownGlyphs) {
  const struct {
    unsigned char byte;
    char32_t codePoint;
  } cases[] = {
      {0x00, U' '},     {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x1F, U'\u25BC'},
      {'A', U'A'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x81, U'\u00FC'},
      {0x82, U'\u00E9'}, {0x9E, U'\u20A7'}, {0xB3, U'\u2502'}, {0xC9, U'\u2554'},
      {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUnicode(c.byte), c.codePoint) << int(c.byte);
  }
}

TEST(Cp437, EveryByteFromOneToFFRoundTrips) {
  // Byte 0 is left out: it shows as a space, and a space can lead back to only one byte.
  for (int byte = 1; byte < 256; ++byte) {
    const auto back = FromUnicode(ToUnicode(static_cast<unsigned char>(byte)));
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp437, FromUnicodeControlsAliasesAndGaps) {
  EXPECT_EQ(FromUnicode(3), 3);  // Ctrl-C typed
  EXPECT_EQ(FromUnicode(0), 0);
  // Greek beta shares the byte 0xE1 with the German sharp s, U+00DF, which is the one ToUnicode
  // gives back.
  EXPECT_EQ(FromUnicode(U'\u03B2'), 0xE1);
  EXPECT_EQ(FromUnicode(U'\u20AC'), std::nullopt);  // euro sign
  EXPECT_EQ(FromUnicode(U'\u00C0'), std::nullopt);  // A grave: not in the set
  EXPECT_EQ(FromUnicode(0x1F600), std::nullopt);
}

TEST(Cp437, Utf8ToCp437) {
  EXPECT_EQ(Utf8ToCp437("Taste dr\xC3\xBC" "cken..."), "Taste dr\x81" "cken...");
  EXPECT_EQ(Utf8ToCp437("\xE2\x95\x94\xE2\x95\x90"), "\xC9\xCD");
  EXPECT_EQ(Utf8ToCp437("a\xE2\x82\xAC" "b"), "a?b");        // no byte for the euro
  EXPECT_EQ(Utf8ToCp437("a\xFF" "b", '_'), "a_b");            // malformed byte
  // The lone lead byte at the end gives one replacement, not an error.
  EXPECT_EQ(Utf8ToCp437("a\xC3"), "a?");                      // cut sequence
  EXPECT_EQ(Utf8ToCp437("x\r\n"), "x\r\n");
}

TEST(Cp437, Cp437ToUtf8KeepsLineEndsAndTabs) {
  EXPECT_EQ(Cp437ToUtf8("A\x82\tb\r\n"), "A\xC3\xA9\tb\r\n");
  EXPECT_EQ(Cp437ToUtf8("\x01\x7F"), "\xE2\x98\xBA\xE2\x8C\x82");
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8("\x81\x94\xE1=STRASSE\r\n")), "\x81\x94\xE1=STRASSE\r\n");
}

// An incomplete sequence has length 0, as more bytes could still finish it; an invalid one has
// length 1, so a caller can step over one byte and go on.
TEST(Utf8, DecodeSteps) {
  const struct {
    std::string bytes;
    Utf8Status status;
    char32_t codePoint;
    std::size_t length;
  } cases[] = {
      {"a", Utf8Status::kComplete, U'a', 1},
      {"\xC3\xA9x", Utf8Status::kComplete, U'\u00E9', 2},
      {"\xE2\x82\xAC", Utf8Status::kComplete, U'\u20AC', 3},
      {"\xF0\x9F\x98\x80", Utf8Status::kComplete, 0x1F600, 4},
      {"\xE2\x82", Utf8Status::kIncomplete, 0, 0},
      {"\xC0\x80", Utf8Status::kInvalid, 0, 1},      // overlong
      {"\xED\xA0\x80", Utf8Status::kInvalid, 0, 1},  // surrogate
      {"\x80", Utf8Status::kInvalid, 0, 1},
      {"\xC3x", Utf8Status::kInvalid, 0, 1},
  };
  for (const auto& c : cases) {
    const Utf8Step step = DecodeUtf8(c.bytes);
    EXPECT_EQ(step.status, c.status) << c.bytes;
    EXPECT_EQ(step.codePoint, c.codePoint) << c.bytes;
    EXPECT_EQ(step.length, c.length) << c.bytes;
  }
}

TEST(Utf8, EncodesEveryLength) {
  // The four code points take 1, 2, 3 and 4 bytes, and decoding must use up exactly what was
  // appended.
  for (char32_t cp : {U'a', U'\u00E9', U'\u2302', char32_t{0x1F600}}) {
    std::string encoded;
    AppendUtf8(encoded, cp);
    const Utf8Step step = DecodeUtf8(encoded);
    EXPECT_EQ(step.codePoint, cp);
    EXPECT_EQ(step.length, encoded.size());
  }
}

}  // namespace
}  // namespace platform
