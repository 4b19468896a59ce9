/*
 * Drives the settings menus and the loading and saving of exclusion strings with scripted keys, on
 * a headless console and a file system in memory. A test fills the keyboard with the whole
 * dialogue, runs the menu, and then looks at the settings, the screen and the files. Since a menu
 * returns only on its leave key, each menu script ends with V. Where a test checks that the
 * keyboard is exhausted, it proves that the dialogue asked for exactly the scripted keys.
 */
#include "lattice/config/settings_menus.h"

#include <gtest/gtest.h>

#include <chrono>

#include "common/console/headless_console_test_support.h"
#include "common/console/messages.h"
#include "platform/file_replacement.h"
#include "platform/memory_file_system.h"

namespace config {
namespace {

// The menus on a headless console with a message file in which message n
// reads "#n" followed by its parameter text.
struct MenuBench {
  MenuBench() {
    fs.AddFile("MSG.HLP", console::testing_support::NumberedLatticeMessages("\xF9"));
    console::LoadMessageFile(h.console, fs, "MSG.HLP", "");
    fs.AddFile("HPDJ500.PRT", "DESCRIPTION:'Deskjet'\r\n");
    fs.AddFile("EPSON.PRT", "DESCRIPTION:'Epson'\r\n");
    letters.description = "German";
    letters.codeTable = "437";
  }
  // A menu redraws before each key and leaves the screen alone when it returns, so after the run
  // this shows the state following the last command.
  std::string Screen() const { return h.NonEmptyRows(); }
  bool Shows(std::string_view text) const { return Screen().find(text) != std::string::npos; }

