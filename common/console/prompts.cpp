/*
 * Asks the user for yes/no answers, menu keys, lines and numbers. The yes/no, command key and line
 * questions first check the typeahead string in the shared Console and take their answer from its
 * front; otherwise they turn to the keyboard. Typed lines go through EditLine, where LineEditor
 * keeps the text, its cursor index and the screen cursor in step until Enter. ReadNumber goes
 * straight to EditLine and hands the text to NumberOfText.
 */
#include "common/console/prompts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/text.h"

namespace console {

namespace {

constexpr int kLeaveKeyLetter = 5;
constexpr int kMaxLineLength = 255;
constexpr int kNumberLength = 20;
constexpr int kWarningSeconds = 4;

// The program's figures decide whether typeahead counts; when they switch it off, a string left
// there is ignored.
bool HasTypeahead(const Console& c) { return c.figures.typeahead && !c.typeahead.empty(); }

unsigned char TakeTypeahead(Console& c) {
  const unsigned char ch = static_cast<unsigned char>(c.typeahead.front());
  c.typeahead.erase(0, 1);
  return ch;
}

// A yes/no answer from the typeahead: any other character is no, or with
// `abortToo` Esc and the abort letter abort (-1).
int TypeaheadAnswer(Console& c, bool abortToo) {
  unsigned char ch = TakeTypeahead(c);
  if (abortToo && ch == key::kEsc) return -1;
  if (c.toAsciiFirst) ch = c.toAsciiFirst(ch);
  ch = UpperAscii(ch);
  // Enter counts as no and is replaced before the echo, so the no letter appears on the screen.
  if (ch == key::kEnter) ch = c.noLetter;
  if (ch == c.yesLetter || ch == c.noLetter) c.screen.WriteChar(ch);
  if (abortToo && ch == c.abortLetter) return -1;
  return ch == c.yesLetter ? 1 : 0;
}

}  // namespace

bool AskYesNo(Console& c) {
  if (!HasTypeahead(c)) return ReadYesNoKey(c);
  return TypeaheadAnswer(c, false) == 1;
}

int AskYesNoOrAbort(Console& c) {
  if (!HasTypeahead(c)) return ReadYesNoAbortKey(c);
  return TypeaheadAnswer(c, true);
}

unsigned char ReadCommandKey(Console& c, bool prompt, int promptMessage) {
  if (prompt) ShowMessage(c, promptMessage);
  unsigned char ch;
  if (HasTypeahead(c)) {
    ch = UpperLetter(c, TakeTypeahead(c));
    // A typeahead character is not an extended key; a flag left set by an earlier key would turn
    // it into H or ? below.
    c.extended = false;
  } else {
    ch = ReadLetter(c);
  }
  if (!prompt) return ch;
  if (c.extended)
    ch = ch == platform::scan::F1 ? 'H' : '?';
  else if (ch == key::kEnter || ch == key::kEsc)
    ch = KeyLetter(c, kLeaveKeyLetter);
  if (ch >= ' ') c.screen.WriteChar(ch);
  EndLine(c);
  return ch;
}

std::string ReadLine(Console& c, int maxLength, std::string_view initial) {
  if (!HasTypeahead(c)) {
    std::string text(initial);
    // maxLength shares the flags with kEditExisting, so it must fit in 8 bits: 80 with an initial
    // text gives 336.
    EditLine(c, text, maxLength | (initial.empty() ? 0 : kEditExisting));
    return text;
  }
  const std::size_t enter = c.typeahead.find(static_cast<char>(key::kEnter));
  std::string text = c.typeahead.substr(0, enter);
  // The Enter is removed too. Without one, enter + 1 would wrap to 0 and erase nothing, so npos is
  // passed on to take everything.
  c.typeahead.erase(0, enter == std::string::npos ? std::string::npos : enter + 1);
  // The cut comes after the erase, so characters beyond the maximum are lost: "FILE\rE" with 2
  // gives "FI" and leaves "E". The min keeps resize from lengthening a short text.
  text.resize(std::min(text.size(), static_cast<std::size_t>(std::clamp(maxLength, 1, kMaxLineLength))));
  WriteLine(c, text);
  return text;
}

namespace {

// The screen side of the line editor: the cursor moves over the text as it
// stands on the screen, wrapping at the line ends.
class LineEditor {
 public:
  LineEditor(Console& c, std::string& text, std::size_t maxLength)
      : c_(c), text_(text), max_(maxLength) {}

