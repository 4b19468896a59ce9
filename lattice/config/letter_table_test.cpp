/*
 * Checks how letter tables are parsed, queried and loaded, using small tables written out as text.
 * Parse turns a text straight into a LetterTable for the lookup tests, while the LoadLetterTable
 * tests put such a text into the Bench's file system and compare exit code, error flag, screen and
 * bells. Parameterized suites cover conversions, incomplete tables and damaged files. Cases that
 * append a key to kSketch depend on a repeated key replacing the earlier value.
 */
#include "lattice/config/letter_table.h"

#include <gtest/gtest.h>

#include "lattice/config/config_test_support.h"
#include "lattice/config/definition_file.h"
#include "lattice/config/file_lines.h"

namespace config {
namespace {

using testing_support::Bench;

// A German table for code page 850.
const std::string kSketch =
    "DESCRIPTION: 'German'\r\n"
    "CODETABLE: '850'\r\n"
    "ALLOWED: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n"
    "UPCASEIN: 'abcdefghijklmnopqrstuvwxyz' 132 148 129\r\n"
    "UPCASEOUT: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 142 153 154\r\n"
    "TOASCIIIN: 142 142 153 153 154 154 132 132 148 148 129 129 225 225\r\n"
    "TOASCIIOUT: 'AEOEUEAEOEUESS'\r\n"
    "TOALLOWEDIN: 'abcdefghijklmnopqrstuvwxyz' 142 153 154\r\n"
    "TOALLOWEDOUT: 'ABCDEFGHIJKLMNOPQRSTUVWXYZAOU'\r\n";

// The parser writes its reports and error flag through references, so locals are passed and copied
// out only for callers that gave a pointer.
LetterTable Parse(const std::string& text, Reports* reports = nullptr,
                  std::uint16_t* error = nullptr) {
  LetterTable t;
  Reports r;
  std::uint16_t e = 0;
  ParseLetterTable(SplitLines(text), t, r, e);
  if (reports) *reports = r;
  if (error) *error = e;
  return t;
}

TEST(ParseLetterTable, SketchIsComplete) {
  Reports reports;
  std::uint16_t error = 1;
  const LetterTable t = Parse(kSketch, &reports, &error);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(t.description, "German");
  EXPECT_EQ(t.codeTable, "850");
  EXPECT_EQ(t.allowedCount, 26);
  EXPECT_EQ(t.upcaseIn.size(), 29u);
}

struct ConversionCase {
  const char* name;
  std::string text;
  std::size_t n;
  bool expansions;
  std::string ascii;
  std::string allowed;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ToAsciiAndToAllowed) {
  const ConversionCase& c = GetParam();
  const LetterTable t = Parse(kSketch);
  EXPECT_EQ(t.ToAscii(c.text, c.n, c.expansions), c.ascii);
  EXPECT_EQ(t.ToAllowed(c.text, c.n, c.expansions), c.allowed);
}

// Byte 132 fills positions 7 and 8 of TOASCIIIN, where TOASCIIOUT has A and E, so B 132 r becomes
// BAER, or BAR without expansion. TOALLOWEDIN does not list 132, so ToAllowed keeps it, while 142
// is listed and becomes A. A literal is split after a hex escape when the next character is a hex
// digit, which the escape would otherwise swallow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    testing::Values(
        ConversionCase{"ExpandedUmlaut", "B\x84r", 3, true, "BAER", "B\x84R"},
        ConversionCase{"UmlautWithoutExpansion", "B\x84r", 3, false, "BAR", "B\x84R"},
        ConversionCase{"CapitalUmlautListedOnceInToAllowed", "\x8e", 1, true, "AE", "A"},
        ConversionCase{"SharpS", "Stra\xe1" "e", 6, true, "STRASSE", "STRA\xe1" "E"},
        ConversionCase{"DigitsAndBlanksStay", "a1 b", 4, true, "A1 B", "A1 B"},
        ConversionCase{"OnlyTheFirstN", "\x84" "bc", 2, true, "AEB", "\x84" "B"},
        ConversionCase{"NBeyondTheText", "ab", 10, true, "AB", "AB"},
        ConversionCase{"ZeroCharacters", "abc", 0, true, "", ""},
        ConversionCase{"CutAt255", std::string(200, '\x84'), 200, true,
                       [] {
                         std::string s;
                         while (s.size() < 255) s += "AE";
                         // 128 pairs make 256 characters; cutting at 255 leaves a last A without
                         // its E, so the limit may split an expansion.
                         return s.substr(0, 255);
                       }(),
                       std::string(200, '\x84')}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(LetterTable, FirstPositionWins) {
  const LetterTable t = Parse(
      "ALLOWED:'AB'\nUPCASEIN:'aab'\nUPCASEOUT:'XYB'\nTOASCIIIN:'cdc'\nTOASCIIOUT:'xyz'\n"
      "TOALLOWEDIN:'e'\nTOALLOWEDOUT:'f'\nDESCRIPTION:'d'\nCODETABLE:'437'\n");
  // 'a' is at positions 1 and 2 of UPCASEIN; position 1 decides and gives 'X', never the 'Y' of
  // position 2.
  EXPECT_EQ(t.UpperCase('a'), 'X');
  EXPECT_EQ(t.UpperCase("ab"), "XB");
  EXPECT_EQ(t.LowerCase('X'), 'a');
  EXPECT_EQ(t.LowerCase('Y'), 'a');  // 'Y' stands at position 2, 'a' too
  EXPECT_EQ(t.ToAscii("c", true), "X");  // not followed by itself: no second letter
}

TEST(LetterTable, CaseConversionLeavesOthersAlone) {
  const LetterTable t = Parse(kSketch);
  EXPECT_EQ(t.UpperCase("gr\x81n 7!"), "GR\x9aN 7!");
  EXPECT_EQ(t.LowerCase("GR\x9aN 7!"), "gr\x81n 7!");
  // Byte 225 is not in UPCASEIN. The expected value is the int 225, so a signed char result, -31,
  // would not match.
  EXPECT_EQ(t.UpperCase('\xe1'), 0xe1);
}

// A pair counts only if both strings reach its position, so a shorter OUT string switches off the
// tail of its IN string.
TEST(LetterTable, InCharactersBeyondOutAreNotListed) {
  const LetterTable t = Parse(
      "ALLOWED:'A'\nUPCASEIN:'abc'\nUPCASEOUT:'AB'\nTOASCIIIN:132 132 148\nTOASCIIOUT:'A'\n"
      "TOALLOWEDIN:'xy'\nTOALLOWEDOUT:'Q'\nDESCRIPTION:'d'\nCODETABLE:'437'\n");
  EXPECT_EQ(t.UpperCase('c'), 'c');
  EXPECT_EQ(t.LowerCase('B'), 'b');
  EXPECT_EQ(t.ToAscii("\x84", true), "A");     // second form missing
  EXPECT_EQ(t.ToAscii("\x94", true), "\x94");  // not listed
  // 'x' maps to 'Q'; 'y' has no partner at position 2 and, like the unlisted 'z', only gets ASCII
  // upper case.
  EXPECT_EQ(t.ToAllowed("xyz", true), "QYZ");
}

TEST(LetterTable, OutLettersAreAsciiUpperCased) {
  const LetterTable t = Parse(
      "ALLOWED:'A'\nUPCASEIN:'a'\nUPCASEOUT:'A'\nTOASCIIIN:132 132\nTOASCIIOUT:'ae'\n"
      "TOALLOWEDIN:'x'\nTOALLOWEDOUT:'q'\nDESCRIPTION:'d'\nCODETABLE:'437'\n");
  EXPECT_EQ(t.ToAscii("\x84", true), "AE");
  EXPECT_EQ(t.ToAllowed("x", false), "Q");
}

TEST(LetterTable, LetterTests) {
  const LetterTable t = Parse(kSketch);
  EXPECT_TRUE(t.IsLetter('A'));
  EXPECT_FALSE(t.IsLetter('a'));
  EXPECT_FALSE(t.IsLetter(' '));
  EXPECT_TRUE(t.IsLetterOrBlank(' '));
  EXPECT_TRUE(t.IsLetterOrBlank('Z'));
  EXPECT_FALSE(t.IsLetterOrBlank('+'));
  EXPECT_FALSE(t.IsLetterOrBlank('\0'));
  EXPECT_TRUE(t.AllLetters("HAUS"));
  EXPECT_FALSE(t.AllLetters(""));
  EXPECT_FALSE(t.AllLetters("HA US"));
  // Byte 142 is in UPCASEOUT but not in ALLOWED, and ALLOWED alone decides.
  EXPECT_FALSE(t.AllLetters("H\x8eUS"));
}

TEST(LetterTable, EmptyTableKnowsNoLetters) {
  LetterTable t;
  EXPECT_EQ(t.allowedCount, 0);
  EXPECT_FALSE(t.IsLetter('A'));
  EXPECT_TRUE(t.IsLetterOrBlank(' '));
  EXPECT_EQ(t.UpperCase('a'), 'a');
  // ToAscii upper-cases plain ASCII letters without any table entry, whereas UpperCase above needs
  // an UPCASEIN entry even for 'a'.
  EXPECT_EQ(t.ToAscii("\x84x", true), "\x84X");
}

TEST(LetterTable, RepeatedAllowedLettersCountOnce) {
  LetterTable t;
  t.allowed = "ABA";
  t.Derive();
  EXPECT_EQ(t.allowedCount, 2);
}

TEST(ParseLetterTable, LongDescriptionAndCodeTableAreCut) {
  Reports reports;
  std::uint16_t error = 0;
  const LetterTable t = Parse(kSketch + "DESCRIPTION:'" + std::string(100, 'd') +
                                  "'\r\nCODETABLE:'" + std::string(20, '4') + "'\r\n",
                              &reports, &error);
  EXPECT_EQ(t.description, std::string(63, 'd'));
  EXPECT_EQ(t.codeTable, std::string(15, '4'));
  EXPECT_EQ(error, 0);
}

struct IncompleteCase {
  const char* name;
  std::string text;
};

void PrintTo(const IncompleteCase& c, std::ostream* os) { *os << c.name; }

class IncompleteTableTest : public testing::TestWithParam<IncompleteCase> {};

TEST_P(IncompleteTableTest, SetsBit32AndStillDerives) {
  Reports reports;
  std::uint16_t error = 0;
  const LetterTable t = Parse(GetParam().text, &reports, &error);
  EXPECT_EQ(error & kErrorTableIncomplete, kErrorTableIncomplete);
  // Both sides are false for NoAllowed and EmptyFile and true for the cases that keep ALLOWED.
  EXPECT_EQ(t.IsLetter('A'), t.allowed.find('A') != std::string::npos);
}

// Rebuilds kSketch without the line of one key. With position 0, rfind can match only at the start
// of a line, so dropping ALLOWED keeps TOALLOWEDIN and TOALLOWEDOUT.
std::string Without(std::string_view key) {
  std::string text;
  for (const std::string& line : SplitLines(kSketch)) {
    if (line.rfind(std::string(key) + ":", 0) != 0) text += line + "\r\n";
  }
  return text;
}

// The two appended lines replace a good value from kSketch with an empty one, since unquoted
// letters such as German produce no bytes. An empty value counts as incomplete just as a missing
// key does.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncompleteTableTest,
    testing::Values(IncompleteCase{"NoCodeTable", Without("CODETABLE")},
                    IncompleteCase{"NoAllowed", Without("ALLOWED")},
                    IncompleteCase{"NoToAllowedOut", Without("TOALLOWEDOUT")},
                    IncompleteCase{"EmptyDescription", kSketch + "DESCRIPTION:\r\n"},
                    IncompleteCase{"UnquotedCodeTable", kSketch + "CODETABLE: German\r\n"},
                    IncompleteCase{"EmptyFile", ""}),
    [](const testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.name); });

