/*
 * Settles on one source for the letter table and stays with it: a source that is named but fails
 * ends in a fault, not in a try of the next one. Both named sources pass through ReadTable, which
 * turns failures into a short text.
 */
#include "lattice/config/tool_letter_table.h"

#include "lattice/config/config_file.h"
#include "lattice/config/file_lines.h"
#include "lattice/config/settings.h"

namespace config {
namespace {

bool ReadTable(platform::FileSystem& files, const std::string& name, LetterTable& table,
               std::string& fault) {
  const FileLines file = ReadFileLines(files, name);
  if (file.openError != 0 || file.closeError != 0) {
    fault = file.openError != 0 ? "cannot be opened" : "cannot be read";
    return false;
  }
  Reports reports;
  std::uint16_t errorFlag = 0;
  // The collected reports are dropped here; only the incomplete bit of the flag decides the
  // outcome.
  ParseLetterTable(file.lines, table, reports, errorFlag);
  if ((errorFlag & kErrorTableIncomplete) != 0) {
    fault = "not a complete letter table";
    return false;
  }
  return true;
}

}  // namespace

bool LoadToolLetterTable(platform::FileSystem& files, std::string_view given,
                         LetterTable& table, std::string& file, std::string& fault) {
  if (!given.empty()) {
    file = std::string(given);
    return ReadTable(files, file, table, fault);
  }
  const FileLines configuration = ReadFileLines(files, kToolConfiguration);
  // Only a missing configuration selects the capitals; other open errors are faults.
  if (configuration.openError == platform::doserr::kFileNotFound) {
    table = CapitalLetterTable();
    return true;
  }
  if (configuration.openError != 0 || configuration.closeError != 0) {
    file = std::string(kToolConfiguration);
    fault = "cannot be read";
    return false;
  }
  Settings settings;
  Reports reports;
  ParseConfiguration(configuration.lines, settings, reports);
  // Set before the read, so that a failure names the table file.
  file = LetterTableFileName("", settings.letterConvert);
  if (ReadTable(files, file, table, fault)) return true;
  fault += " (the letter table of " + std::string(kToolConfiguration) + ")";
  return false;
}

}  // namespace config
