/*
 * Checks parsing, line breaking, reading and saving of the configuration, first on plain lines and
 * then through a Bench with its console and file system in memory. The parse tests compare the
 * stored values and the exact list of reports; the read and save tests look at the screen, the
 * bells, the error flag and the file content. Two tables of cases feed the parameterized tests,
 * one for ordinary parsing and one for bad input. Round trips tie both directions together by
 * reading back what was written.
 */
#include "lattice/config/config_file.h"

#include <gtest/gtest.h>

#include "common/console/text.h"
#include "lattice/config/config_test_support.h"
#include "lattice/config/file_lines.h"

namespace config {
namespace {

using testing_support::Bench;

// The exact bytes saved for default Settings. Keys with an empty value keep the blank after the
// colon, because the writer puts ": " after each key.
const std::string kDefaultFile =
    "SCREEN: DIREKT\r\n"
    "OPTIONS: 41X?09121111122\r\n"
    "PRINTER: HPDJ500\r\n"
    "LETTERCONVERT: AMERICA\r\n"
    "DATABASEPATHS: \r\n"
    "EDITFILE: \r\n"
    "IP_FILE: \r\n";

// One input text, the one setting to look at, its expected value and the complete list of expected
// reports; an empty list means that nothing may be reported.
struct ParseCase {
  const char* name;
  std::string text;
  std::string Settings::*field;
  std::string expected;
  Reports reports;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case, so it has to stay in the namespace of ParseCase.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseConfigurationTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseConfigurationTest, StoresValue) {
  const ParseCase& c = GetParam();
  Settings s;
  // A value left over from before must not survive: cases without a PRINTER line expect the
  // default, not "OLD".
  s.printer = "OLD";
  Reports reports;
  ParseConfiguration(SplitLines(c.text), s, reports);
  EXPECT_EQ(s.*c.field, c.expected);
  EXPECT_EQ(reports, c.reports);
}

const std::string k200(200, 'A');
const std::string k100(100, 'B');

// The two long joins lie on either side of the 255 limit. "EDITFILE: " with 200 letters and "\" is
// 211 characters, and 100 more make 311, which is reported. "OPTIONS: " with 200 digits and "\" is
// 210, and 45 more make exactly 255, which passes without a report.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseConfigurationTest,
    testing::Values(
        ParseCase{"CommentsOnlyLeaveDefaults", ";SCREEN: BIOS\r\n\r\n;x\r\n", &Settings::screen,
                  "DIREKT", {}},
        ParseCase{"EmptyFileLeavesDefaults", "", &Settings::printer, "HPDJ500", {}},
        ParseCase{"LowerCaseLine", "screen: bios\r\n", &Settings::screen, "BIOS", {}},
        ParseCase{"BlankBeforeKeyIsNotTheKey", " SCREEN: BIOS\r\n", &Settings::screen, "DIREKT",
                  {}},
        ParseCase{"BlankBeforeColonIsNotTheKey", "SCREEN : BIOS\r\n", &Settings::screen,
                  "DIREKT", {}},
        ParseCase{"NoBlankAfterColon", "PRINTER:EPSON\n", &Settings::printer, "EPSON", {}},
        ParseCase{"LeadingBlanksRemoved", "PRINTER:    EPSON\n", &Settings::printer, "EPSON", {}},
        ParseCase{"ExtensionDropped", "EDITFILE: MYGRID.RTL\r\n", &Settings::editFile, "MYGRID",
                  {}},
        ParseCase{"IpFileExtensionDropped", "ip_file: c:\\wl\\list.ebr\r\n", &Settings::ipFile,
                  "C:\\WL\\LIST", {}},
        ParseCase{"PrinterExtensionKept", "PRINTER: EP.X\r\n", &Settings::printer, "EP.X", {}},
        ParseCase{"BackslashStandsForComma", "PRINTER: EP\\\r\nSON\r\n", &Settings::printer,
                  "EP,SON", {}},
        ParseCase{"ContinuationRepeats", "DATABASEPATHS: A\\\nB\\\nC\n",
                  &Settings::databasePaths, "A,B,C", {}},
        ParseCase{"ContinuationAtEndOfFile", "PRINTER: EP\\", &Settings::printer, "EP,", {}},
        ParseCase{"LineWithoutColonBeeps", "HELLO\r\nPRINTER: X\r\n", &Settings::printer, "X",
                  {Report::Beep()}},
        ParseCase{"LastOfDoubledKeyWins", "PRINTER: A\nPRINTER: B\n", &Settings::printer, "B",
                  {}},
        ParseCase{"UnknownKeyIgnored", "PRINT: A\n", &Settings::printer, "HPDJ500", {}},
        ParseCase{"EmptyValue", "PRINTER:\n", &Settings::printer, "", {}},
        ParseCase{"CutToCapacity", "PRINTER: ABCDEFGHIJKLMNOPQRST\n", &Settings::printer,
                  "ABCDEFGHIJKLMNO", {}},
        ParseCase{"FileNameCutTo130", "EDITFILE: " + k200 + "\n", &Settings::editFile,
                  k200.substr(0, 130), {}},
        ParseCase{"OptionStringKeptForValidation", "OPTIONS: 41X?091211111229\n",
                  &Settings::options, "41X?091211111229", {}},
        ParseCase{"OverLongJoinedLine", "EDITFILE: " + k200 + "\\\r\n" + k100 + "\r\n",
                  &Settings::editFile, k200.substr(0, 130),
                  {Report::Line("EDITFILE: " + k200 + "\\"), Report::Line(k100),
                   Report::Message(60)}},
        ParseCase{"JoinedLineOf255IsNotReported",
                  "OPTIONS: " + std::string(200, '1') + "\\\n" + std::string(45, '2') + "\n",
                  &Settings::options, std::string(200, '1') + "," + std::string(45, '2'), {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The first line has 9 + 240 + 1 = 250 characters, so only five of the second line's digits fit
// before the cut at 255. The option string keeps 255 - 9 = 246 characters, "X" is then a line
// without a colon and beeps, and PRINTER is read normally.
TEST(ParseConfiguration, OverLongJoinedLineIsCutTo255AndGoesOn) {
  // The cut line no longer ends in "\": the next line stands on its own.
  const std::string first = "OPTIONS: " + std::string(240, '1') + "\\";
  // This closing "\" lies behind the cut and is lost; if it survived, "X" would be joined on
  // instead of beeping.
  const std::string second = std::string(30, '2') + "\\";
  Settings s;
  Reports reports;
  ParseConfiguration({first, second, "X", "PRINTER: P"}, s, reports);
  EXPECT_EQ(s.options.size(), 255u - 9u);
  EXPECT_EQ(s.printer, "P");
  EXPECT_EQ(reports, (Reports{Report::Line(first), Report::Line(second), Report::Message(60),
                              Report::Beep()}));
}

// Parsing stores the 12 characters as they are and leaves the changed flag alone. Only
// ApplyOptionString brings them to 15 and sets the flag, so the order of the checks matters.
TEST(ParseConfiguration, ShortOptionStringIsCompletedAndMarksTheChange) {
  Settings s;
  Reports reports;
  ParseConfiguration({"OPTIONS: 41X?09121111"}, s, reports);
  EXPECT_FALSE(s.configChanged);
  ApplyOptionString(s);
  EXPECT_EQ(s.options, "41X?09121111122");
  EXPECT_TRUE(s.configChanged);
}

// In ASCII "?" lies 15 above "0", which agrees with the colour expected here.
TEST(ParseConfiguration, OptionWithZAtPosition4BecomesColour15) {
  Settings s;
  Reports reports;
  ParseConfiguration({"OPTIONS: 41XZ09121111122"}, s, reports);
  ApplyOptionString(s);
  EXPECT_EQ(s.options, "41X?09121111122");
  EXPECT_EQ(s.colors.normal, 15);
}

// EDITFILE is missing from the text on purpose for the check: its stale value has to give way to
// the empty default while the other six are taken from the lines.
TEST(ParseConfiguration, SetsAllSevenValuesAndResetsMissingOnes) {
  Settings s;
  s.editFile = "STALE";
  Reports reports;
  ParseConfiguration(SplitLines("SCREEN: BIOS\r\nOPTIONS: 31X?09121111122\r\nPRINTER: EPSON\r\n"
                                "LETTERCONVERT: GERMAN\r\nDATABASEPATHS: ALL\r\n"
                                "IP_FILE: WORDS\r\n"),
                     s, reports);
  EXPECT_EQ(s.screen, "BIOS");
  EXPECT_EQ(s.options, "31X?09121111122");
  EXPECT_EQ(s.printer, "EPSON");
  EXPECT_EQ(s.letterConvert, "GERMAN");
  EXPECT_EQ(s.databasePaths, "ALL");
  EXPECT_EQ(s.editFile, "");
  EXPECT_EQ(s.ipFile, "WORDS");
  EXPECT_TRUE(reports.empty());
}

TEST(ConfigurationFileLines, DefaultsGiveSevenLines) {
  EXPECT_EQ(ConfigurationFileLines(Settings{}),
            (std::vector<std::string>{"SCREEN: DIREKT", "OPTIONS: 41X?09121111122",
                                      "PRINTER: HPDJ500", "LETTERCONVERT: AMERICA",
                                      "DATABASEPATHS: ", "EDITFILE: ", "IP_FILE: "}));
}

// Position is index + 10 + 1, so index 68 is position 79. That comma wins over the one at 50,
// because the search starts at the right. The 130 characters become a line of 79 and a rest of 51,
// which needs no further break.
TEST(ConfigurationFileLines, LongLineBreaksAtLastCommaFrom79DownTo40) {
  Settings s;
  // "EDITFILE: " is 10 characters: commas at positions 39, 50, 79 and 100.
  std::string value(120, 'X');
  value[28] = value[39] = value[68] = value[89] = ',';
  s.editFile = value;
  const std::vector<std::string> lines = ConfigurationFileLines(s);
  ASSERT_EQ(lines.size(), 8u);
  const std::string whole = "EDITFILE: " + value;
  EXPECT_EQ(lines[5], whole.substr(0, 78) + "\\");
  EXPECT_EQ(lines[6], whole.substr(79));
}

// The whole line has 130 characters, yet it stays in one piece: a break is made only at a comma,
// never inside a name.
TEST(ConfigurationFileLines, LineWithoutCommaInRangeIsWrittenWhole) {
  Settings s;
  std::string value(120, 'X');
  value[28] = ',';  // position 39: too far left
  s.editFile = value;
  const std::vector<std::string> lines = ConfigurationFileLines(s);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "EDITFILE: " + value);
}

// The key part of 10 and the value of 70 make exactly 80. One more "X" gives 81, and the comma at
// position 51 then serves as the break.
TEST(ConfigurationFileLines, LineOf80IsNotBroken) {
  Settings s;
  s.editFile = std::string(40, 'X') + "," + std::string(29, 'X');
  EXPECT_EQ(ConfigurationFileLines(s).size(), 7u);
  s.editFile += "X";
  EXPECT_EQ(ConfigurationFileLines(s).size(), 8u);
}

// The values hold only capitals and no period, since reading folds the case and drops extensions;
// anything else would not come back the same. The pieces of the first value are at most 7
// characters long, so a comma is always in range, and the second has its comma at position 9 + 61
// = 70.
TEST(ConfigurationFileLines, BrokenLinesReadBackToTheSameValues) {
  Settings s;
  std::string value;
  while (value.size() < 125) value += "DIR" + std::to_string(value.size()) + ",";
  s.editFile = value.substr(0, 130);
  s.ipFile = std::string(60, 'A') + "," + std::string(69, 'B');
  const std::vector<std::string> lines = ConfigurationFileLines(s);
  EXPECT_GT(lines.size(), 8u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  Settings back;
  Reports reports;
  ParseConfiguration(lines, back, reports);
  EXPECT_EQ(back.editFile, s.editFile);
  EXPECT_EQ(back.ipFile, s.ipFile);
  EXPECT_TRUE(reports.empty());
}

TEST(ReadConfiguration, ReadsTheFileOfTheBaseName) {
  Bench b;
  b.fs.AddFile("CW/X.CFG", "printer: epson\r\nNOCOLON\r\n");
  Settings s;
  std::string dir = "CW\\";
  // Starts at a value other than 0 to show that a successful read overwrites the flag with the
  // result of closing.
  std::uint16_t errorFlag = 7;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "X", "", errorFlag), 0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(s.printer, "EPSON");
  EXPECT_EQ(b.Bells(), 1);
}

// With both directories empty there is no second place to look, so the message carries the bare
// file name.
TEST(ReadConfiguration, MissingFileEndsStartUpWithCode8) {
  Bench b;
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "", errorFlag), 8);
  EXPECT_EQ(b.Screen(), "LATTICE.CFG ???\n");
}

// The caller's directory is checked too, because the fallback has to be passed back and not just
// used for this one read.
TEST(ReadConfiguration, FallsBackToTheDirectoryOfWordSet1) {
  Bench b;
  b.fs.AddFile("WORDS/LATTICE.CFG", "PRINTER: TEXT\r\n");
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "WORDS\\", errorFlag), 0);
  EXPECT_EQ(dir, "WORDS\\");
  EXPECT_EQ(s.printer, "TEXT");
}

