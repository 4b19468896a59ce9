/*
 * Loads a numbered message file into memory, then shows a message on the screen or copies its
 * first line into c.messageText. Loading keeps the file as one buffer plus a table of text
 * positions within it, so the two are replaced together. ShowMessage and FetchMessage both look up
 * a start in the table and read byte by byte up to a marker. ShowMessage gathers a line and gives
 * it to MessageRenderer at each carriage return, while FetchMessage stops at the first. Both
 * insert c.messageText at parameter bytes, so text fetched earlier can appear inside a later
 * message.
 */
#include "common/console/messages.h"

#include <string>

#include "common/console/keys.h"
#include "common/console/text.h"

namespace console {

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kQuote = '"';
constexpr int kBlinkBit = 128;
constexpr int kEmptyOrTooLarge = 2;
constexpr int kBadNumber = 1;

// Keeps a line within 255 characters and silently drops the rest: with 200 already held, only 55
// of another 200 are added.
void AppendCut(std::string& line, std::string_view more) {
  if (line.size() < kMaxLine) line.append(more.substr(0, kMaxLine - line.size()));
}

void AppendCut(std::string& line, unsigned char ch) {
  if (line.size() < kMaxLine) line.push_back(static_cast<char>(ch));
}

// Position of the first text byte of message n in the buffer, 0 if absent.
std::size_t TextStart(const Console& c, int n) {
  const int index = n - c.figures.firstMessage;
  // An empty table also ends here, so every number then counts as missing. Position 0 can mean
  // absent because a text starts at least two bytes into the buffer, behind its marker and number.
  if (index < 0 || static_cast<std::size_t>(index) >= c.messages.table.size()) return 0;
  return c.messages.table[static_cast<std::size_t>(index)];
}

void ReportMissing(Console& c, int n) {
  c.screen.WriteChar(static_cast<unsigned char>(n));
  WriteLine(c, "?");
}

// Tries the directories in list order and returns the first file that opens, or null. fullName
// changes only on success, so otherwise the caller still reports the name as given.
std::unique_ptr<platform::InputFile> OpenAlongPath(platform::FileSystem& fs, std::string_view name,
                                                   std::string_view pathList,
                                                   std::string& fullName) {
  while (!pathList.empty()) {
    const std::size_t end = pathList.find(';');
    std::string directory = UpperAscii(pathList.substr(0, end));
    // The last entry must empty the list: npos + 1 wraps to 0, which would keep the whole list and
    // repeat the loop forever.
    pathList = end == std::string_view::npos ? std::string_view() : pathList.substr(end + 1);
    if (directory.empty()) continue;
    if (directory.back() != '\\') directory += '\\';
    std::string candidate = directory + std::string(name);
    // The error of a single try is dropped; the caller returns the one from its own first open.
    int error = 0;
    if (auto file = fs.OpenRead(candidate, &error)) {
      fullName = std::move(candidate);
      return file;
    }
  }
  return nullptr;
}

// Reads until the buffer is full or the file ends; -1 on a read error.
long ReadFully(platform::InputFile& file, std::string& data) {
  std::size_t got = 0;
  while (got < data.size()) {
    // A read may deliver less than was asked for, so the loop goes on until the buffer is full or
    // a read gives 0.
    const long n = file.Read(data.data() + got, static_cast<long>(data.size() - got));
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<long>(got);
}

// Writes the lines of a shown message, keeping the modes that carry over
// from one line to the next.
class MessageRenderer {
 public:
  explicit MessageRenderer(Console& c) : c_(c) {}

  void SetInitialLetterMode(bool on) { initialLetter_ = on; }

  // The field's column, row and width are the codes of the first three
  // characters of the message text buffer.
  void StartField() {
    // A buffer shorter than three characters gives 0 for the values it lacks.
    auto code = [&](std::size_t i) {
      return i < c_.messageText.size() ? static_cast<unsigned char>(c_.messageText[i]) : 0;
    };
    field_ = true;
    fieldColumn_ = code(0);
    fieldRow_ = code(1);
    fieldWidth_ = code(2);
  }

  void WriteLine(std::string line) {
    // Every field line is placed anew, one row below the last, wherever the previous line left the
    // cursor.
    if (field_) c_.screen.GotoXY(fieldColumn_, fieldRow_++);
    bool endLine = true;
    // The no-line-end byte is taken off first, so a line using both must have blink before it. In
    // the other order, the no-line-end byte would stay in the text.
    if (!line.empty() && static_cast<unsigned char>(line.back()) == msgbyte::kNoLineEnd) {
      line.pop_back();
      endLine = false;
    }
    int offset = 0;
    if (!line.empty() && static_cast<unsigned char>(line.back()) == msgbyte::kBlink) {
      line.pop_back();
      offset = kBlinkBit;
      SetTextColor(c_, c_.colors.normal + offset);
    }

    std::string_view rest = line;
    // Counts the characters that reach the screen, without the quote marks, so that field padding
    // comes out right.
    std::size_t shown = 0;
    if (initialLetter_ && !line.empty() &&
        (IsDigit(static_cast<unsigned char>(line[0])) ||
         IsAsciiLetter(static_cast<unsigned char>(line[0])))) {
      SetTextColor(c_, c_.colors.initialLetter + offset);
      c_.screen.WriteChar(static_cast<unsigned char>(line[0]));
      SetTextColor(c_, c_.colors.normal + offset);
      rest.remove_prefix(1);
      shown = 1;
    }

    if (line.find(static_cast<char>(kQuote)) != std::string::npos) {
      for (char ch : rest) {
        if (static_cast<unsigned char>(ch) == kQuote) {
          // The state outlives the line, so a quotation may open on one line and close on a later
          // one.
          quoted_ = !quoted_;
          SetTextColor(c_, (quoted_ ? c_.colors.quoted : c_.colors.normal) + offset);
        } else {
          c_.screen.WriteChar(static_cast<unsigned char>(ch));
          ++shown;
        }
      }
      if (field_ && shown < fieldWidth_) Write(c_, std::string(fieldWidth_ - shown, ' '));
    } else {
      std::string text(rest);
      // The initial letter is already written, so it comes off the target: with width 5 and "Ab",
      // the remaining "b" is padded to 4. A longer line is not cut.
      if (field_ && shown + text.size() < fieldWidth_) text.resize(fieldWidth_ - shown, ' ');
      Write(c_, text);
    }

    // Only a blinking line resets the colour here; otherwise a quoted colour carries on into the
    // next line.
    if (offset != 0) SetTextColor(c_, c_.colors.normal);
    if (endLine) EndLine(c_);
  }

 private:
  Console& c_;
  bool initialLetter_ = false;
  bool quoted_ = false;
  bool field_ = false;
  int fieldColumn_ = 0;
  int fieldRow_ = 0;
  std::size_t fieldWidth_ = 0;
};

// The page wait: true when the user aborted with the abort letter or Esc.
bool PageWaitAborted(Console& c) {
  PressKeyPause(c);
  // PressKeyPause has already turned Esc into the abort letter, so one comparison covers both
  // keys.
  if (c.lastLetter == c.abortLetter) return true;
  c.screen.ClearScreen();
  return false;
}

void EndMessageColor(Console& c) {
  // Without this setting, the colour set last stays in force after the message.
  if (c.figures.restoreColorAtEnd) SetTextColor(c, c.colors.normal);
}

}  // namespace

int LoadMessageFile(Console& c, platform::FileSystem& fs, std::string_view name,
                    std::string_view pathList) {
  std::string fullName(name);
  int error = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &error);
  // A name with a drive or directory is taken as it stands and never searched for.
  if (!file && name.find_first_of(":\\/") == std::string_view::npos)
    file = OpenAlongPath(fs, name, pathList, fullName);
  if (!file) {
    WriteLine(c, std::string(name) + " ???");
    return error != 0 ? error : platform::doserr::kFileNotFound;
  }

