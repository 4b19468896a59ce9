/*
 * Translates between the readable UTF-8 source and messages of code page 437 bytes. ParseSource
 * cuts the source into lines, lets the @ lines choose the title or a message as target, and
 * converts text through ConvertLine and Escape, while a Collector drops blank lines at the end.
 * FormatSource goes the other way through FormatLine, using escapes where a plain character would
 * be refused or read differently. Parsing goes on after an error, so its result counts only if the
 * error list stays empty.
 */
#include "tools/hlpc/message_source.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace hlpc {

namespace {

struct NamedByte {
  std::string_view name;
  unsigned char byte;
};

// Searched in both directions, by name in Escape and by byte in ControlName, so reading and
// writing agree. The marker has no entry because it may not stand in a text.
constexpr std::array<NamedByte, 7> kNamedControls = {{
    {"page", kPageWait},
    {"param", kParameter},
    {"initial", kInitialOn},
    {"/initial", kInitialOff},
    {"field", kFieldMode},
    {"blink", kBlink},
    {"noend", kNoLineEnd},
}};

std::optional<std::string_view> ControlName(unsigned char byte) {
  for (const auto& named : kNamedControls)
    if (named.byte == byte) return named.name;
  return std::nullopt;
}

std::string Hex(char32_t codePoint) {
  // The longest result, "U+" with eight digits and the final zero, takes 11 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

std::string Utf8Of(char32_t codePoint) {
  std::string text;
  platform::AppendUtf8(text, codePoint);
  return text;
}

// Empty text is refused, and callers also allow at most three digits, so the std::stoi that
// follows cannot throw.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char ch) { return ch >= '0' && ch <= '9'; });
}

// 251 counts as blink at the end of a line or just before a final 252.
bool IsBlinkPosition(std::string_view bytes, std::size_t i) {
  return i + 1 == bytes.size() ||
         (i + 2 == bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == kNoLineEnd);
}

// The byte an escape name stands for; nullopt for an empty "{}".
struct EscapeResult {
  // False comes with a problem text; true without a byte means that the escape adds nothing.
  bool ok = true;
  std::optional<unsigned char> byte;
  std::string problem;
};

EscapeResult Escape(std::string_view name) {
  if (name.empty()) return {};
  if (name == "sp") return {true, ' ', {}};
  for (const auto& named : kNamedControls)
    if (named.name == name) return {true, named.byte, {}};
  // A fourth digit makes the name unknown, so {0065} is refused although {065} is byte 65.
  if (AllDigits(name) && name.size() <= 3) {
    const int value = std::stoi(std::string(name));
    if (value > 255) return {false, {}, "{" + std::string(name) + "} is not a byte"};
    if (value == 13 || value == 10)
      return {false, {}, "{" + std::string(name) + "} would split the line; use a new line"};
    if (value == kMarker)
      return {false, {}, "{254} is the message marker and cannot stand in a text"};
    return {true, static_cast<unsigned char>(value), {}};
  }
  return {false, {}, "unknown escape {" + std::string(name) + "}"};
}

// One source line of a message into its bytes; `blank` tells whether the
// line was empty in the source (such lines may be dropped at the end).
std::string ConvertLine(std::string_view line, int lineNumber, bool& blank,
                        std::vector<Diagnostic>& errors) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  // Decided after trailing blanks are cut but before escapes are read, so a line holding only "{}"
  // yields no bytes and still does not count as blank.
  blank = line.empty();
  std::string bytes;
  // Where {noend} and {blink} were written; a plain {252} or {251} is the
  // character those bytes show.
  std::size_t namedNoEnd = std::string::npos;
  // Both positions are indexes into the converted bytes, taken just before the control is added;
  // npos means that the name was not written.
  std::size_t namedBlink = std::string::npos;
  const auto error = [&](std::string text) { errors.push_back({lineNumber, std::move(text)}); };
  while (!line.empty()) {
    if (line.front() == '{') {
      // Tested before the search for "}", since the second brace would otherwise be taken as part
      // of an escape name.
      if (line.size() > 1 && line[1] == '{') {
        bytes.push_back('{');
        line.remove_prefix(2);
        continue;
      }
      const auto close = line.find('}');
      if (close == std::string_view::npos) {
        error("\"{\" without \"}\"; write {{ for the character itself");
        // Without a closing brace there is no telling where the text resumes, so the rest of the
        // line is given up.
        return bytes;
      }
      const std::string_view name = line.substr(1, close - 1);
      const EscapeResult escape = Escape(name);
      // The line goes on after a bad escape, so that one run can show its other errors too.
      if (!escape.ok) error(escape.problem);
      if (name == "noend") namedNoEnd = bytes.size();
      if (name == "blink") namedBlink = bytes.size();
      if (escape.byte) bytes.push_back(static_cast<char>(*escape.byte));
      line.remove_prefix(close + 1);
      continue;
    }
    const platform::Utf8Step step = platform::DecodeUtf8(line);
    // The line is complete here, so a sequence cut short by its end is as wrong as an invalid one.
    if (step.status != platform::Utf8Status::kComplete) {
      error("malformed UTF-8");
      return bytes;
    }
    line.remove_prefix(step.length);
    const char32_t cp = step.codePoint;
    if (cp == '\t') {
      error("tab character; use blanks");
      continue;
    }
    if (cp < 0x20 || cp == 0x7F) {
      error("control character " + Hex(cp) + "; write {N} for a byte N");
      continue;
    }
    const auto byte = platform::FromUnicode(cp);
    if (!byte) {
      error("character \"" + Utf8Of(cp) + "\" (" + Hex(cp) + ") has no code page 437 byte");
      continue;
    }
    if (*byte == kMarker) {
      error("character \"" + Utf8Of(cp) + "\" is byte 254, the message marker");
      continue;
    }
    // Typed as a character, such a byte would act as a control in the message, so the source must
    // name it.
    if (const auto name = ControlName(*byte)) {
      error("character \"" + Utf8Of(cp) + "\" is byte " + std::to_string(*byte) +
            ", the control {" + std::string(*name) + "}; write {" + std::string(*name) +
            "} if that is meant");
      continue;
    }
    // Code points below 0x20 were refused above; this catches printable characters whose code page
    // byte lies in that range.
    if (*byte < 0x20) {
      error("character \"" + Utf8Of(cp) + "\" is the control byte " + std::to_string(*byte) +
            "; write {" + std::to_string(*byte) + "} if that is meant");
      continue;
    }
    bytes.push_back(static_cast<char>(*byte));
  }
  // The console only honours these two at the end of a line.
  if (namedNoEnd != std::string::npos && namedNoEnd + 1 != bytes.size())
    error("{noend} must end the line");
  // "ab{blink}{noend}" makes four bytes with the blink at index 2, followed only by the final 252,
  // so it passes; "{blink}x" does not.
  if (namedBlink != std::string::npos && !IsBlinkPosition(bytes, namedBlink))
    error("{blink} must end the line (only {noend} may follow it)");
  return bytes;
}

