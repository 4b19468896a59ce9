#include "lattice/config/file_lines.h"

#include <gtest/gtest.h>

#include "lattice/config/printer_definition.h"
#include "platform/memory_file_system.h"

namespace config {
namespace {

// A settings file of a million lines (or a device in its place) must not
// take memory and time in proportion: the lines past the limit are skipped.
TEST(ReadFileLines, KeepsAtMostTheLineLimit) {
  platform::MemoryFileSystem fs;
  std::string text = "SCREEN: BIOS\r\n" + std::string(300, 'x') + "\r\n";
  for (int i = 0; i < 1000000; ++i) text += ";\r\n";
  fs.AddFile("BIG.CFG", text);
  const FileLines file = ReadFileLines(fs, "BIG.CFG");
  EXPECT_EQ(file.openError, 0);
  EXPECT_EQ(file.closeError, 0);
  ASSERT_EQ(file.lines.size(), kMaxFileLines);
  EXPECT_EQ(file.lines[0], "SCREEN: BIOS");
  EXPECT_EQ(file.lines[1], std::string(kLineCapacity, 'x'));
}

TEST(Reports, AFileFullOfFaultsGivesABoundedReport) {
  std::vector<std::string> lines(kMaxFileLines, "INIT: 256 256 256 256 " + std::string(200, '9'));
  PrinterDefinition printer;
  Reports reports;
  std::uint16_t errorFlag = 0;
  ParsePrinterDefinition(lines, printer, reports, errorFlag);
  EXPECT_EQ(reports.size(), Reports::kMaxReports);
  EXPECT_EQ(reports[0], Report::Message(96));
}

}  // namespace
}  // namespace config
