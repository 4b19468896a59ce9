#pragma once
// The printer definition: the byte strings a character printer needs,
// read from configuration directory + PRINTER value + ".PRT".
// Error flag convention: see config_file.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "lattice/config/reports.h"
#include "platform/files.h"

namespace config {

// Start-up ends with this code when the printer definition is missing.
inline constexpr int kExitNoPrinterDefinition = 16;

// The twelve CONSTANTS bytes, numbered from 1.
enum PrinterConstant {
  kLineUnits = 1,      // vertical units per text line (L); a grid row is 3 L
  kListWidth = 2,      // characters per line of the clue lists
  kCountPosition = 3,  // position in MIN_LF where the unit count goes; 0 = none
  kCountForm = 4,      // 0: the count is one byte; 1: decimal digits
  kClueWidth = 5,      // characters per clue line in an arrow-layout cell (W)
  kCharacterUnits = 6, // horizontal units of one character at the base pitch (U)
  kBlankWidth = 7,     // units of the 4-space placeholder of an arrow cell
  kClueLineWidth = 8,  // units of one 20 CPI clue line of W characters
  kBarWidth = 9,       // units of one border character at 12 CPI
  kLabelWidth = 10,    // units of a 3-character row label at 12 CPI
  kCellTextWidth = 11, // units of a 5-character cell text at 12 CPI
  kPageLength = 12,    // printed lines per page
};

// Every value is a byte string of at most 255 bytes (any byte, 0 included);
// a key missing from the file leaves its value empty.
struct PrinterDefinition {
  std::string init;          // INIT: start of a print job
  std::string end;           // END: end of a print job
  std::string cpi10;         // 10CPI
  std::string cpi12;         // 12CPI
  std::string cpi20;         // 20CPI
  std::string font12cpi;     // FONT12CPI: font selection sent before 12CPI
  std::string minLf;         // MIN_LF: fine line feed
  std::string formFeed;      // FF
  std::string description;   // DESCRIPTION
  std::string constants;     // CONSTANTS: twelve one-byte numbers
  std::string emptyCell;     // EMPTYZR: figure of a block cell
  std::string right;         // arrow figures: RIGHT
  std::string downRight;     // DOWNRIGHT
  std::string upRight;       // UPRIGHT
  std::string rightDown;     // RIGHTDOWN
  std::string down;          // DOWN
  std::string leftDown;      // LEFTDOWN
  // Figures of page printers, drawn under what a cell holds; character
  // printers leave them out.
  std::string clueCell;      // CLUECELL: a block cell that carries a clue
  std::string solutionCell;  // SOLUTIONCELL: a cell hiding a letter of the solution word

  // CONSTANTS byte n (1..12); 0 when the value is shorter.
  int Constant(PrinterConstant n) const;
};

// The keys in the order of the fields above.
std::vector<std::string_view> PrinterDefinitionKeys();
// The field of key k (an index into PrinterDefinitionKeys()).
std::string& PrinterValue(PrinterDefinition& p, std::size_t k);
const std::string& PrinterValue(const PrinterDefinition& p, std::size_t k);

// Empties all values and fills them from the lines of a definition file.
// Reports (beeps, messages 96 and 97) go to `reports`; an over-long value
// sets kErrorValueTooLong in errorFlag.
void ParsePrinterDefinition(const std::vector<std::string>& lines, PrinterDefinition& p,
                            Reports& reports, std::uint16_t& errorFlag);

std::string PrinterDefinitionFileName(std::string_view configDirectory, std::string_view printer);

// Loads the printer definition named `printer`. errorFlag becomes 0, or the
// open error, or gets kErrorValueTooLong and the close error added (ORed).
// A missing file is reported (name and " ???"); in start-up mode the result
// is then kExitNoPrinterDefinition, otherwise 0 with the error in errorFlag.
int LoadPrinterDefinition(console::Console& c, platform::FileSystem& fs,
                          std::string_view configDirectory, std::string_view printer,
                          PrinterDefinition& p, bool startUp, std::uint16_t& errorFlag);

}  // namespace config