// Lines of a title or message; blank source lines are held back until a
// line with text follows, so that blank lines at the end fall away.
struct Collector {
  // Points into the MessageFile being built and owns nothing; null while no title or message is
  // open.
  std::vector<std::string>* lines = nullptr;
  int heldBlankLines = 0;

  void Add(std::string bytes, bool blank) {
    if (blank) {
      ++heldBlankLines;
      return;
    }
    // Text, two blank lines and text again become four lines. Blank lines before the first text
    // are kept as well; only those at the end are lost.
    lines->insert(lines->end(), heldBlankLines, std::string());
    heldBlankLines = 0;
    lines->push_back(std::move(bytes));
  }
};

std::string FormatLine(std::string_view bytes, bool lastOfMessage) {
  // A blank source line at the end of a message would be dropped on reading, so an empty last line
  // is written as "{}".
  if (bytes.empty()) return lastOfMessage ? "{}" : "";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Away from the end of the line these two bytes must be written as {252} and {251}, because
    // the names would be refused there. The test therefore comes before the lookup of names.
    const bool plainByte = (byte == kNoLineEnd && i + 1 != bytes.size()) ||
                           (byte == kBlink && !IsBlinkPosition(bytes, i));
    if (plainByte) {
      text += "{" + std::to_string(byte) + "}";
    } else if (const auto name = ControlName(byte)) {
      text += "{" + std::string(*name) + "}";
    } else if (byte == '{') {
      text += "{{";
    } else if (byte < 0x20 || byte == kMarker || (i == 0 && (byte == '#' || byte == '@'))) {
      // A "#" or "@" in the first column would turn the line into a comment or a directive, so "#"
      // is written as {35} there; further on both are plain text.
      text += "{" + std::to_string(byte) + "}";
    } else if (byte == ' ' && i + 1 == bytes.size()) {
      // ConvertLine cuts trailing blanks. Protecting the last one is enough, as it shields those
      // before it.
      text += "{sp}";
    } else {
      platform::AppendUtf8(text, platform::ToUnicode(byte));
    }
  }
  return text;
}

