/*
 * Checks the decoder by feeding it byte strings and comparing the events that come out. Two tables
 * cover input that is complete on arrival and input that must wait for Flush, each row running on
 * fresh decoders so that no held bytes leak into the next. Two further tests keep a single decoder
 * across several Feed calls, to check sequences cut between reads and the dropping of an overlong
 * one.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using E = InputEvent;
using A = MouseReport::Action;

// Lets the table rows state a mouse event in one short call, with the button given as the PC bit
// (1, 2 or 4) and not as the terminal's number.
E Mouse(A action, int button, int column, int row) { return E::Mouse({action, button, column, row}); }

// Feeds everything in one call to a new decoder and drains its queue. Without flush, bytes still
// held at the end leave no trace in the result, so a caller that cares about them must check
// Pending itself.
std::vector<E> Decode(const std::string& bytes, bool flush) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  if (flush) decoder.Flush();
  std::vector<E> events;
  while (auto event = decoder.Next()) events.push_back(*event);
  return events;
}

// Each row is complete input, so its events must appear without Flush. Sequences that are dropped
// expect an empty list, or just the key that follows them, which shows that exactly the right
// number of bytes was used.
TEST(KeyDecoder, ByteSequencesGiveEvents) {
  const struct {
    // A string built from a literal stops at the first zero byte, so the Ctrl-@ row builds its
    // one-byte string by count. The row with 0xFF splits its literal because the "a" after it
    // would otherwise be read as another hex digit.
    std::string bytes;
    std::vector<E> events;
  } cases[] = {
      // Ordinary keys and control keys.
      {"aZ9 ", {E::Ordinary('a'), E::Ordinary('Z'), E::Ordinary('9'), E::Ordinary(' ')}},
      {"\r", {E::Ordinary(13)}},
      {"\n", {E::Ordinary(10)}},
      {"\x7f", {E::Ordinary(8)}},
      {"\x08", {E::Ordinary(8)}},
      {"\t", {E::Ordinary(9)}},
      {"\x03\x11\x13\x1a", {E::Ordinary(3), E::Ordinary(17), E::Ordinary(19), E::Ordinary(26)}},
      {std::string(1, '\0'), {E::Extended(3)}},
      // UTF-8 to code page 437.
      {"\xC3\xA9", {E::Ordinary(130)}},
      {"\xC3\x9C\xC3\x9F", {E::Ordinary(0x9A), E::Ordinary(0xE1)}},
      {"\xE2\x82\xAC", {E::Beep()}},       // euro sign: not in code page 437
      {"\xF0\x9F\x98\x80x", {E::Beep(), E::Ordinary('x')}},
      {"\xFF" "a", {E::Beep(), E::Ordinary('a')}},
      // Cursor keys: xterm normal and application mode, modifiers ignored.
      {"\x1b[A", {E::Extended(scan::Up)}},
      {"\x1b[B", {E::Extended(scan::Down)}},
      {"\x1b[C", {E::Extended(scan::Right)}},
      {"\x1b[D", {E::Extended(scan::Left)}},
      {"\x1bOA", {E::Extended(scan::Up)}},
      {"\x1bOD", {E::Extended(scan::Left)}},
      {"\x1b[1;5A", {E::Extended(scan::Up)}},
      {"\x1b[1;2C", {E::Extended(scan::Right)}},
      // Home and End in their many forms.
      {"\x1b[H", {E::Extended(scan::Home)}},
      {"\x1b[F", {E::Extended(scan::End)}},
      {"\x1bOH", {E::Extended(scan::Home)}},
      {"\x1bOF", {E::Extended(scan::End)}},
      {"\x1b[1~", {E::Extended(scan::Home)}},
      {"\x1b[4~", {E::Extended(scan::End)}},
      {"\x1b[7~", {E::Extended(scan::Home)}},  // rxvt
      {"\x1b[8~", {E::Extended(scan::End)}},
      {"\x1b[7$", {E::Extended(scan::Home)}},  // rxvt with Shift
      // Editing keys.
      {"\x1b[2~", {E::Extended(scan::Ins)}},
      {"\x1b[3~", {E::Extended(scan::Del)}},
      {"\x1b[3;5~", {E::Extended(scan::Del)}},
      {"\x1b[5~", {E::Extended(scan::PgUp)}},
      {"\x1b[6~", {E::Extended(scan::PgDn)}},
      // Function keys: xterm, vt220/rxvt, linux console.
      {"\x1bOP", {E::Extended(scan::F1)}},
      {"\x1bOQ", {E::Extended(scan::F2)}},
      {"\x1bOR", {E::Extended(scan::F3)}},
      {"\x1bOS", {E::Extended(scan::F4)}},
      {"\x1b[1;2P", {E::Extended(scan::F1)}},
      {"\x1bO2P", {E::Extended(scan::F1)}},
      {"\x1b[11~", {E::Extended(scan::F1)}},
      {"\x1b[12~", {E::Extended(scan::F2)}},
      {"\x1b[13~", {E::Extended(scan::F3)}},
      {"\x1b[14~", {E::Extended(scan::F4)}},
      {"\x1b[15~", {E::Extended(scan::F5)}},
      {"\x1b[17~", {E::Extended(scan::F6)}},
      {"\x1b[18~", {E::Extended(scan::F7)}},
      {"\x1b[19~", {E::Extended(scan::F8)}},
      {"\x1b[20~", {E::Extended(scan::F9)}},
      {"\x1b[21~", {E::Extended(scan::F10)}},
      {"\x1b[[A", {E::Extended(scan::F1)}},
      {"\x1b[[E", {E::Extended(scan::F5)}},
      {"\x1bOM", {E::Ordinary(13)}},  // keypad Enter
      // Sequences that mean nothing here are dropped whole.
      {"\x1b[I\x1b[O", {}},             // focus in and out
      {"\x1b[?1;2c" "a", {E::Ordinary('a')}},
      {"\x1b[99~", {}},
      // Keys run together.
      {"a\x1b[Ab", {E::Ordinary('a'), E::Extended(scan::Up), E::Ordinary('b')}},
      {"\x1b[A\x1b[B", {E::Extended(scan::Up), E::Extended(scan::Down)}},
      // ESC followed by an ordinary byte (Alt or a quick typist): Esc, then the byte.
      {"\x1bx", {E::Ordinary(27), E::Ordinary('x')}},
      {"\x1b\x1b[A", {E::Ordinary(27), E::Extended(scan::Up)}},
      // SGR mouse reports.
      {"\x1b[<0;10;5M", {Mouse(A::kPress, 1, 10, 5)}},
      {"\x1b[<0;10;5m", {Mouse(A::kRelease, 1, 10, 5)}},
      {"\x1b[<2;1;1M", {Mouse(A::kPress, 2, 1, 1)}},
      {"\x1b[<1;80;25M", {Mouse(A::kPress, 4, 80, 25)}},
      {"\x1b[<35;41;12M", {Mouse(A::kMove, 0, 41, 12)}},   // motion, no button
      {"\x1b[<32;41;12M", {Mouse(A::kMove, 1, 41, 12)}},   // drag with the left button
      {"\x1b[<16;3;4M", {Mouse(A::kPress, 1, 3, 4)}},      // Ctrl ignored
      {"\x1b[<64;3;4M\x1b[<65;3;4M", {}},                  // wheel
      {"\x1b[<0;200;100M", {Mouse(A::kPress, 1, 200, 100)}},
      // X10 mouse reports.
      {"\x1b[M !!", {Mouse(A::kPress, 1, 1, 1)}},
      {"\x1b[M#**", {Mouse(A::kRelease, 0, 10, 10)}},
  };
  for (const auto& c : cases) {
    // The bytes are printed on failure, as the line number is the same for every row.
    EXPECT_EQ(Decode(c.bytes, false), c.events) << testing::PrintToString(c.bytes);
  }
}

// Each row ends in the middle of a sequence or character. It must stay pending after Feed, and
// Flush must then turn it into keys or a beep.
TEST(KeyDecoder, UnfinishedInputWaitsForTheEscapeDelay) {
  const struct {
    std::string bytes;
    // The whole list of events, including those already given before the flush.
    std::vector<E> afterFlush;
  } cases[] = {
      {"\x1b", {E::Ordinary(27)}},
      {"\x1b[", {E::Ordinary(27), E::Ordinary('[')}},
      {"\x1bO", {E::Ordinary(27), E::Ordinary('O')}},
      {"\x1b[1;5", {E::Ordinary(27), E::Ordinary('['), E::Ordinary('1'), E::Ordinary(';'),
                    E::Ordinary('5')}},
      {"\x1b\x1b", {E::Ordinary(27), E::Ordinary(27)}},
      {"\xC3", {E::Beep()}},
      {"\x1b[<0;1", {E::Ordinary(27), E::Ordinary('['), E::Ordinary('<'), E::Ordinary('0'),
                     E::Ordinary(';'), E::Ordinary('1')}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    decoder.Feed(c.bytes);
    EXPECT_TRUE(decoder.Pending()) << testing::PrintToString(c.bytes);
    // Asks for fewer events and not for none, because "ESC ESC" yields its first Esc at once: the
    // second ESC shows that the first began no sequence. That row gives 1 event before the flush
    // and 2 after it.
    EXPECT_LT(Decode(c.bytes, false).size(), c.afterFlush.size()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(Decode(c.bytes, true), c.afterFlush) << testing::PrintToString(c.bytes);
  }
}

// Uses one decoder throughout, since the point is what it keeps between Feed calls.
TEST(KeyDecoder, SequencesSplitAcrossReads) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  decoder.Feed("[");
  decoder.Feed("2");
  // "ESC [ 2" could still become Ins ("2~") or a function key ("21~"), so no event may come out
  // yet.
  EXPECT_EQ(decoder.Next(), std::nullopt);
  // Finishes "ESC [ 21~", which is F10, and in the same read starts a two-byte character, so one
  // Feed both completes and begins something.
  decoder.Feed("1~\xC3");
  EXPECT_EQ(decoder.Next(), E::Extended(scan::F10));
  EXPECT_EQ(decoder.Next(), std::nullopt);
  // Together with the held 0xC3 this is é, code 130 in code page 437.
  decoder.Feed("\xA9");
  EXPECT_EQ(decoder.Next(), E::Ordinary(130));
  EXPECT_FALSE(decoder.Pending());
}

// The sequence has 42 bytes with its "ESC [" and no final byte, which is over the decoder's limit
// of 32, so it is dropped without waiting for Flush.
TEST(KeyDecoder, OverlongGarbageIsDropped) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[" + std::string(40, '1'));
  EXPECT_FALSE(decoder.Pending());
  // Were the digits still held, this "a" would be taken as their final byte and vanish with them.
  // Getting it as the first event also shows that the dropped bytes gave neither keys nor a beep.
  decoder.Feed("a");
  EXPECT_EQ(decoder.Next(), E::Ordinary('a'));
}

}  // namespace
}  // namespace platform
