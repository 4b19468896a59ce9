/*
 * Runs a whole puzzle print in memory and hands back its bytes. PrintBench loads the letter table
 * and messages through a memory file system, fills in the puzzle and captures the output on a
 * memory printer port. Tests may change its puzzle or printer between calls to Print, which reads
 * both afresh, and can compare the result with a golden file.
 */
#pragma once
// A small puzzle with definitions and a printer definition whose strings
// are readable, for the print tests: the layouts print the puzzle alone,
// with the German letter table and message texts as built.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "lattice/config/printer_definition.h"
#include "lattice/config/reports.h"
#include "common/console/headless_console_test_support.h"
#include "common/console/messages.h"
#include "lattice/config/built_data_test_support.h"
#include "lattice/config/letter_table.h"
#include "lattice/output/print_job.h"
#include "platform/memory_file_system.h"
#include "platform/printer_ports.h"

namespace output::testing_support {

// Pitches, feeds and figures as visible text: "<12>", "[v108]", "#####".
inline constexpr const char* kTestPrinter =
    "INIT:'<I>'\r\nEND:'<E>'\r\n10CPI:'<10>'\r\n12CPI:'<12>'\r\n20CPI:'<20>'\r\n"
    "FONT12CPI:'<F>'\r\nMIN_LF:'[v0]'\r\nFF:'<FF>'\r\n"
    "CONSTANTS: 36 40 3 1 8 1 4 4 1 3 5 60\r\n"
    "EMPTYZR: 1 12 5 0 100 100 5 '#####'\r\n"
    "RIGHT: 1 10 1 0 100 150 1 '>'\r\n"
    "DOWNRIGHT: 1 10 1 0 100 70 1 'r'\r\n"
    "UPRIGHT: 1 10 1 100 0 160 1 'u'\r\n"
    "RIGHTDOWN: 1 10 1 0 200 120 1 'd'\r\n"
    "DOWN: 1 10 1 0 200 70 1 'v'\r\n"
    "LEFTDOWN: 1 10 1 100 200 20 1 '<'\r\n";

// A file of lattice/output/testdata.
inline std::string GoldenPath(const std::string& name) {
  // The environment variable is read on each call and takes precedence over the path compiled in.
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::string(source ? source : SUITE_SOURCE_DIR_DEFAULT) + "/lattice/output/testdata/" +
         name;
}

inline std::string GoldenFile(const std::string& name) {
  // Binary mode keeps the \r\n pairs and control bytes exactly as stored. A missing file fails the
  // expectation, but the test carries on with whatever was read.
  std::ifstream in(GoldenPath(name), std::ios::binary);
  EXPECT_TRUE(in.good()) << GoldenPath(name);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Splits at \r\n, and a last line without one still counts: in "A\r\nB" the second search finds
// nothing, so end becomes 4, "B" is added and the loop stops. An empty text gives no lines. The
// parser's reports and error code are dropped, so tests can also pass incomplete definitions.
inline config::PrinterDefinition ParsedPrinter(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  config::PrinterDefinition p;
  config::Reports reports;
  std::uint16_t error = 0;
  config::ParsePrinterDefinition(lines, p, reports, error);
  return p;
}

// The small puzzle of the print tests:
// T A L #
// O # E S
// R O T E
inline void PutTestPuzzle(puzzle::Puzzle& p) {
  // Grid coordinates start at 1, the C strings at 0. The single letters between blocks, such as
  // the O in row 2, have no entry in the lists below.
  const char* rows[] = {"TAL#", "O#ES", "ROTE"};
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 4; ++x) p.working.Set(x, y, static_cast<unsigned char>(rows[y - 1][x - 1]));
  p.across = {{"TAL", "Senke"}, {"ES", "F\x81rwort"}, {"ROTE", "Farbe (Mz.)."}};
  p.down = {{"TOR", "Eingang"}, {"LET", "Netzball"}, {"SE", "Zeichen f\x81r Selen"}};
  // The cells were written straight into the grid, so the extent must be recomputed; PrintJob
  // takes its row count from usedRows.
  p.MarkExtentStale();
  puzzle::UpdateExtent(p);
}

struct PrintBench {
  PrintBench() {
    // Both files must be in the memory file system before the loads below look for them.
    files.AddFile("GERMAN.LCT", config::testing_support::BuiltDataFile("GERMAN.LCT"));
    files.AddFile("LATTICE.HLP", config::testing_support::BuiltDataFile("LATTICE.HLP"));
    std::uint16_t error = 0;
    EXPECT_EQ(config::LoadLetterTable(console, files, "", "GERMAN", letters, true, error), 0);
    EXPECT_EQ(console::LoadMessageFile(console, files, "LATTICE.HLP", ""), 0);
    PutTestPuzzle(puzzle);
  }

  // The byte stream of one print.
  std::string Print(const PrintOptions& o) {
    OutputChannel out(console, &printerPorts, 1);
    out.OpenPrinter();
    PrintReport report;
    // PrintPuzzleStream calls progress without testing it, and an empty std::function would throw.
    report.progress = [](int) {};
    PrintPuzzleStream(puzzle, printer, o, FetchPrintTexts(console), report, out);
    // The port accumulates the bytes of all prints. exchange returns the old total as the start
    // and stores the new one: after a first print of 500 bytes, the second call returns everything
    // from offset 500.
    return printerPorts.Received(1).substr(std::exchange(received_, printerPorts.Received(1).size()));
  }

  // Declaration order matters here: console refers into h, and the puzzle is built from letters,
  // so each must come after what it uses.
  console::testing_support::HeadlessConsole h;
  console::Console& console = h.console;
  platform::MemoryFileSystem files;
  platform::MemoryPrinterPorts printerPorts;
  config::LetterTable letters;
  puzzle::Puzzle puzzle{letters};
  config::PrinterDefinition printer = ParsedPrinter(kTestPrinter);

 private:
  std::size_t received_ = 0;
};

}  // namespace output::testing_support
