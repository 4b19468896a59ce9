/*
 * Cuts a terminal's byte stream into key and mouse events held in a queue. Feed appends to a
 * buffer and Decode takes one step at a time off its front: DecodeFront picks a reader by the
 * first bytes, and the reader answers with either the bytes used and perhaps an event, or a
 * request to wait. Waiting leaves the buffer untouched, so the same front is read again from its
 * first byte when more arrives. Flush breaks such a wait, and Next hands out events in the order
 * they were decoded.
 */
#include "platform/key_decoder.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr char kEsc = 0x1B;
constexpr unsigned char kShiftTab = 15;  // PC scan code
constexpr unsigned char kF11 = 133, kF12 = 134;
constexpr unsigned char kCtrlAt = 3;     // Ctrl-@ sends a zero byte; the PC reports scan 3
// Counted from the ESC, so "ESC [" takes two of these bytes.
constexpr std::size_t kLongestSequence = 32;

// What one attempt at the front of the buffer gave.
struct Step {
  enum class Status { kDone, kIncomplete } status = Status::kDone;
  std::size_t length = 0;  // bytes used when done
  std::optional<InputEvent> event;  // none for sequences that mean nothing here
};

// The length must be at least 1, or Decode would read the same front forever.
Step Done(std::size_t length, std::optional<InputEvent> event = std::nullopt) {
  return {Step::Status::kDone, length, event};
}
Step Incomplete() { return {Step::Status::kIncomplete, 0, std::nullopt}; }

// Shared by "ESC [" and "ESC O" sequences, which use the same letters for these keys. A letter not
// listed gives no event, yet its sequence is still used up.
std::optional<InputEvent> FromFinalLetter(char final) {
  switch (final) {
    case 'A': return InputEvent::Extended(scan::Up);
    case 'B': return InputEvent::Extended(scan::Down);
    case 'C': return InputEvent::Extended(scan::Right);
    case 'D': return InputEvent::Extended(scan::Left);
    case 'H': return InputEvent::Extended(scan::Home);
    case 'F': return InputEvent::Extended(scan::End);
    case 'P': return InputEvent::Extended(scan::F1);
    case 'Q': return InputEvent::Extended(scan::F2);
    case 'R': return InputEvent::Extended(scan::F3);
    case 'S': return InputEvent::Extended(scan::F4);
    case 'Z': return InputEvent::Extended(kShiftTab);
    default: return std::nullopt;
  }
}

// The VT220 "ESC [ n ~" keys (rxvt ends its modified forms with $, ^ or @).
std::optional<InputEvent> FromTildeNumber(int number) {
  switch (number) {
    case 1: case 7: return InputEvent::Extended(scan::Home);
    case 2: return InputEvent::Extended(scan::Ins);
    case 3: return InputEvent::Extended(scan::Del);
    case 4: case 8: return InputEvent::Extended(scan::End);
    case 5: return InputEvent::Extended(scan::PgUp);
    case 6: return InputEvent::Extended(scan::PgDn);
    case 11: return InputEvent::Extended(scan::F1);
    case 12: return InputEvent::Extended(scan::F2);
    case 13: return InputEvent::Extended(scan::F3);
    case 14: return InputEvent::Extended(scan::F4);
    case 15: return InputEvent::Extended(scan::F5);
    case 17: return InputEvent::Extended(scan::F6);
    case 18: return InputEvent::Extended(scan::F7);
    case 19: return InputEvent::Extended(scan::F8);
    case 20: return InputEvent::Extended(scan::F9);
    case 21: return InputEvent::Extended(scan::F10);
    case 23: return InputEvent::Extended(kF11);
    case 24: return InputEvent::Extended(kF12);
    default: return std::nullopt;
  }
}

