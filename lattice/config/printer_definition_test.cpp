/*
 * Checks the printer definition from key table to loaded file. The parser tests pass lines
 * directly and look at single fields, while the load tests place a file in the Bench's file system
 * and compare result, error flag, screen and bells. Missing keys are not an error here, so even an
 * empty file loads with result 0; only a file that cannot be opened gives an exit code, and only
 * at start-up.
 */
#include "lattice/config/printer_definition.h"

#include <gtest/gtest.h>

#include "lattice/config/config_test_support.h"
#include "lattice/config/definition_file.h"
#include "lattice/config/file_lines.h"

namespace config {
namespace {

using testing_support::Bench;

TEST(ParsePrinterDefinition, EveryKeyReachesItsField) {
  std::vector<std::string> lines;
  const std::vector<std::string_view> keys = PrinterDefinitionKeys();
  ASSERT_EQ(keys.size(), 19u);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    lines.push_back(std::string(keys[k]) + ": " + std::to_string(k + 1));
  }
  PrinterDefinition p;
  Reports reports;
  std::uint16_t error = 0;
  ParsePrinterDefinition(lines, p, reports, error);
  // Named fields are compared as well because the loop below reads through the same table the
  // parser writes through, so two swapped member pointers would pass there unnoticed.
  EXPECT_EQ(p.init, "\x01");
  EXPECT_EQ(p.formFeed, "\x08");
  EXPECT_EQ(p.constants, "\x0a");
  EXPECT_EQ(p.emptyCell, "\x0b");
  EXPECT_EQ(p.leftDown, "\x11");
  EXPECT_EQ(p.solutionCell, "\x13");
  for (std::size_t k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(PrinterValue(p, k), std::string(1, static_cast<char>(k + 1))) << keys[k];
  }
  EXPECT_TRUE(reports.empty());
}

TEST(ParsePrinterDefinition, OnlyInitAndEndLeaveTheRestEmpty) {
  PrinterDefinition p;
  p.formFeed = "stale";
  Reports reports;
  std::uint16_t error = 0;
  ParsePrinterDefinition({"INIT:27 'E'", "END:27 'E'"}, p, reports, error);
  // The literal is split because E is a hex digit and would become part of the escape.
  EXPECT_EQ(p.init, "\x1b" "E");
  EXPECT_EQ(p.end, "\x1b" "E");
  // INIT and END are keys 0 and 1, so the remaining keys start at 2.
  for (std::size_t k = 2; k < PrinterDefinitionKeys().size(); ++k) EXPECT_EQ(PrinterValue(p, k), "") << k;
}

TEST(ParsePrinterDefinition, DescriptionNeedsQuotes) {
  PrinterDefinition p;
  Reports reports;
  std::uint16_t error = 0;
  ParsePrinterDefinition({"DESCRIPTION:'Desk jet, 300 dpi'"}, p, reports, error);
  EXPECT_EQ(p.description, "Desk jet, 300 dpi");
  // Unquoted letters produce no bytes, and parsing into the same object again drops the earlier
  // description.
  ParsePrinterDefinition({"DESCRIPTION:Desk jet"}, p, reports, error);
  EXPECT_EQ(p.description, "");
}

TEST(PrinterDefinition, ConstantsByNumber) {
  PrinterDefinition p;
  p.constants = std::string("\x32\x5a\x05\x01\x08\x01\x04\x04\x01\x03\x05\xf0", 12);
  EXPECT_EQ(p.Constant(kLineUnits), 50);
  EXPECT_EQ(p.Constant(kListWidth), 90);
  EXPECT_EQ(p.Constant(kCountPosition), 5);
  // The last byte is 0xf0, so a signed reading would give -16 instead of 240.
  EXPECT_EQ(p.Constant(kPageLength), 240);
  p.constants = "\x24";
  EXPECT_EQ(p.Constant(kLineUnits), 36);
  EXPECT_EQ(p.Constant(kListWidth), 0);
}

TEST(LoadPrinterDefinition, LoadsFromTheConfigurationDirectory) {
  Bench b;
  b.fs.AddFile("CW/EPSON.PRT", "; Epson\r\nFF: 12\r\nINIT 27\r\n");
  PrinterDefinition p;
  std::uint16_t errorFlag = 5;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "CW\\", "EPSON", p, true, errorFlag), 0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(p.formFeed, "\x0c");
  // The bell comes from "INIT 27", which lacks its colon; the line starting with a semicolon is
  // skipped silently.
  EXPECT_EQ(b.Bells(), 1);
}

TEST(LoadPrinterDefinition, MissingFileAtStartUpGivesExitCode16) {
  Bench b;
  PrinterDefinition p;
  p.init = "stale";
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "", "HPDJ500", p, true, errorFlag),
            kExitNoPrinterDefinition);
  EXPECT_EQ(b.Screen(), "HPDJ500.PRT ???\n");
  EXPECT_EQ(p.init, "");
}