// The file does exist in the other directory, but a directory given by the caller rules out the
// fallback, and the message names the given one.
TEST(ReadConfiguration, GivenDirectoryIsNotReplaced) {
  Bench b;
  b.fs.AddFile("WORDS/LATTICE.CFG", "PRINTER: TEXT\r\n");
  Settings s;
  std::string dir = "CW\\";
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "WORDS\\", errorFlag), 8);
  EXPECT_EQ(dir, "CW\\");
  EXPECT_EQ(b.Screen(), "CW\\LATTICE.CFG ???\n");
}

// Only the end of the screen is compared. The 100 letters of the continuation wrap at column 80
// into rows of 80 and 20, followed by message 60.
TEST(ReadConfiguration, OverLongJoinedLineIsShown) {
  Bench b;
  b.fs.AddFile("LATTICE.CFG", "EDITFILE: " + std::string(200, 'A') + "\\\r\n" +
                                  std::string(100, 'B') + "\r\n");
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "", errorFlag), 0);
  const std::string screen = b.Screen();
  const std::string tail = "A\\\n" + std::string(80, 'B') + "\n" + std::string(20, 'B') + "\n#60\n";
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail) << screen;
}

// Bad input never crashes or hangs and gives exactly the reports specified.
struct BadInput {
  const char* name;
  std::string content;
  // The exact number of beeps, one for each line without a colon that is neither empty nor a
  // comment.
  int bells;
  std::string printer;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class ReadConfigurationBadInputTest : public testing::TestWithParam<BadInput> {};

// Because 37 is odd, any 256 bytes in a row contain each byte value once, so 3000 bytes cover them
// all, NUL and "\" included. Without line ends and colons the text is a single line with no key,
// which gives exactly one beep.
std::string Garbage(bool withLineEnds) {
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    char ch = static_cast<char>((i * 37 + 11) % 256);
    if (!withLineEnds && (ch == '\r' || ch == '\n' || ch == ':')) ch = 'x';
    text.push_back(ch);
  }
  return text;
}