TEST(LoadLetterTable, LoadsFromTheConfigurationDirectory) {
  Bench b;
  // Stored with a slash but requested with a backslash, so the file system has to treat both as
  // the same path.
  b.fs.AddFile("CW/GERMAN.LCT", kSketch);
  LetterTable t;
  std::uint16_t errorFlag = 9;
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "CW\\", "GERMAN", t, true, errorFlag), 0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(t.ToAscii("\x84", true), "AE");
  EXPECT_EQ(b.Screen(), "");
}

// With startUp true an incomplete table ends in an exit code and a screen line, and the error bit
// is set as well.
TEST(LoadLetterTable, MissingCodeTableAtStartUpEndsWithCode32) {
  Bench b;
  b.fs.AddFile("GERMAN.LCT", Without("CODETABLE"));
  LetterTable t;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "", "GERMAN", t, true, errorFlag),
            kExitNoLetterTable);
  EXPECT_EQ(b.Screen(), "GERMAN.LCT = 0!\n");
  EXPECT_EQ(errorFlag & kErrorTableIncomplete, kErrorTableIncomplete);
}

TEST(LoadLetterTable, IncompleteTableInTheMenuSetsBit32Silently) {
  Bench b;
  b.fs.AddFile("GERMAN.LCT", Without("CODETABLE"));
  LetterTable t;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "", "GERMAN", t, false, errorFlag), 0);
  EXPECT_EQ(errorFlag, kErrorTableIncomplete);
  EXPECT_EQ(b.Screen(), "");
  EXPECT_TRUE(t.IsLetter('Q'));  // flags derived all the same
}