// Numbers of a parameter string "1;5" (empty fields count as 0).
std::vector<int> Numbers(std::string_view params) {
  // Starting with one zero means the result is never empty, so callers may take front() even for
  // "". "1;5" gives {1, 5} and ";5" gives {0, 5}.
  std::vector<int> numbers(1, 0);
  for (char ch : params) {
    if (ch == ';') {
      numbers.push_back(0);
    } else if (ch >= '0' && ch <= '9' && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (ch - '0');
    }
  }
  return numbers;
}

// Only the low two bits name the button; 3 means none. Modifier bits such as 16 for Ctrl fall away
// here, so 16 reads as the left button.
int ButtonBit(int code) {
  switch (code & 3) {
    case 0: return 1;  // left
    case 1: return 4;  // middle
    case 2: return 2;  // right
    default: return 0;
  }
}

// The order of the tests matters: motion is checked before "no button", so 35 (32 + 3) is a move
// with button 0 and not a release.
std::optional<InputEvent> MouseEvent(int code, int column, int row, bool released) {
  if (code & 64) return std::nullopt;  // wheel
  MouseReport report;
  report.button = ButtonBit(code);
  report.column = column;
  report.row = row;
  if (released) {
    report.action = MouseReport::Action::kRelease;
  } else if (code & 32) {
    report.action = MouseReport::Action::kMove;
  } else if (report.button == 0) {
    report.action = MouseReport::Action::kRelease;  // X10 reports every release so
  } else {
    report.action = MouseReport::Action::kPress;
  }
  return InputEvent::Mouse(report);
}

// ESC [ ... : bytes from `start` (just after the "[").
Step ControlSequence(std::string_view bytes) {
  const std::size_t start = 2;
  if (bytes.size() <= start) return Incomplete();
  // Linux console F1..F5: ESC [ [ A .. ESC [ [ E.
  if (bytes[start] == '[') {
    // "[" would also pass as a final byte below, ending the sequence early and leaving the letter
    // to be read as a typed key.
    if (bytes.size() <= start + 1) return Incomplete();
    const char letter = bytes[start + 1];
    // Relies on F1 to F5 having consecutive scan codes: "E" gives F1 + 4.
    if (letter >= 'A' && letter <= 'E')
      return Done(start + 2, InputEvent::Extended(static_cast<unsigned char>(scan::F1 + letter - 'A')));
    return Done(start + 2);
  }
  // X10 mouse: ESC [ M and three bytes, each value + 32.
  if (bytes[start] == 'M') {
    // Must come before the general scan, which would stop at "M" and leave the three data bytes to
    // be read as keys.
    if (bytes.size() < start + 4) return Incomplete();
    // The cast keeps bytes above 0x7F positive where char is signed, so 0xFF gives 223. "#" (35)
    // gives 3, which is no button.
    const auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
    return Done(start + 4, MouseEvent(value(start + 1), value(start + 2), value(start + 3), false));
  }
  std::size_t i = start;
  while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) ++i;  // parameters
  // Kept apart because i may still move past intermediate bytes, which must not end up in params.
  const std::size_t paramsEnd = i;
  // Intermediates; rxvt ends its shifted keys with "$" straight after the number.
  const bool rxvtShift = i > start && i < bytes.size() && bytes[i] == '$';
  while (!rxvtShift && i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) ++i;
  // No final byte yet. Normally that means waiting, but past the limit everything scanned is
  // dropped, so endless parameters cannot hold back later keys.
  if (i >= bytes.size()) return i > kLongestSequence ? Done(i) : Incomplete();
  const char final = bytes[i];
  // The offending byte at i is not counted as used, so an ESC that cuts a sequence short still
  // starts its own.
  if (!rxvtShift && (final < 0x40 || final > 0x7E)) return Done(i);  // broken: drop it
  const std::string_view params = bytes.substr(start, paramsEnd - start);
  const Step done = Done(i + 1);

  if (!params.empty() && params.front() == '<') {  // SGR mouse
    if (final != 'M' && final != 'm') return done;
    const std::vector<int> numbers = Numbers(params.substr(1));
    if (numbers.size() != 3) return done;
    return Done(i + 1, MouseEvent(numbers[0], numbers[1], numbers[2], final == 'm'));
  }
  // A leading "=", ">" or "?" marks a private sequence, whose final letter must not be taken for a
  // key.
  if (!params.empty() && (params.front() < '0' || params.front() > ';')) return done;
  // Only the first number picks the key; a modifier after it is ignored, so "3;5~" is plain Del.
  if (final == '~' || final == '$' || final == '^' || final == '@')
    return Done(i + 1, FromTildeNumber(Numbers(params).front()));
  return Done(i + 1, FromFinalLetter(final));
}