  std::string data(c.figures.loadBuffer, '\0');
  const long got = ReadFully(*file, data);
  file->Close();
  if (got < 0) {
    WriteLine(c, fullName + " ???");
    return platform::doserr::kReadFault;
  }
  // A full buffer cannot be told from a longer file, so a file must be at least one byte smaller
  // than loadBuffer.
  if (got == 0 || static_cast<std::size_t>(got) >= c.figures.loadBuffer) {
    WriteLine(c, "......! " + fullName);
    return kEmptyOrTooLarge;
  }
  data.resize(static_cast<std::size_t>(got));
  // The added marker also makes data[i + 1] readable when the file's last byte is itself a marker.
  data.push_back(static_cast<char>(msgbyte::kMarker));  // ends the last message

  const int first = c.figures.firstMessage;
  std::vector<std::size_t> table(static_cast<std::size_t>(c.figures.lastMessage - first + 1), 0);
  int result = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(got); ++i) {
    if (static_cast<unsigned char>(data[i]) != msgbyte::kMarker) continue;
    const int number = static_cast<unsigned char>(data[i + 1]);
    // For a marker in the last file byte, i + 2 equals data.size(), so it is reported as a bad
    // number. A marker and number at the very end pass and give an empty message.
    if (number >= first && number <= c.figures.lastMessage && i + 2 < data.size()) {
      table[static_cast<std::size_t>(number - first)] = i + 2;  // the last one wins
    } else {
      WriteLine(c, "? ---> " + fullName);
      result = kBadNumber;
    }
  }
  // The old messages are replaced only here, so a load that returned earlier leaves them as they
  // were.
  c.messages.buffer = std::move(data);
  c.messages.table = std::move(table);
  return result;
}

