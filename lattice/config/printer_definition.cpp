/*
 * Fills a PrinterDefinition from the lines of a printer file and loads that file by printer name.
 * One table, kFields, ties each key to its member, and its index k is shared by the key list, the
 * parsed values and PrinterValue. Loading builds the file name, lets LoadDefinitionFile read the
 * lines and hands them to ParsePrinterDefinition through a lambda.
 */
#include "lattice/config/printer_definition.h"

#include <array>

#include "lattice/config/definition_file.h"

namespace config {

namespace {

struct PrinterField {
  std::string_view key;
  std::string PrinterDefinition::*value;
};

// Keep the size equal to the number of entries: with fewer entries the array would end in an empty
// key and a null member pointer.
constexpr std::array<PrinterField, 19> kFields = {{
    {"INIT", &PrinterDefinition::init},
    {"END", &PrinterDefinition::end},
    {"10CPI", &PrinterDefinition::cpi10},
    {"12CPI", &PrinterDefinition::cpi12},
    {"20CPI", &PrinterDefinition::cpi20},
    {"FONT12CPI", &PrinterDefinition::font12cpi},
    {"MIN_LF", &PrinterDefinition::minLf},
    {"FF", &PrinterDefinition::formFeed},
    {"DESCRIPTION", &PrinterDefinition::description},
    {"CONSTANTS", &PrinterDefinition::constants},
    {"EMPTYZR", &PrinterDefinition::emptyCell},
    {"RIGHT", &PrinterDefinition::right},
    {"DOWNRIGHT", &PrinterDefinition::downRight},
    {"UPRIGHT", &PrinterDefinition::upRight},
    {"RIGHTDOWN", &PrinterDefinition::rightDown},
    {"DOWN", &PrinterDefinition::down},
    {"LEFTDOWN", &PrinterDefinition::leftDown},
    {"CLUECELL", &PrinterDefinition::clueCell},
    {"SOLUTIONCELL", &PrinterDefinition::solutionCell},
}};

}  // namespace

int PrinterDefinition::Constant(PrinterConstant n) const {
  const std::size_t i = static_cast<std::size_t>(n) - 1;
  // Byte 1 is at index 0. An n of 0 wraps to a huge index and gives 0, and the cast keeps 0xF0 at
  // 240 where char is signed.
  return i < constants.size() ? static_cast<unsigned char>(constants[i]) : 0;
}

std::vector<std::string_view> PrinterDefinitionKeys() {
  std::vector<std::string_view> keys;
  for (const PrinterField& f : kFields) keys.push_back(f.key);
  return keys;
}

// at() throws std::out_of_range for a k beyond the table.
std::string& PrinterValue(PrinterDefinition& p, std::size_t k) { return p.*kFields.at(k).value; }

const std::string& PrinterValue(const PrinterDefinition& p, std::size_t k) {
  return p.*kFields.at(k).value;
}

void ParsePrinterDefinition(const std::vector<std::string>& lines, PrinterDefinition& p,
                            Reports& reports, std::uint16_t& errorFlag) {
  p = PrinterDefinition{};
  std::array<std::string, kFields.size()> values;
  ParseDefinitions(lines, PrinterDefinitionKeys(), values, reports, errorFlag);
  for (std::size_t k = 0; k < kFields.size(); ++k) PrinterValue(p, k) = std::move(values[k]);
}

std::string PrinterDefinitionFileName(std::string_view configDirectory, std::string_view printer) {
  // No separator is added, so a directory must bring its own: "CW\" and "EPSON" give
  // "CW\EPSON.PRT".
  return std::string(configDirectory) + std::string(printer) + ".PRT";
}

int LoadPrinterDefinition(console::Console& c, platform::FileSystem& fs,
                          std::string_view configDirectory, std::string_view printer,
                          PrinterDefinition& p, bool startUp, std::uint16_t& errorFlag) {
  // Emptied here too, because the parser does not run when the file cannot be opened.
  p = PrinterDefinition{};
  const std::string name = PrinterDefinitionFileName(configDirectory, printer);
  const auto parse = [&](const std::vector<std::string>& lines, Reports& reports,
                         std::uint16_t& error) { ParsePrinterDefinition(lines, p, reports, error); };
  if (!LoadDefinitionFile(c, fs, name, parse, errorFlag)) return startUp ? kExitNoPrinterDefinition : 0;
  return 0;
}

}  // namespace config