// ESC O x, with optional modifier digits before x.
Step SingleShift(std::string_view bytes) {
  std::size_t i = 2;
  while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
  if (i >= bytes.size()) return Incomplete();
  const char final = bytes[i];
  // Tested before the shared letters, since "M" is Enter only after "ESC O".
  if (final == 'M') return Done(i + 1, InputEvent::Ordinary(13));  // keypad Enter
  return Done(i + 1, FromFinalLetter(final));
}

// Reads one character that is not part of an escape sequence. Needs at least one byte.
Step Ordinary(std::string_view bytes) {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  switch (byte) {
    case 0x00: return Done(1, InputEvent::Extended(kCtrlAt));
    case 0x7F: return Done(1, InputEvent::Ordinary(8));  // Backspace
    default: break;
  }
  if (byte < 0x80) return Done(1, InputEvent::Ordinary(byte));
  // Bytes from 0x80 up belong to UTF-8 characters. A cut character waits for its rest, while an
  // invalid one or one without a code page 437 code beeps.
  const Utf8Step step = DecodeUtf8(bytes);
  if (step.status == Utf8Status::kIncomplete) return Incomplete();
  if (step.status == Utf8Status::kInvalid) return Done(step.length, InputEvent::Beep());
  const std::optional<unsigned char> code = FromUnicode(step.codePoint);
  return Done(step.length, code ? InputEvent::Ordinary(*code) : InputEvent::Beep());
}

// Needs a non-empty buffer. A single ESC must wait, because the next byte decides whether it
// begins a sequence or is the key itself.
Step DecodeFront(std::string_view bytes) {
  if (bytes[0] != kEsc) return Ordinary(bytes);
  if (bytes.size() == 1) return Incomplete();
  if (bytes[1] == '[') return ControlSequence(bytes);
  if (bytes[1] == 'O') return SingleShift(bytes);
  // ESC and anything else: the Esc key, and the rest read on its own.
  return Done(1, InputEvent::Ordinary(27));
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode();
}

// Runs until the buffer is empty or its front is unfinished, so what stays held always begins with
// an ESC or a cut UTF-8 character. Flush depends on this.
void KeyDecoder::Decode() {
  while (!buffer_.empty()) {
    const Step step = DecodeFront(buffer_);
    if (step.status == Step::Status::kIncomplete) return;
    if (step.event) events_.push_back(*step.event);
    buffer_.erase(0, step.length);
  }
}

// Each round removes at least one byte, so the loop ends. With "ESC [ 1" held, the ESC becomes a
// key and Decode then reads "[" and "1" as typed characters.
void KeyDecoder::Flush() {
  while (!buffer_.empty()) {
    if (buffer_[0] == kEsc) {
      events_.push_back(InputEvent::Ordinary(27));
      buffer_.erase(0, 1);
    } else {
      events_.push_back(InputEvent::Beep());  // an unfinished UTF-8 character
      buffer_.clear();
    }
    // The rest may stop at another unfinished sequence: after "ESC [ M ESC" the second ESC is held
    // again and needs another round.
    Decode();
  }
}

// An empty result means only that no event is ready; bytes may still be pending.
std::optional<InputEvent> KeyDecoder::Next() {
  if (events_.empty()) return std::nullopt;
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

}  // namespace platform