void ShowMessage(Console& c, int n) {
  if (n < 0) {
    FetchMessage(c, -n);
    return;
  }
  std::size_t pos = TextStart(c, n);
  if (pos == 0) {
    ReportMissing(c, n);
    return;
  }
  const std::string& text = c.messages.buffer;
  MessageRenderer renderer(c);
  std::string line;
  for (;;) {
    // The position is not checked against the size; the marker added at loading is what ends the
    // loop.
    const unsigned char b = static_cast<unsigned char>(text[pos++]);
    switch (b) {
      case msgbyte::kMarker:
        // Characters gathered since the last carriage return are dropped here, not written.
        EndMessageColor(c);
        return;
      case kLineFeed:
        break;
      case kCarriageReturn:
        renderer.WriteLine(std::move(line));
        line.clear();
        break;
      case msgbyte::kPageWait:
        // The pause comes at once, before any characters already gathered in the line are written.
        if (PageWaitAborted(c)) {
          EndMessageColor(c);
          return;
        }
        break;
      case msgbyte::kParameter:
        // Inserted text does not pass through this switch, so a marker or page-wait byte inside it
        // has no effect.
        AppendCut(line, c.messageText);
        break;
      case msgbyte::kInitialLetterOn:
        renderer.SetInitialLetterMode(true);
        break;
      case msgbyte::kInitialLetterOff:
        renderer.SetInitialLetterMode(false);
        break;
      case msgbyte::kField:
        renderer.StartField();
        break;
      default:
        AppendCut(line, b);
        break;
    }
  }
}

bool FetchMessage(Console& c, int n) {
  std::size_t pos = TextStart(c, n);
  if (pos == 0) {
    ReportMissing(c, n);
    return false;
  }
  const std::string& text = c.messages.buffer;
  std::string line;
  for (;;) {
    const unsigned char b = static_cast<unsigned char>(text[pos++]);
    switch (b) {
      case msgbyte::kMarker:
        return false;
      case kCarriageReturn:
        // This byte goes first so that the colon in "Name:" followed by 252 is seen as the last
        // character and gets its blank.
        if (!line.empty() && static_cast<unsigned char>(line.back()) == msgbyte::kNoLineEnd)
          line.pop_back();
        if (!line.empty() && (line.back() == ':' || line.back() == '?')) AppendCut(line, ' ');
        // The only place where messageText changes, so parameter bytes before it still insert the
        // old text, and a false return leaves it alone.
        c.messageText = std::move(line);
        return true;
      case msgbyte::kPageWait:
        if (PageWaitAborted(c)) return false;
        break;
      case msgbyte::kParameter:
        AppendCut(line, c.messageText);
        break;
      case kLineFeed:
      // These mode bytes are left out of the fetched text, but quote marks and the blink byte fall
      // to the default and stay in.
      case msgbyte::kInitialLetterOn:
      case msgbyte::kInitialLetterOff:
      case msgbyte::kField:
        break;
      default:
        AppendCut(line, b);
        break;
    }
  }
}

}  // namespace console
