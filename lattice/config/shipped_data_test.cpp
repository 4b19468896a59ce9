// The default files shipped in data/ load completely and without a report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "lattice/config/config_file.h"
#include "lattice/config/config_test_support.h"
#include "lattice/config/definition_file.h"
#include "lattice/config/letter_table.h"
#include "lattice/config/printer_definition.h"
#include "lattice/config/settings_menus.h"
#include "platform/real_file_system.h"

namespace config {
namespace {

std::string DataDirectory() {
  const char* source = std::getenv("SUITE_SOURCE_DIR");
  return std::string(source ? source : SUITE_SOURCE_DIR_DEFAULT) + "/data/";
}

// The message files are built into the build tree.
std::string BuiltDataDirectory() {
  const char* binary = std::getenv("SUITE_BINARY_DIR");
  return std::string(binary ? binary : ".") + "/data/";
}

class ShippedDataTest : public testing::Test {
 protected:
  std::string Screen() const { return bench.Screen(); }

  testing_support::Bench bench;
  console::testing_support::HeadlessConsole& h = bench.h;
  platform::RealFileSystem fs;
  std::uint16_t errorFlag = 99;
};

// The shipped configurations are the defaults with what a user of today
// expects: prints as PDF, the letter table of the set-up's language, words
// of two letters at least (no definitions for single letters); and the
// shipped word sets and word list. Exactly as the save command writes them.
TEST_F(ShippedDataTest, ConfigurationsAreTheDefaultsOfTodayAsSaved) {
  const struct {
    const char* subdirectory;
    const char* letterTable;
    const char* paths;
    const char* wordList;
  } cases[] = {{"", "GERMAN", "DEUTSCH", "DE10X10"}, {"en/", "AMERICA", "ENGLISH", "EN10X10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subdirectory);
    Settings expected;
    expected.options[1] = '2';
    expected.printer = "PDF";
    expected.letterConvert = c.letterTable;
    expected.databasePaths = c.paths;
    expected.ipFile = c.wordList;
    Settings s;
    s.printer = "OTHER";
    std::string dir = DataDirectory() + c.subdirectory;
    ASSERT_EQ(ReadConfiguration(h.console, fs, s, dir, "LATTICE", "", errorFlag), 0);
    EXPECT_EQ(errorFlag, 0);
    EXPECT_EQ(Screen(), "");
    EXPECT_EQ(ConfigurationFileLines(s), ConfigurationFileLines(expected));
    ApplyOptionString(s);
    EXPECT_FALSE(s.configChanged);
    EXPECT_EQ(s.minWordLength, 2);

    std::string bytes;
    ASSERT_EQ(platform::ReadWholeFile(fs, dir + "LATTICE.CFG", bytes), 0);
    std::string saved;
    for (const std::string& line : ConfigurationFileLines(expected)) saved += line + "\r\n";
    EXPECT_EQ(bytes, saved) << c.subdirectory;
  }
}

// Menu D of each set-up with its shipped files, on the 80-column screen:
// the line of each letter table holds its whole description, in the
// set-up's language, and the code page figures behind it on one row.
TEST_F(ShippedDataTest, MenuDShowsEachLetterTableOnOneRowInTheSetUpsLanguage) {
  const struct {
    const char* subdirectory;
    const char* table;
    const char* words;  // of the description
  } cases[] = {{"", "GERMAN", "Deutsch, A-Z, Umlaute als AE OE UE SS"},
               {"", "AMERICA", "Amerikanisch"},
               {"", "FRENCH", "Franz\x94sisch"},
               {"en/", "GERMAN", "German, A-Z, umlauts as AE OE UE SS"},
               {"en/", "AMERICA", "American English"},
               {"en/", "FRENCH", "French"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.subdirectory) + c.table);
    testing_support::Bench b;
    console::Console& console = b.h.console;
    ASSERT_EQ(console::LoadMessageFile(console, fs, BuiltDataDirectory() + c.subdirectory +
                                                        "LATTICE.HLP", ""), 0);
    ASSERT_TRUE(console::FetchMessage(console, 175));
    console.keyLetters = console.messageText;
    console::ApplyKeyLetters(console);
    Settings settings;
    settings.printer = "PDF";
    settings.letterConvert = c.table;
    PrinterDefinition printer;
    LetterTable letters;
    const std::string directory = DataDirectory() + c.subdirectory;
    ASSERT_EQ(LoadLetterTable(console, fs, directory, c.table, letters, true, errorFlag), 0);
    ExclusionStrings exclusions;
    const std::string baseName = "LATTICE";
    SettingsMenuContext ctx{console, fs, settings, printer, letters, exclusions, directory,
                            baseName, errorFlag};
    b.h.keyboard.PushKey(console::KeyLetter(console, 5));  // leave
    PrinterSettingsMenu(ctx);
    std::string row;
    for (int n = 1; n <= platform::kScreenRows && row.empty(); ++n)
      if (b.h.screen.RowText(n).find(std::string(c.table) + " (") != std::string::npos)
        row = b.h.screen.RowText(n);
    ASSERT_FALSE(row.empty()) << b.Screen();
    EXPECT_NE(row.find(std::string("(") + c.words), std::string::npos) << row;
    EXPECT_NE(row.find(letters.description + ", 437 = 437)"), std::string::npos) << row;
  }
}

class ShippedPrinterTest : public ShippedDataTest,
                           public testing::WithParamInterface<const char*> {};

TEST_P(ShippedPrinterTest, LoadsWithoutReport) {
  PrinterDefinition p;
  ASSERT_EQ(LoadPrinterDefinition(h.console, fs, DataDirectory(), GetParam(), p, true, errorFlag),
            0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(h.screen.BellCount(), 0);
  EXPECT_FALSE(p.description.empty());
  EXPECT_EQ(p.constants.size(), 12u);
  EXPECT_EQ(p.formFeed, "\x0c");
  EXPECT_GE(p.Constant(kLineUnits), 1);
  EXPECT_GT(p.Constant(kPageLength), 0);
  // The count position lies inside MIN_LF; without it there is no MIN_LF.
  const int countAt = p.Constant(kCountPosition);
  EXPECT_LE(static_cast<std::size_t>(countAt), p.minLf.size());
  EXPECT_EQ(countAt == 0, p.minLf.empty());
  // A grid row, 3 L units, can be advanced with one count.
  if (p.Constant(kCountForm) == 0) {
    EXPECT_LE(3 * p.Constant(kLineUnits), 255);
  }
  // An arrow cell is a bar and four characters; a clue line fills the four.
  EXPECT_EQ(p.Constant(kBlankWidth), 4 * p.Constant(kCharacterUnits));
  EXPECT_EQ(p.Constant(kClueLineWidth), p.Constant(kBlankWidth));
  // Figures: piece count, pitch, then pieces of six bytes and their text.
  for (const std::string* figure : {&p.emptyCell, &p.right, &p.downRight, &p.upRight,
                                    &p.rightDown, &p.down, &p.leftDown}) {
    ASSERT_GE(figure->size(), 2u);
    const int pieces = static_cast<unsigned char>((*figure)[0]);
    const int pitch = static_cast<unsigned char>((*figure)[1]);
    EXPECT_TRUE(pitch == 10 || pitch == 12 || pitch == 20);
    std::size_t at = 2;
    for (int i = 0; i < pieces; ++i) {
      ASSERT_LE(at + 5, figure->size());
      const std::size_t length = static_cast<unsigned char>((*figure)[at + 4]);
      at += 5 + length;
    }
    EXPECT_EQ(at, figure->size());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedPrinterTest,
                         testing::Values("HPDJ500", "EPSON", "TEXT"));

TEST_F(ShippedDataTest, PlainTextPrinterSendsNoEscapes) {
  PrinterDefinition p;
  ASSERT_EQ(LoadPrinterDefinition(h.console, fs, DataDirectory(), "TEXT", p, true, errorFlag), 0);
  for (std::size_t k = 0; k < PrinterDefinitionKeys().size(); ++k) {
    EXPECT_EQ(PrinterValue(p, k).find('\x1b'), std::string::npos) << PrinterDefinitionKeys()[k];
  }
  EXPECT_EQ(p.Constant(kLineUnits), 1);
  EXPECT_EQ(p.Constant(kCountPosition), 0);
}

class ShippedLetterTableTest : public ShippedDataTest,
                               public testing::WithParamInterface<const char*> {};

TEST_P(ShippedLetterTableTest, LoadsCompleteWithoutReport) {
  LetterTable t;
  ASSERT_EQ(LoadLetterTable(h.console, fs, DataDirectory(), GetParam(), t, true, errorFlag), 0);
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(t.codeTable, "437");
  EXPECT_EQ(t.allowedCount, 26);
  EXPECT_EQ(t.UpperCase("crossword"), "CROSSWORD");
  EXPECT_EQ(t.LowerCase("CROSSWORD"), "crossword");
  EXPECT_EQ(t.ToAscii("Puzzle 7", true), "PUZZLE 7");
  EXPECT_EQ(t.ToAllowed("puzzle", true), "PUZZLE");
  // Every listed character has forms made of plain letters.
  for (const char ch : t.toAllowedIn) {
    EXPECT_TRUE(t.AllLetters(t.ToAllowed(std::string(1, ch), true))) << int(ch);
    EXPECT_TRUE(t.AllLetters(t.ToAllowed(std::string(1, ch), false))) << int(ch);
  }
  for (const char ch : t.toAsciiIn) {
    const std::string form = t.ToAscii(std::string(1, ch), true);
    EXPECT_TRUE(std::all_of(form.begin(), form.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << int(ch);
  }
}

// The English set-up ships the same tables, described in English.
TEST_P(ShippedLetterTableTest, TheEnglishCopyDiffersOnlyInItsDescription) {
  const std::string name = std::string(GetParam()) + ".LCT";
  std::string german;
  std::string english;
  ASSERT_EQ(platform::ReadWholeFile(fs, DataDirectory() + name, german), 0);
  ASSERT_EQ(platform::ReadWholeFile(fs, DataDirectory() + "en/" + name, english), 0);
  auto withoutDescription = [](std::string text) {
    const std::size_t at = text.find("\nDESCRIPTION:");
    if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
    return text;
  };
  EXPECT_NE(german, english);
  EXPECT_EQ(withoutDescription(german), withoutDescription(english));
  LetterTable t;
  ASSERT_EQ(LoadLetterTable(h.console, fs, DataDirectory() + "en/", GetParam(), t, true, errorFlag),
            0);
  EXPECT_EQ(Screen(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLetterTableTest,
                         testing::Values("AMERICA", "GERMAN", "FRENCH"));

TEST_F(ShippedDataTest, GermanWritesUmlautsInTwoLetters) {
  LetterTable t;
  ASSERT_EQ(LoadLetterTable(h.console, fs, DataDirectory(), "GERMAN", t, true, errorFlag), 0);
  EXPECT_EQ(t.UpperCase("m\x84" "dchen"), "M\x8e" "DCHEN");
  EXPECT_FALSE(t.IsLetter(t.UpperCase('\x84')));  // typed as AE
  EXPECT_EQ(t.ToAscii("Stra\xe1" "e", true), "STRASSE");
  EXPECT_EQ(t.ToAscii("M\x8e" "DCHEN", false), "MADCHEN");
  EXPECT_EQ(t.ToAllowed("gr\x81\xe1" "e", true), "GRUESSE");  // as words are stored
  EXPECT_EQ(t.ToAllowed("gr\x81\xe1" "e", false), "GRUSE");   // as they are ordered
  EXPECT_EQ(t.ToAllowed("\x8e\x99\x9a", true), "AEOEUE");
}

TEST_F(ShippedDataTest, FrenchDropsAccents) {
  LetterTable t;
  ASSERT_EQ(LoadLetterTable(h.console, fs, DataDirectory(), "FRENCH", t, true, errorFlag), 0);
  EXPECT_EQ(t.UpperCase("\x82t\x82"), "ETE");  // typed into the grid: letters
  EXPECT_TRUE(t.AllLetters(t.UpperCase("for\x88tna\x8bve\x87" "a")));
  EXPECT_EQ(t.ToAscii("\x90l\x8ave \x80" "a", true), "ELEVE CA");
  EXPECT_EQ(t.ToAllowed("c\x91lum", true), "CAELUM");
  EXPECT_EQ(t.ToAllowed("c\x91lum", false), "CALUM");
  EXPECT_EQ(t.LowerCase('E'), 'e');
}

}  // namespace
}  // namespace config
