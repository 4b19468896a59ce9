/*
 * Runs ParseValue and ParseDefinitions over tables of cases, where a row gives the input lines,
 * the bytes expected and what must have been reported. One parameterized body per table calls the
 * parser and compares; a separate test follows a value that fills up in the middle of its
 * continuation lines. Everything works on lines held in memory, so no console or file system takes
 * part.
 */
#include "lattice/config/definition_file.h"

#include <gtest/gtest.h>

namespace config {
namespace {

struct ValueCase {
  const char* name;
  std::vector<std::string> lines;  // the first holds the value text
  std::string bytes;
  Reports reports;
  std::uint16_t error;
  std::size_t linesUsed;
};

// gtest picks this up by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ParseValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ParseValueTest, GivesBytesAndReports) {
  const ValueCase& c = GetParam();
  // The value text is lines[0], so the cursor starts behind it and the first continuation reads
  // lines[1].
  LineCursor cursor{c.lines, 1};
  Reports reports;
  std::uint16_t error = 0;
  EXPECT_EQ(ParseValue(c.lines[0], cursor, reports, error), c.bytes);
  EXPECT_EQ(reports, c.reports);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(cursor.next, c.linesUsed);
}

// Fills a value to its last byte, so that the next character is the first one that does not fit.
const std::string k255(255, 'x');

std::string Numbers(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "7 ";
  return text;
}

// Number300 runs 3, 30, 300: the last step passes 255, is reported and starts again from 0, and as
// no digit follows the byte is 0. In 2561 the overflow comes at 256 and the 1 that follows gives
// byte 1. Literals such as "\x1b" "E" are split because E is a hex digit and would otherwise join
// the escape. Where a zero byte is expected the length is given, since a plain literal would end
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseValueTest,
    testing::Values(
        ValueCase{"NumberAndString", {"27,'E'"}, "\x1b" "E", {}, 0, 1},
        ValueCase{"DoubledQuote", {"'It''s'"}, "It's", {}, 0, 1},
        ValueCase{"OnlyAQuote", {"''''"}, "'", {}, 0, 1},
        ValueCase{"EmptyString", {"''"}, "", {}, 0, 1},
        ValueCase{"ZeroByte", {"0"}, std::string(1, '\0'), {}, 0, 1},
        ValueCase{"Number255", {"255"}, "\xFF", {}, 0, 1},
        ValueCase{"Number300", {"300"}, std::string(1, '\0'),
                  {Report::Message(96), Report::Line("300")}, 0, 1},
        ValueCase{"NumberRestartsWithFollowingDigits", {" 2561"}, "\x01",
                  {Report::Message(96), Report::Line(" 2561")}, 0, 1},
        ValueCase{"LeadingZeros", {"0000065"}, "A", {}, 0, 1},
        ValueCase{"UnclosedStringEndsWithTheLine", {"'abc"}, "abc", {}, 0, 1},
        ValueCase{"BlanksInsideString", {"'Desk jet, 300 dpi'"}, "Desk jet, 300 dpi", {}, 0, 1},
        ValueCase{"UnquotedLettersSeparate", {"Desk jet"}, "", {}, 0, 1},
        ValueCase{"LettersBetweenNumbers", {"1a2-3"}, "\x01\x02\x03", {}, 0, 1},
        ValueCase{"Continuation", {"27 'E' \\", "27 'F'"}, "\x1b" "E\x1b" "F", {}, 0, 2},
        ValueCase{"ContinuationTwice", {"1\\", "2\\", "3", "4"}, "\x01\x02\x03", {}, 0, 3},
        ValueCase{"ContinuationAtEndOfFile", {"27 \\"}, "\x1b", {}, 0, 1},
        ValueCase{"BackslashNotLastSeparates", {"27 \\ 28"}, "\x1b\x1c", {}, 0, 1},
        ValueCase{"BackslashInsideUnclosedString", {"'a\\", "9"}, "a\\", {}, 0, 1},
        ValueCase{"ContinuationLineReportedAsScanned", {"1 \\", "999"}, std::string("\x01\0", 2),
                  {Report::Message(96), Report::Line("999")}, 0, 2},
        ValueCase{"Exactly255Bytes", {"'" + k255 + "'"}, k255, {}, 0, 1},
        ValueCase{"StringBeyond255", {"'" + k255 + "yz'"}, k255,
                  {Report::Message(97), Report::Line("'" + k255 + "yz'")}, kErrorValueTooLong, 1},
        ValueCase{"NumbersBeyond255", {Numbers(256) + "\\", "8"}, std::string(255, '\x07'),
                  {Report::Message(97), Report::Line(Numbers(256) + "\\")}, kErrorValueTooLong,
                  1},
        ValueCase{"ContinuedBeyond255",
                  {"'" + std::string(200, 'a') + "'\\", "'" + std::string(100, 'b') + "'"},
                  std::string(200, 'a') + std::string(55, 'b'),
                  {Report::Message(97), Report::Line("'" + std::string(100, 'b') + "'")},
                  kErrorValueTooLong, 2}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// init and end are the values expected for the keys INIT and END after parsing.
struct DefinitionsCase {
  const char* name;
  std::vector<std::string> lines;
  std::string init;
  std::string end;
  int beeps;
};

void PrintTo(const DefinitionsCase& c, std::ostream* os) { *os << c.name; }

class ParseDefinitionsTest : public testing::TestWithParam<DefinitionsCase> {};

TEST_P(ParseDefinitionsTest, FillsTheValuesOfKnownKeys) {
  const DefinitionsCase& c = GetParam();
  const std::string_view keys[] = {"INIT", "END"};
  // Starting from "old" tells a key that was not given, which keeps its value, from one given with
  // an empty value, as in the EmptyValue case.
  std::string values[2] = {"old", "old"};
  Reports reports;
  std::uint16_t error = 0;
  ParseDefinitions(c.lines, keys, values, reports, error);
  EXPECT_EQ(values[0], c.init);
  EXPECT_EQ(values[1], c.end);
  // Nothing but beeps may be reported here, so the number of reports equals the number of lines
  // without a colon.
  EXPECT_EQ(static_cast<int>(reports.size()), c.beeps);
  for (const Report& r : reports) EXPECT_EQ(r, Report::Beep());
  EXPECT_EQ(error, 0);
}

// In ContinuationTakesTheNextLineWhole the line END:12 belongs to the value of INIT: its letters
// and colon only separate, 12 adds byte 0x0c, and END keeps "old".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDefinitionsTest,
    testing::Values(
        DefinitionsCase{"Plain", {"INIT:27 'E'", "END:12"}, "\x1b" "E", "\x0c", 0},
        DefinitionsCase{"LowerCaseKey", {"init:27"}, "\x1b", "old", 0},
        DefinitionsCase{"BlankBeforeColon", {"INIT :27"}, "old", "old", 0},
        DefinitionsCase{"BlankBeforeKey", {" INIT:27"}, "old", "old", 0},
        DefinitionsCase{"ValueKeepsItsCase", {"INIT:'eE'"}, "eE", "old", 0},
        DefinitionsCase{"Comments", {";INIT:1", "", "END:2"}, "old", "\x02", 0},
        DefinitionsCase{"NoColonBeeps", {"INIT 27", "garbage", "END:2"}, "old", "\x02", 2},
        DefinitionsCase{"LastOfDoubledKeyWins", {"INIT:1", "INIT:2"}, "\x02", "old", 0},
        DefinitionsCase{"EmptyValue", {"INIT:"}, "", "old", 0},
        DefinitionsCase{"UnknownKeyIgnored", {"INITX:1", "SOMETHING:2"}, "old", "old", 0},
        DefinitionsCase{"ContinuationTakesTheNextLineWhole", {"INIT:27\\", "END:12"},
                        "\x1b\x0c", "old", 0},
        DefinitionsCase{"ColonInsideValue", {"END:':'"}, "old", ":", 0}),
    [](const testing::TestParamInfo<DefinitionsCase>& info) {
      // gtest makes this part of the full test name, so case names must be unique within the suite
      // and free of blanks and punctuation.
      return std::string(info.param.name);
    });

TEST(ParseDefinitions, ScanningEndsAtAFullValue) {
  // The rest of the value's lines are read as lines of their own.
  const std::string_view keys[] = {"INIT", "END"};
  std::string values[2];
  Reports reports;
  std::uint16_t error = 0;
  // The 55 characters bring the 200 before them to exactly 255 bytes, so the number 1 is the first
  // byte that does not fit. Scanning stops there, before the backslash, and "2 3" is no longer a
  // continuation.
  const std::string second = "'" + std::string(55, 'b') + "' 1 \\";
  ParseDefinitions({"INIT:'" + std::string(200, 'a') + "'\\", second, "2 3", "END:4"}, keys,
                   values, reports, error);
  EXPECT_EQ(values[0], std::string(200, 'a') + std::string(55, 'b'));
  EXPECT_EQ(values[1], "\x04");
  EXPECT_EQ(error, kErrorValueTooLong);
  // Message 97 comes with the line being scanned, not the one with the key; the beep is for "2 3",
  // which has no colon when read as a line of its own.
  EXPECT_EQ(reports, (Reports{Report::Message(97), Report::Line(second), Report::Beep()}));
}

}  // namespace
}  // namespace config