// Bad content is no reason to stop: the result and the flag are 0 in each case, and the values
// stay within their capacities.
TEST_P(ReadConfigurationBadInputTest, ReportsExactly) {
  Bench b;
  b.fs.AddFile("LATTICE.CFG", GetParam().content);
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "", errorFlag), 0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(b.Bells(), GetParam().bells);
  EXPECT_EQ(s.printer, GetParam().printer);
  EXPECT_LE(s.screen.size(), kNameCapacity);
  EXPECT_LE(s.editFile.size(), kFileNameCapacity);
}

// In OnlyBackslashes the line of 5000 is reported and cut to 255, still ending in "\"; the next
// pass turns that into "," and the loop ends, leaving one line without a colon and one beep.
// ManyContinuations reaches 11 + 100 * 2 + 1 = 212 characters, below the limit, and its value is
// then cut to 15. NulBytes passes its length, as a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadConfigurationBadInputTest,
    testing::Values(
        BadInput{"EmptyFile", "", 0, "HPDJ500"},
        BadInput{"GarbageWithoutColon", Garbage(false), 1, "HPDJ500"},
        BadInput{"GarbageAfterKey", "PRINTER: " + Garbage(false), 0,
                 console::UpperAscii(Garbage(false).substr(0, 15))},
        BadInput{"NulBytes", std::string("PRINTER: A\0B\r\n", 14), 0, std::string("A\0B", 3)},
        BadInput{"LineOf10000", "PRINTER: " + std::string(10000, 'Q') + "\r\nX\r\n", 1,
                 std::string(15, 'Q')},
        BadInput{"ContinuationOf10000", "PRINTER: A\\\r\n" + std::string(10000, 'Q') + "\r\n", 0,
                 "A," + std::string(13, 'Q')},
        BadInput{"OnlyBackslashes", std::string(5000, '\\'), 1, "HPDJ500"},
        BadInput{"ManyContinuations", "PRINTER: A\\\r\n" + [] {
                   std::string t;
                   for (int i = 0; i < 100; ++i) t += "B\\\r\n";
                   return t + "C\r\n";
                 }(), 0, "A,B,B,B,B,B,B,B"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// The first line has 11 characters and each continuation adds 2, so 122 of them fill the 255
// exactly and the next one is reported. The cut then leaves a comma at the end, which stops the
// joining; the lines after it are joined anew without a key.
TEST(ReadConfiguration, EndlessContinuationIsCutAndReported) {
  std::string text = "PRINTER: A\\\r\n";
  for (int i = 0; i < 2000; ++i) text += "B\\\r\n";
  Bench b;
  b.fs.AddFile("LATTICE.CFG", text);
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "", errorFlag), 0);
  EXPECT_EQ(s.printer, "A,B,B,B,B,B,B,B");
  EXPECT_NE(b.Screen().find("#60"), std::string::npos);
}