TEST(LoadPrinterDefinition, MissingFileInTheMenuLeavesTheErrorCode) {
  Bench b;
  PrinterDefinition p;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "", "NONE", p, false, errorFlag), 0);
  EXPECT_EQ(errorFlag, platform::doserr::kFileNotFound);
  EXPECT_EQ(b.Screen(), "NONE.PRT ???\n");
}

// Bad input never crashes or hangs and gives exactly the reports specified.
struct BadInput {
  const char* name;
  std::string content;
  std::string screen;
  int bells;
  std::uint16_t errorFlag;
  std::string init;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// 53 is odd, so every byte value comes up within 256 steps; without line ends and colons the text
// is one line with no key.
std::string Garbage() {
  std::string text;
  for (int i = 0; i < 4000; ++i) {
    char ch = static_cast<char>((i * 53 + 7) % 256);
    if (ch == '\r' || ch == '\n' || ch == ':') ch = '#';
    text.push_back(ch);
  }
  return text;
}

class LoadPrinterDefinitionBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(LoadPrinterDefinitionBadInputTest, ReportsExactly) {
  const BadInput& c = GetParam();
  Bench b;
  b.fs.AddFile("P.PRT", c.content);
  PrinterDefinition p;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "", "P", p, true, errorFlag), 0);
  EXPECT_EQ(b.Screen(), c.screen);
  EXPECT_EQ(b.Bells(), c.bells);
  EXPECT_EQ(errorFlag, c.errorFlag);
  EXPECT_EQ(p.init, c.init);
  for (std::size_t k = 0; k < PrinterDefinitionKeys().size(); ++k) EXPECT_LE(PrinterValue(p, k).size(), kValueCapacity);
}

// Lines are cut to 255 characters, and "INIT:'" takes 6 of them, which leaves 249 x. For 256 the
// parser reports message 96 and stores a 0 byte between 27 and 1. 200 a and 100 b exceed the 255
// bytes of a value, so 55 b are kept; the echoed line has 102 characters and wraps after 80, that
// is after the quote and 79 b. Of two INIT lines the last one counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadPrinterDefinitionBadInputTest,
    testing::Values(
        BadInput{"EmptyFile", "", "", 0, 0, ""},
        BadInput{"Garbage", Garbage(), "", 1, 0, ""},
        BadInput{"LineOf10000Letters", "INIT:'" + std::string(10000, 'x') + "\r\n", "", 0, 0,
                 std::string(249, 'x')},
        BadInput{"NumberAbove255", "INIT:27 256 1\r\n", "#96\n27 256 1\n", 0, 0,
                 std::string("\x1b\0\x01", 3)},
        BadInput{"ValueAbove255", "INIT:'" + std::string(200, 'a') + "' \\\r\n'" +
                                      std::string(100, 'b') + "'\r\nEND:1\r\n",
                 "#97\n'" + std::string(79, 'b') + "\n" + std::string(21, 'b') + "'\n", 0,
                 kErrorValueTooLong, std::string(200, 'a') + std::string(55, 'b')},
        BadInput{"MissingKeys", "DESCRIPTION:'x'\r\n", "", 0, 0, ""},
        BadInput{"DoubledKeys", "INIT:1\r\nINIT:2\r\n", "", 0, 0, "\x02"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(LoadPrinterDefinition, GarbageValuesStayWithinTheirCapacity) {
  Bench b;
  std::string text;
  for (std::string_view key : PrinterDefinitionKeys()) text += std::string(key) + ":" + Garbage() + "\r\n";
  b.fs.AddFile("P.PRT", text);
  PrinterDefinition p;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "", "P", p, true, errorFlag), 0);
  // Garbage behind a valid key may overfill a value, so that bit is allowed and any other bit
  // fails the test.
  EXPECT_EQ(errorFlag & ~kErrorValueTooLong, 0);
  for (std::size_t k = 0; k < PrinterDefinitionKeys().size(); ++k) EXPECT_LE(PrinterValue(p, k).size(), kValueCapacity);
}

TEST(LoadPrinterDefinition, TenThousandDigitsReportEveryOverflow) {
  // The line is cut to 255 characters: 250 digits, every third overflows.
  Bench b;
  b.fs.AddFile("P.PRT", "INIT:" + std::string(10000, '9') + "\r\n");
  PrinterDefinition p;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadPrinterDefinition(b.h.console, b.fs, "", "P", p, true, errorFlag), 0);
  // The third 9 would make 999, so the number starts again at 0. 250 digits are 83 such groups and
  // one more 9, which is the byte stored.
  EXPECT_EQ(p.init, "\x09");
  Reports reports;
  std::uint16_t error = 0;
  ParsePrinterDefinition({"INIT:" + std::string(250, '9')}, p, reports, error);
  // Each of the 83 overflows adds a message and the value text, 166 reports in all, which stays
  // below Reports::kMaxReports, so none is dropped.
  EXPECT_EQ(reports.size(), 2u * 83u);
  EXPECT_EQ(reports[0], Report::Message(96));
  EXPECT_EQ(reports[1], Report::Line(std::string(250, '9')));
}

}  // namespace
}  // namespace config
