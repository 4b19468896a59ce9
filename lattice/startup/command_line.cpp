#include "lattice/startup/command_line.h"

#include "common/console/text.h"

namespace lattice {
namespace {

constexpr std::size_t kMaxLine = 255;
constexpr std::size_t kMaxTypeahead = 130;
constexpr std::size_t kMaxDirectory = 130;
constexpr std::size_t kWordSetSlots = 9;

bool AcceptedInTypeahead(unsigned char ch, std::string_view extraLetters) {
  if (console::IsDigit(ch) || console::IsAsciiLetter(ch)) return true;
  if (ch >= 1 && ch <= 26) return true;
  if (extraLetters.find(static_cast<char>(ch)) != std::string_view::npos) return true;
  return std::string_view("_*?+-\\:!@").find(static_cast<char>(ch)) != std::string_view::npos;
}

// Moves the keys behind the first "/T:" into the typeahead; the first key
// that is not accepted ends it and stays in the line. A "^" before a letter
// gives that letter's control code; a "^" before anything else ends the
// typeahead (and is dropped) so that no key is doubled.
std::string TakeTypeahead(std::string& line, std::string_view extraLetters) {
  std::string typeahead;
  std::size_t at = line.find("/T:");
  if (at == std::string::npos) return typeahead;
  line.erase(at, 3);
  while (at < line.size()) {
    unsigned char ch = static_cast<unsigned char>(line[at]);
    std::size_t taken = 1;
    if (ch == '^') {
      unsigned char next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
      if (!console::IsCapital(next)) {
        line.erase(at, 1);
        break;
      }
      ch = static_cast<unsigned char>(next - 64);
      taken = 2;
    } else if (!AcceptedInTypeahead(ch, extraLetters)) {
      break;
    }
    line.erase(at, taken);
    if (typeahead.size() < kMaxTypeahead) typeahead.push_back(static_cast<char>(ch));
  }
  return typeahead;
}

std::vector<std::string> SplitWordSetList(std::string_view list) {
  std::vector<std::string> specs;
  std::size_t start = 0;
  while (specs.size() < kWordSetSlots) {
    std::size_t end = list.find(';', start);
    specs.emplace_back(list.substr(start, end == std::string_view::npos ? list.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return specs;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& parameters,
                             std::string_view extraLetters) {
  std::string line;
  for (const std::string& p : parameters) {
    line += p;
    line += ' ';
  }
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  line = console::UpperAscii(line);

  CommandLine result;
  result.typeahead = TakeTypeahead(line, extraLetters);

  // Looked for in the order K, B, D whatever their order on the line, so a
  // /D always cancels a /B.
  if (console::CommandLineOption(line, 'K')) result.abbreviationsOff = true;
  if (console::CommandLineOption(line, 'B')) {
    result.bios = true;
    result.configurationChanged = true;
  }
  if (console::CommandLineOption(line, 'D')) {
    result.bios = false;
    result.configurationChanged = true;
  }

  line = console::Trim(line);
  std::size_t blank = line.find(' ');
  if (blank != std::string::npos) {
    std::string directory = line.substr(blank + 1, kMaxDirectory);
    line.resize(blank);
    result.configDirectory = console::MakeDirectoryPrefix(directory, extraLetters);
  }
  result.wordSetSpecs = SplitWordSetList(line);
  return result;
}

std::string BaseNameFromProgramPath(std::string_view path) {
  std::string name(path);
  // Host paths use "/"; DOS paths ":" and "\".
  std::size_t cut = name.find_last_of(":\\/");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  name = console::UpperAscii(console::WithoutExtension(name));
  if (name.size() > 7) name.resize(7);
  return name.empty() ? "LATTICE" : name;
}

}  // namespace lattice