// With line ends and colons kept, the bytes fall into many odd lines and keys, so only the result
// and the length limit are checked.
TEST(ReadConfiguration, GarbageWithLineEndsNeverCrashes) {
  Bench b;
  b.fs.AddFile("LATTICE.CFG", Garbage(true) + Garbage(true));
  Settings s;
  std::string dir;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, s, dir, "LATTICE", "", errorFlag), 0);
  EXPECT_LE(s.printer.size(), kNameCapacity);
}

// Both the flag and configChanged start out set, so the test sees them cleared and not merely
// untouched.
TEST(SaveConfiguration, WritesSevenCrLfLinesAndClearsTheChangedFlag) {
  Bench b;
  Settings s;
  s.configChanged = true;
  std::uint16_t errorFlag = 9;
  SaveConfiguration(b.h.console, b.fs, s, "", "LATTICE", errorFlag);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_FALSE(s.configChanged);
  EXPECT_EQ(b.fs.Content("LATTICE.CFG"), kDefaultFile);
  EXPECT_EQ(b.Screen(), "");
}

// The old content is longer than the new, so leftovers of it would spoil the reading back. The
// EDITFILE line has 121 characters and is broken at its comma, which takes the trip through a
// continuation as well.
TEST(SaveConfiguration, ReplacesTheFileAndReadsBack) {
  Bench b;
  b.fs.AddFile("CW/X.CFG", std::string(5000, 'Z'));
  Settings s;
  s.screen = "BIOS";
  s.printer = "EPSON";
  s.editFile = std::string(50, 'G') + "," + std::string(60, 'H');
  std::uint16_t errorFlag = 0;
  SaveConfiguration(b.h.console, b.fs, s, "CW\\", "X", errorFlag);
  ASSERT_EQ(errorFlag, 0);
  EXPECT_EQ(b.fs.Content("CW/X.CFG")->substr(0, 23), "SCREEN: BIOS\r\nOPTIONS: ");
  Settings back;
  std::string dir = "CW\\";
  EXPECT_EQ(ReadConfiguration(b.h.console, b.fs, back, dir, "X", "", errorFlag), 0);
  EXPECT_EQ(ConfigurationFileLines(back), ConfigurationFileLines(s));
}

