#include "lexedit/command_line.h"

#include "common/console/text.h"
#include "lexedit/capitals.h"

namespace lexedit {
namespace {

constexpr std::size_t kPrefixCapacity = 60;

// Removes the first occurrence of `option` from `text`; true when found.
bool TakeOption(std::string& text, const std::string& option) {
  const std::size_t at = text.find(option);
  if (at == std::string::npos) return false;
  text.erase(at, option.size());
  return true;
}

}  // namespace

std::string DirectoryPrefix(const std::string& text) {
  std::string prefix = console::Trim(text);
  // A directory written the Unix way already ends with its separator.
  if (!prefix.empty() && prefix.back() != '/')
    prefix = console::MakeDirectoryPrefix(prefix, console::LexeditNameLetters());
  return prefix.substr(0, kPrefixCapacity);
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += argument + ' ';
  for (char& ch : text) ch = static_cast<char>(Capital(static_cast<unsigned char>(ch)));
  CommandLine line;
  line.abbreviationsOff = TakeOption(text, "/K ");
  line.bios = TakeOption(text, "/B ");
  line.prefix = DirectoryPrefix(text);
  return line;
}

}  // namespace lexedit
