/*
 * Reads files of KEY: value lines whose values are bytes, written as decimal numbers and quoted
 * text. LoadDefinitionFile opens the file and passes its lines to the given parser, then shows the
 * collected reports. ParseDefinitions finds the key and leaves the value to ParseValue; both move
 * the same LineCursor, so continuation lines taken by a value are not read again as definitions.
 */
#include "lattice/config/definition_file.h"

#include "common/console/text.h"
#include "lattice/config/file_lines.h"

namespace config {

namespace {

bool IsDigit(char ch) { return console::IsDigit(static_cast<unsigned char>(ch)); }

}  // namespace

// Numbers and quoted text may be mixed, and other characters only separate them: 65,'BC' gives
// ABC. A full value is returned as far as it got.
std::string ParseValue(std::string_view text, LineCursor& cursor, Reports& reports,
                       std::uint16_t& errorFlag) {
  std::string value;
  // False (after reporting) when the value is full: scanning ends.
  auto append = [&](unsigned char byte) {
    if (value.size() >= kValueCapacity) {
      reports.push_back(Report::Message(97));
      reports.push_back(Report::Line(std::string(text)));
      errorFlag |= kErrorValueTooLong;
      return false;
    }
    value.push_back(static_cast<char>(byte));
    return true;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if (IsDigit(ch)) {
      int number = 0;
      while (i < text.size() && IsDigit(text[i])) {
        number = number * 10 + (text[i++] - '0');
        if (number > 255) {
          reports.push_back(Report::Message(96));
          reports.push_back(Report::Line(std::string(text)));
          // Starting again from 0 keeps the number small however many digits follow; 300 is
          // reported once and gives the byte 0.
          number = 0;
        }
      }
      if (!append(static_cast<unsigned char>(number))) return value;
    } else if (ch == '\'') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '\'') {
          // A doubled quote stands for one quote, so 'IT''S' gives IT'S. Text without a closing
          // quote ends with its line, and a "\" inside it is an ordinary byte.
          if (i + 1 < text.size() && text[i + 1] == '\'') {
            if (!append('\'')) return value;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (!append(static_cast<unsigned char>(text[i++]))) return value;
      }
    } else if (ch == '\\' && i + 1 == text.size()) {
      // The view now points into the next line, so later reports show that line; after the last
      // line it is empty and the value ends.
      text = cursor.next < cursor.lines.size() ? std::string_view(cursor.lines[cursor.next++])
                                               : std::string_view();
      i = 0;
    } else {
      ++i;
    }
  }
  return value;
}

void ParseDefinitions(const std::vector<std::string>& lines, std::span<const std::string_view> keys,
                      std::span<std::string> values, Reports& reports, std::uint16_t& errorFlag) {
  LineCursor cursor{lines};
  while (cursor.next < lines.size()) {
    const std::string& line = lines[cursor.next++];
    if (line.empty() || line[0] == ';') continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      reports.push_back(Report::Beep());
      continue;
    }
    // Only the key from the file is upper-cased, so the caller's keys have to be in capitals.
    const std::string key = console::UpperAscii(std::string_view(line).substr(0, colon));
    for (std::size_t k = 0; k < keys.size() && k < values.size(); ++k) {
      if (keys[k] == key) {
        values[k] = ParseValue(std::string_view(line).substr(colon + 1), cursor, reports, errorFlag);
        break;
      }
    }
  }
}

bool LoadDefinitionFile(console::Console& c, platform::FileSystem& fs, const std::string& name,
                        const DefinitionParser& parse, std::uint16_t& errorFlag) {
  // Cleared first because parsing and closing only add bits to it. True means the file was opened;
  // errors in its values show in the flag alone.
  errorFlag = 0;
  FileLines file = ReadFileLines(fs, name);
  if (file.openError != 0) {
    console::WriteLine(c, name + " ???");
    errorFlag = static_cast<std::uint16_t>(file.openError);
    return false;
  }
  Reports reports;
  parse(file.lines, reports, errorFlag);
  ShowReports(c, reports);
  errorFlag |= static_cast<std::uint16_t>(file.closeError);
  return true;
}

}  // namespace config