// The name is written without a line end, so message 100 follows it on the same row. The changed
// flag stays set, as nothing was saved.
TEST(SaveConfiguration, CreationFailureShowsNameAndMessage100) {
  Bench b;
  Settings s;
  s.configChanged = true;
  std::uint16_t errorFlag = 0;
  SaveConfiguration(b.h.console, b.fs, s, "NODIR\\", "LATTICE", errorFlag);
  EXPECT_NE(errorFlag, 0);
  EXPECT_TRUE(s.configChanged);
  EXPECT_EQ(b.Screen(), "NODIR\\LATTICE.CFG#100\n");
}

TEST(SaveConfiguration, WriteFailureShowsMessage98AndKeepsTheChangedFlagAndTheOldFile) {
  Bench b;
  const std::string old = "SCREEN: BIOS\r\nPRINTER: EPSON\r\n";
  b.fs.AddFile("LATTICE.CFG", old);
  // Leaves 40 free bytes: the SCREEN line takes 16 with its line end and the OPTIONS line needs
  // 26, so the two no longer fit.
  b.fs.SetCapacity(b.fs.UsedBytes() + 40);
  Settings s;
  s.configChanged = true;
  std::uint16_t errorFlag = 0;
  SaveConfiguration(b.h.console, b.fs, s, "", "LATTICE", errorFlag);
  EXPECT_EQ(errorFlag, platform::doserr::kDiskFull);
  EXPECT_TRUE(s.configChanged);
  EXPECT_NE(b.Screen().find("#98\n"), std::string::npos);
  EXPECT_EQ(b.fs.Content("LATTICE.CFG"), old);
  // The two files are the bench's message file and the old configuration.
  EXPECT_EQ(b.fs.List("*.*").size(), 2u);  // no temporary file stays
}

}  // namespace
}  // namespace config
