/*
 * Turns the configuration file into Settings and back, with the table kFields driving both
 * directions. ReadConfiguration finds the file, hands its lines to ParseConfiguration and then
 * shows the reports collected there; the parsing itself touches neither console nor disk.
 * SaveConfiguration takes its text from ConfigurationFileLines and puts it in place of the old
 * file. The "\" that saving writes for a comma is the one parsing turns back into a comma, so both
 * sides have to change together.
 */
#include "lattice/config/config_file.h"

#include <algorithm>
#include <memory>

#include "common/console/messages.h"
#include "common/console/text.h"
#include "lattice/config/file_lines.h"
#include "platform/file_replacement.h"

namespace config {

namespace {

// Storing and writing reach a setting through the same member pointer, and the order of the rows
// is the order of the lines in the file.
struct ConfigField {
  std::string_view key;
  std::string Settings::*value;
  std::size_t capacity;
  bool dropExtension;
};

// The option string is kept whole here: its validation cuts it and marks
// the configuration changed.
constexpr ConfigField kFields[] = {
    {kConfigKeys[0], &Settings::screen, kNameCapacity, false},
    {kConfigKeys[1], &Settings::options, kLineCapacity, false},
    {kConfigKeys[2], &Settings::printer, kNameCapacity, false},
    {kConfigKeys[3], &Settings::letterConvert, kNameCapacity, false},
    {kConfigKeys[4], &Settings::databasePaths, kNameCapacity, false},
    {kConfigKeys[5], &Settings::editFile, kFileNameCapacity, true},
    {kConfigKeys[6], &Settings::ipFile, kFileNameCapacity, true},
};

constexpr std::size_t kSavedLineLength = 80;
constexpr std::size_t kLastBreak = 79;   // positions counted from 1
constexpr std::size_t kFirstBreak = 40;

void StoreValue(Settings& s, std::string_view key, std::string_view value) {
  for (const ConfigField& f : kFields) {
    if (f.key != key) continue;
    // The extension goes before the cut to capacity, so it uses up no room; without a period, find
    // gives npos and the value stays whole.
    if (f.dropExtension) value = value.substr(0, value.find('.'));
    s.*f.value = std::string(value.substr(0, f.capacity));
    return;
  }
}

void AppendBrokenLine(std::string line, std::vector<std::string>& out) {
  while (line.size() > kSavedLineLength) {
    std::size_t breakAt = 0;
    // The search runs downwards, so the rightmost comma in range wins. Each break takes at least
    // 40 characters off the line, which makes the outer loop end.
    for (std::size_t pos = kLastBreak; pos >= kFirstBreak; --pos) {
      if (line[pos - 1] == ',') {
        breakAt = pos;
        break;
      }
    }
    if (breakAt == 0) break;
    line[breakAt - 1] = '\\';
    out.push_back(line.substr(0, breakAt));
    line.erase(0, breakAt);
  }
  out.push_back(std::move(line));
}

}  // namespace

void ParseConfiguration(const std::vector<std::string>& lines, Settings& s, Reports& reports) {
  ResetConfigurationValues(s);
  std::size_t next = 0;
  while (next < lines.size()) {
    std::string line = lines[next++];
    // Joining comes before the comment test, so a comment ending in "\" takes the next line with
    // it. After the last line the continuation is empty and the "\" just becomes ",", which ends
    // the loop.
    while (!line.empty() && line.back() == '\\') {
      const std::string continuation = next < lines.size() ? lines[next++] : std::string();
      if (line.size() + continuation.size() > kLineCapacity) {
        reports.push_back(Report::Line(line));
        reports.push_back(Report::Line(continuation));
        reports.push_back(Report::Message(60));
      }
      line.back() = ',';
      line += continuation;
      if (line.size() > kLineCapacity) line.resize(kLineCapacity);
    }
    line = console::UpperAscii(line);
    if (line.empty() || line[0] == ';') continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      reports.push_back(Report::Beep());
      continue;
    }
    std::string_view value = std::string_view(line).substr(colon + 1);
    // For a value of blanks only the search gives npos; min turns that into the length and leaves
    // an empty value.
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    StoreValue(s, std::string_view(line).substr(0, colon), value);
  }
}

std::vector<std::string> ConfigurationFileLines(const Settings& s) {
  std::vector<std::string> out;
  for (const ConfigField& f : kFields) {
    AppendBrokenLine(std::string(f.key) + ": " + s.*f.value, out);
  }
  return out;
}

std::string ConfigurationFileName(std::string_view configDirectory, std::string_view baseName) {
  return std::string(configDirectory) + std::string(baseName) + ".CFG";
}

int ReadConfiguration(console::Console& c, platform::FileSystem& fs, Settings& s,
                      std::string& configDirectory, std::string_view baseName,
                      std::string_view wordSet1Directory, std::uint16_t& errorFlag) {
  ResetConfigurationValues(s);
  FileLines file = ReadFileLines(fs, ConfigurationFileName(configDirectory, baseName));
  if (file.openError != 0 && configDirectory.empty() && !wordSet1Directory.empty()) {
    configDirectory = std::string(wordSet1Directory.substr(0, kFileNameCapacity));
    file = ReadFileLines(fs, ConfigurationFileName(configDirectory, baseName));
  }
  if (file.openError != 0) {
    console::WriteLine(c, ConfigurationFileName(configDirectory, baseName) + " ???");
    return kExitNoConfiguration;
  }
  Reports reports;
  ParseConfiguration(file.lines, s, reports);
  ShowReports(c, reports);
  errorFlag = static_cast<std::uint16_t>(file.closeError);
  return 0;
}

void SaveConfiguration(console::Console& c, platform::FileSystem& fs, Settings& s,
                       std::string_view configDirectory, std::string_view baseName,
                       std::uint16_t& errorFlag) {
  const std::string name = ConfigurationFileName(configDirectory, baseName);
  int error = 0;
  // Written beside the old file and renamed over it: a full disk or a kill
  // in the middle leaves the old configuration whole.
  std::unique_ptr<platform::FileReplacement> file = platform::FileReplacement::Begin(fs, name, &error);
  if (!file) {
    console::Write(c, name);
    console::ShowMessage(c, 100);
    // A failure without a code of its own still has to give a flag other than 0, since 0 means
    // success.
    errorFlag = static_cast<std::uint16_t>(error != 0 ? error : platform::doserr::kAccessDenied);
    return;
  }
  int firstError = 0;
  for (const std::string& line : ConfigurationFileLines(s)) {
    const int result = file->Write(line + "\r\n");
    if (result != 0) {
      console::ShowMessage(c, 98);
      // The remaining lines are still tried, but the flag keeps the first error, and a failing
      // commit after it shows no message 99.
      if (firstError == 0) firstError = result;
    }
  }
  const int commitResult = file->Commit();
  if (commitResult != 0 && firstError == 0) {
    console::ShowMessage(c, 99);
    firstError = commitResult;
  }
  errorFlag = static_cast<std::uint16_t>(firstError);
  if (firstError == 0) s.configChanged = false;
}

}  // namespace config