  console::testing_support::HeadlessConsole h;
  platform::MemoryFileSystem fs;
  Settings settings;
  PrinterDefinition printer;
  LetterTable letters;
  ExclusionStrings exclusions;
  std::string configDirectory;
  std::string baseName = "LATTICE";
  std::uint16_t errorFlag = 0;
  // Starts as true so that a test can see the menu reset it.
  bool printerAsked = true;
  // The context refers to this bench's own members, so what a menu changes can be read straight
  // from the bench.
  SettingsMenuContext ctx{h.console, fs,        settings, printer, letters, exclusions,
                          configDirectory, baseName, errorFlag, 437, false, &printerAsked};
};

TEST(PrinterSettingsMenu, CyclesPortAndSoundAndShowsTheCodePage) {
  MenuBench b;
  b.settings.options[8] = '4';
  ApplyOptionString(b.settings);
  b.letters.codeTable = "850";
  // D takes port 4 round to 1, and T turns the sound from '1' to '2', which is off.
  b.h.keyboard.PushText("DT");
  b.h.keyboard.PushText("V");
  PrinterSettingsMenu(b.ctx);
  EXPECT_EQ(Option(b.settings, 9), '1');
  EXPECT_EQ(Option(b.settings, 10), '2');
  EXPECT_FALSE(b.h.console.sound);
  EXPECT_TRUE(b.settings.configChanged);
  EXPECT_TRUE(b.Shows("#108AMERICA (German, 850 <> 437)"));
  EXPECT_TRUE(b.Shows("#191"));
  // The brackets are empty because this test loads no printer definition.
  EXPECT_TRUE(b.Shows("#79HPDJ500 (), LPT1"));
  // Message 190 followed by its parameter 0, the sound being off.
  EXPECT_TRUE(b.Shows("#1900"));
}

TEST(PrinterSettingsMenu, KeepingThePrinterNameLoadsItAgain) {
  MenuBench b;
  // The first F keeps HPDJ500 and has to load it to get back to the menu; the second takes a name
  // in lower case, stored in upper case.
  b.h.keyboard.PushText("F=\rFepson\rV");
  PrinterSettingsMenu(b.ctx);
  EXPECT_EQ(b.settings.printer, "EPSON");
  EXPECT_EQ(b.printer.description, "Epson");
  EXPECT_FALSE(b.printerAsked);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
}

TEST(PrinterSettingsMenu, AMissingPrinterDefinitionIsAskedAgain) {
  MenuBench b;
  b.h.keyboard.PushText("Fnone\r hpdj500\rV");  // fails, pause, another name
  PrinterSettingsMenu(b.ctx);
  EXPECT_EQ(b.settings.printer, "HPDJ500");
  EXPECT_TRUE(b.h.keyboard.Exhausted());
}

TEST(OptionsMenu, ColoursWrapAndWordLengthsStayInRange) {
  MenuBench b;
  b.settings.options[3] = '0';
  ApplyOptionString(b.settings);
  // Key 5 steps the colour down. M then takes 5 as minimum, refuses 3 (below 5) and 41 (above 40)
  // as maximum and accepts 12. The last 2 is a menu key again and sets the key mode.
  b.h.keyboard.PushText("5M5\r3\r41\r12\r2V");
  OptionsMenu(b.ctx);
  EXPECT_EQ(Option(b.settings, 4), '?');  // colour 0 down gives 15
  EXPECT_EQ(b.settings.minWordLength, 5);
  EXPECT_EQ(b.settings.maxWordLength, 12);
  EXPECT_EQ(b.settings.keyMode, 2);
  EXPECT_TRUE(b.settings.configChanged);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
}

TEST(OptionsMenu, ExclusionStringsAddRemoveSaveAndLoad) {
  MenuBench b;
  b.h.keyboard.PushText("Eugs.\rEveraltet\r");
  b.h.keyboard.PushText("V");
  OptionsMenu(b.ctx);
  // New strings go to the head of the list, so the last one added comes first.
  EXPECT_EQ(b.exclusions.texts, (std::vector<std::string>{"veraltet", "ugs."}));
  EXPECT_TRUE(b.settings.exclusionsChanged);
  EXPECT_TRUE(b.Shows("    veraltet  ugs."));

  b.h.keyboard.PushText("Rmine\rV");
  OptionsMenu(b.ctx);
  EXPECT_EQ(b.fs.Content("MINE.EXP"), "veraltet\r\nugs.\r\n");
  EXPECT_FALSE(b.settings.exclusionsChanged);

  b.h.keyboard.PushText("Eugs.\rV");  // already there: nothing changes
  OptionsMenu(b.ctx);
  EXPECT_FALSE(b.settings.exclusionsChanged);

  b.h.keyboard.PushText("L*\rV");
  OptionsMenu(b.ctx);
  EXPECT_TRUE(b.exclusions.Empty());
  EXPECT_FALSE(b.settings.exclusionsChanged);
  EXPECT_TRUE(b.Shows("    #104"));

  // The empty line is skipped and the 45 characters are cut to 40. Loading the same file a second
  // time adds nothing, because both strings are already in the list.
  b.fs.AddFile("MORE.EXP", "veraltet\r\n\r\n" + std::string(45, 'x') + "\r\n");
  b.h.keyboard.PushText("Fmore\rFmore.exp\rV");
  OptionsMenu(b.ctx);
  EXPECT_EQ(b.exclusions.texts, (std::vector<std::string>{std::string(40, 'x'), "veraltet"}));
  EXPECT_TRUE(b.settings.exclusionsChanged);

  b.h.keyboard.PushText("Rmine\rN mine\rJV");  // no, a pause, then yes
  OptionsMenu(b.ctx);
  EXPECT_EQ(b.fs.Content("MINE.EXP"), std::string(40, 'x') + "\r\nveraltet\r\n");
  EXPECT_TRUE(b.h.keyboard.Exhausted());
}

TEST(OptionsMenu, MissingExclusionFileIsReportedAndAskedAgain) {
  MenuBench b;
  // The blank answers the pause after the missing file, and the empty name that follows gives up
  // loading.
  b.h.keyboard.PushText("Fgone\r \rV");
  OptionsMenu(b.ctx);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  EXPECT_TRUE(b.exclusions.Empty());
}

// Each new string is checked against all before it and put at the head: done
// one by one that grows with the square of the lines.
TEST(LoadExclusionStrings, AFileOfManyLinesLoadsInNearLinearTime) {
  MenuBench b;
  b.exclusions.Add("s7");
  std::string text;
  constexpr int kLines = 200000;
  for (int i = 0; i < kLines; ++i) text += "s" + std::to_string(i) + "\r\n";
  // A repeated string and an empty line, neither of which may add an entry.
  text += "s5\r\n\r\n";
  b.fs.AddFile("BIG.EXP", text);
  b.h.keyboard.PushText("big\r");
  bool changed = false;
  const auto start = std::chrono::steady_clock::now();
  LoadExclusionStrings(b.h.console, b.fs, b.exclusions, changed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(changed);
  // "s7" was there before, so the file adds 199999 strings to it, 200000 in all. The last line
  // read stands in front, "s0" is next to last and the old "s7" stays at the end.
  ASSERT_EQ(b.exclusions.texts.size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(b.exclusions.texts.front(), "s" + std::to_string(kLines - 1));
  EXPECT_EQ(b.exclusions.texts[kLines - 2], "s0");
  EXPECT_EQ(b.exclusions.texts.back(), "s7");
}

TEST(SaveExclusionStrings, AFailedWriteLeavesTheOldFile) {
  MenuBench b;
  b.fs.AddFile("MINE.EXP", "old\r\n");
  for (int i = 0; i < 100; ++i) b.exclusions.Add("string " + std::to_string(i));
  // The hundred strings need 10 * 10 + 90 * 11 = 1090 bytes with their line ends, far more than
  // the 200 left, so the write fails part way.
  b.fs.SetCapacity(b.fs.UsedBytes() + 200);
  b.h.keyboard.PushText("mine\rJ \r");  // yes, replace; the pause; no other name
  bool changed = true;
  SaveExclusionStrings(b.h.console, b.fs, b.exclusions, changed);
  EXPECT_TRUE(b.h.keyboard.Exhausted());
  // The strings still count as unsaved after the failure.
  EXPECT_TRUE(changed);
  EXPECT_EQ(b.fs.Content("MINE.EXP"), "old\r\n");
  EXPECT_FALSE(b.fs.Exists(platform::ReplacementNameFor("MINE.EXP")));
}

TEST(OptionsMenu, DefaultOptions) {
  MenuBench b;
  // Differs from the default in options 1, 14 and 15, but lies within the bounds, so applying it
  // repairs nothing.
  b.settings.options = "11X?09121111111";
  ApplyOptionString(b.settings);
  b.h.keyboard.PushText("DV");
  OptionsMenu(b.ctx);
  EXPECT_EQ(b.settings.options, std::string(kDefaultOptions));
  // Shows that D also applies the string and does not merely replace it.
  EXPECT_EQ(b.settings.keyMode, 4);
}

}  // namespace
}  // namespace config