TEST(LoadLetterTable, MissingFile) {
  Bench b;
  LetterTable t;
  // Old contents show that a failed open still empties both the string and the flags derived from
  // it.
  t.allowed = "A";
  t.Derive();
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "", "AMERICA", t, true, errorFlag),
            kExitNoLetterTable);
  EXPECT_EQ(b.Screen(), "AMERICA.LCT ???\n");
  EXPECT_EQ(t.allowed, "");
  EXPECT_FALSE(t.IsLetter('A'));
  // With startUp false the result is 0 even for a missing file, so a caller has to look at
  // errorFlag.
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "", "AMERICA", t, false, errorFlag), 0);
  EXPECT_EQ(errorFlag, platform::doserr::kFileNotFound);
}

// Bad input never crashes or hangs and gives exactly the reports specified.
struct BadInput {
  const char* name;
  std::string content;
  std::string screen;
  int bells;
  std::uint16_t errorFlag;
  int exitCode;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class LoadLetterTableBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(LoadLetterTableBadInputTest, ReportsExactly) {
  const BadInput& c = GetParam();
  Bench b;
  b.fs.AddFile("T.LCT", c.content);
  LetterTable t;
  std::uint16_t errorFlag = 0;
  EXPECT_EQ(LoadLetterTable(b.h.console, b.fs, "", "T", t, true, errorFlag), c.exitCode);
  EXPECT_EQ(b.Screen(), c.screen);
  EXPECT_EQ(b.Bells(), c.bells);
  EXPECT_EQ(errorFlag, c.errorFlag);
  EXPECT_LE(t.description.size(), kTableDescriptionCapacity);
}

// 71 is odd, so the byte runs through all 256 values in every 256 steps. Replacing line ends and
// colons makes the whole text one line without a key.
std::string Garbage() {
  std::string text;
  for (int i = 0; i < 5000; ++i) {
    char ch = static_cast<char>((i * 71 + 3) % 256);
    if (ch == '\r' || ch == '\n' || ch == ':') ch = '~';
    text.push_back(ch);
  }
  return text;
}

// Garbage is a single line without a key and costs one bell. The line of 10000 is cut without a
// report, and its missing closing quote is accepted. 999 gives message 96 but no error bit. 200 A
// and 60 B make 260 bytes, more than 255, so message 97 shows the continuation line and the bit is
// set, yet the table is complete and the exit code stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLetterTableBadInputTest,
    testing::Values(
        BadInput{"EmptyFile", "", "T.LCT = 0!\n", 0, kErrorTableIncomplete, kExitNoLetterTable},
        BadInput{"Garbage", Garbage(), "T.LCT = 0!\n", 1, kErrorTableIncomplete,
                 kExitNoLetterTable},
        BadInput{"GarbageAfterTable", kSketch + Garbage(), "", 1, 0, 0},
        BadInput{"LineOf10000", kSketch + "ALLOWED:'" + std::string(10000, 'Q') + "\r\n", "", 0,
                 0, 0},
        BadInput{"DoubledKey", kSketch + "CODETABLE:'437'\r\n", "", 0, 0, 0},
        BadInput{"NumberAbove255", kSketch + "ALLOWED:65 999\r\n", "#96\n65 999\n", 0, 0, 0},
        BadInput{"ValueAbove255",
                 kSketch + "ALLOWED:'" + std::string(200, 'A') + "'\\\r\n'" +
                     std::string(60, 'B') + "'\r\n",
                 "#97\n'" + std::string(60, 'B') + "'\n", 0, kErrorValueTooLong, 0}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace config