  void Run(bool keepText) {
    if (keepText) {
      if (text_.size() > max_) text_.resize(max_);
      Write(c_, text_);
    } else {
      text_.clear();
    }
    cursor_ = text_.size();
    for (;;) {
      const unsigned char k = ReadKey(c_);
      // Extended keys carry scan codes, which the switch below would mistake for characters.
      if (c_.extended) {
        HandleExtended(k);
        continue;
      }
      switch (k) {
        case key::kCtrlS:
          Left();
          break;
        case key::kCtrlD:
          Right();
          break;
        case key::kBackspace:
          // At the start Left does nothing, and Delete alone would then remove the character under
          // the cursor.
          if (cursor_ > 0) {
            Left();
            Delete();
          }
          break;
        case key::kEsc:
          Clear();
          break;
        case key::kEnter:
          EndLine(c_);
          return;
        case key::kTab:
          Insert(' ');
          break;
        default:
          if (k >= ' ')
            Insert(k);
          else
            Beep(c_);
          break;
      }
    }
  }

 private:
  void HandleExtended(unsigned char k) {
    switch (k) {
      case platform::scan::Left:
        Left();
        break;
      case platform::scan::Right:
        Right();
        break;
      case platform::scan::Home:
        while (cursor_ > 0) Left();
        break;
      case platform::scan::End:
        Write(c_, std::string_view(text_).substr(cursor_));
        cursor_ = text_.size();
        break;
      case platform::scan::Del:
        Delete();
        break;
      default:
        Beep(c_);
        break;
    }
  }

  // One cell back on the screen; from the window's left column to its right
  // column on the row above.
  void StepBack(std::size_t cells) {
    platform::Screen& s = c_.screen;
    for (; cells > 0; --cells) {
      if (s.CursorColumn() > s.WindowLeft())
        s.GotoXY(s.CursorColumn() - 1, s.CursorRow());
      else if (s.CursorRow() > 1)
        s.GotoXY(s.WindowRight(), s.CursorRow() - 1);
    }
  }

  void Left() {
    if (cursor_ == 0) return;
    --cursor_;
    StepBack(1);
  }

  void Right() {
    if (cursor_ == text_.size()) return;
    // Writing the same character again changes nothing visible and lets the screen move its
    // cursor, over a line end too.
    c_.screen.WriteChar(static_cast<unsigned char>(text_[cursor_++]));
  }

  // With ABC and the cursor on B, this writes "C " and steps back 2 cells; the blank covers the
  // old last character.
  void Delete() {
    if (cursor_ == text_.size()) return;
    text_.erase(cursor_, 1);
    const std::string_view rest = std::string_view(text_).substr(cursor_);
    Write(c_, rest);
    c_.screen.WriteChar(' ');
    StepBack(rest.size() + 1);
  }

  // Writes from the new character on, then returns to just behind it: X put before BC writes XBC
  // and steps back 2.
  void Insert(unsigned char ch) {
    if (text_.size() >= max_) {
      Beep(c_);
      return;
    }
    text_.insert(cursor_, 1, static_cast<char>(ch));
    const std::string_view rest = std::string_view(text_).substr(cursor_);
    Write(c_, rest);
    ++cursor_;
    StepBack(rest.size() - 1);
  }

  // The text is emptied last, since its size gives the number of blanks and of steps back.
  void Clear() {
    if (text_.empty()) return;
    while (cursor_ > 0) Left();
    Write(c_, std::string(text_.size(), ' '));
    StepBack(text_.size());
    text_.clear();
  }

  Console& c_;
  std::string& text_;
  std::size_t max_;
  std::size_t cursor_ = 0;  // index of the character under the cursor
};

// Trimmed, with every run of blanks inside reduced to one.
std::string SingleBlanks(std::string_view text) {
  std::string result;
  for (char ch : Trim(text)) {
    if (ch == ' ' && !result.empty() && result.back() == ' ') continue;
    result.push_back(ch);
  }
  return result;
}

}  // namespace

void EditLine(Console& c, std::string& text, int flags) {
  const std::size_t maxLength = std::max(flags & 0xFF, 1);
  LineEditor(c, text, maxLength).Run((flags & kEditExisting) != 0);
  text = SingleBlanks(text);
}

int NumberOfText(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  // from_chars accepts no plus sign, so the sign is taken off here; a second one fails the digit
  // test.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  if (negative) value = -value;
  // The sign is applied before this test, so -32768 passes while 32768 gives 0.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max())
    return 0;
  return static_cast<int>(value);
}

int ReadNumber(Console& c) {
  std::string text;
  EditLine(c, text, kNumberLength);
  return NumberOfText(text);
}

// Needs low not above high, or it never returns. Invalid text counts as 0 and is accepted when the
// range holds 0.
int ReadNumberInRange(Console& c, std::string_view prompt, int low, int high) {
  for (;;) {
    Write(c, std::string(prompt) + " (" + std::to_string(low) + "-" + std::to_string(high) + "): ");
    const int number = ReadNumber(c);
    if (number >= low && number <= high) return number;
  }
}

void BeepAndWait(Console& c) {
  Beep(c);
  Wait(c, kWarningSeconds);
}

}  // namespace console