void FormatLines(const std::vector<std::string>& lines, std::string& out) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += FormatLine(lines[i], i + 1 == lines.size());
    out += '\n';
  }
}

}  // namespace

MessageFile ParseSource(std::string_view utf8, const NumberRange& range,
                        std::vector<Diagnostic>& errors) {
  MessageFile file;
  Collector current;
  std::set<int> numbers;
  bool titleSeen = false;
  int lineNumber = 0;
  while (!utf8.empty()) {
    const auto end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    // A last line without a newline takes all that is left, which ends the loop.
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comment and directive lines count too, so that diagnostics give the true line of the source.
    ++lineNumber;
    if (!line.empty() && line.front() == '#') continue;
    if (!line.empty() && line.front() == '@') {
      std::string_view directive = line.substr(1);
      while (!directive.empty() && (directive.back() == ' ' || directive.back() == '\t'))
        directive.remove_suffix(1);
      // Forgets blank lines still held for the previous section and closes it, so text after an
      // unknown directive is not added there.
      current = Collector();
      if (directive == "title") {
        if (titleSeen || !file.messages.empty())
          errors.push_back({lineNumber, "@title must come once, before the first message"});
        titleSeen = true;
        current.lines = &file.title;
      } else if (AllDigits(directive) && directive.size() <= 3) {
        const int number = std::stoi(std::string(directive));
        // The marker value is refused even if the range includes it.
        if (number < range.first || number > range.last || number == kMarker)
          errors.push_back({lineNumber, "message number " + std::to_string(number) +
                                            " outside " + std::to_string(range.first) + ".." +
                                            std::to_string(range.last)});
        if (!numbers.insert(number).second)
          errors.push_back({lineNumber, "message " + std::to_string(number) + " given twice"});
        // Added even after a range or duplicate error, so that the lines below it are still
        // checked.
        file.messages.push_back({number, {}, lineNumber});
        // Adding a message may move the vector's elements, so the pointer is taken afresh after
        // each push_back.
        current.lines = &file.messages.back().lines;
      } else {
        errors.push_back({lineNumber, "unknown line \"" + std::string(line) +
                                          "\"; a message starts with @ and its number"});
      }
      continue;
    }
    bool blank = false;
    // Converted even when no section is open, so that errors inside the line are reported as well.
    std::string bytes = ConvertLine(line, lineNumber, blank, errors);
    if (current.lines == nullptr) {
      if (!blank) errors.push_back({lineNumber, "text before the first message"});
      continue;
    }
    current.Add(std::move(bytes), blank);
  }
  return file;
}

std::string FormatSource(const MessageFile& file) {
  std::string out;
  if (!file.title.empty()) {
    out += "@title\n";
    FormatLines(file.title, out);
  }
  for (const Message& message : file.messages) {
    // The separating blank line falls at the end of the section before it, where ParseSource drops
    // it, so it does not change the messages.
    if (!out.empty()) out += '\n';
    out += "@" + std::to_string(message.number) + "\n";
    FormatLines(message.lines, out);
  }
  return out;
}

}  // namespace hlpc
