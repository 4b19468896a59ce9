#include "lattice/editor/print_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "lattice/editor/print_command_test_support.h"
#include "platform/printer_ports_test_support.h"

namespace editor {
namespace {


class PrintCommand : public ::testing::Test {
 protected:
  // Runs Ctrl-F on the keys given; true when they were all used.
  bool Print(std::string_view keys) {
    b.keys.PushText(keys);
    PrintPuzzle(b.editor);
    return b.keys.Exhausted();
  }

  testing_support::PrintCommandBench b;
};

TEST_F(PrintCommand, AnswersChooseTheLayoutAndTheFileGetsThePrintersBytes) {
  // Printer yes; numbered; no solution, single lines, no title, no
  // lengths, one per line; the file name.
  EXPECT_TRUE(Print("JZNNNNJraetsel\r"));
  EXPECT_EQ(b.files.Content("RAETSEL.RTF"), output::testing_support::GoldenFile("numbered_one_per_line.golden"));
  EXPECT_EQ(b.puzzle.messageLines, 0);

  // The printer question comes once; Esc at the layout ends the print.
  EXPECT_TRUE(Print("\x1b"));
  // Coordinate layout with its four questions, and a title: the name of
  // the output file, without its extension, while the puzzle has none...
  EXPECT_TRUE(Print("KNJJJJNJkoord\r"));
  const std::string coordinate = b.files.Content("KOORD.RTF").value_or("");
  EXPECT_EQ(coordinate.find("KOORD\r\n\r\n"), 10u) << coordinate;  // after INIT, FONT, 12CPI
  EXPECT_NE(coordinate.find("\xc9\xcd"), std::string::npos);     // double lines
  // ... and the puzzle's name when it has one.
  b.puzzle.fileName = "..\\GRIDS\\RAETSEL.RTL";
  EXPECT_TRUE(Print("KNJJJJNJkoord\rJ"));  // J: replace KOORD.RTF
  EXPECT_EQ(b.files.Content("KOORD.RTF").value_or("").find("RAETSEL\r\n\r\n"), 10u);
}

// A key that answers no print question beeps and the question stays, so
// that no answer is left over for the grid.
TEST_F(PrintCommand, OtherKeysAskAgain) {
  EXPECT_TRUE(Print("JXQZNxNNN?Jraetsel\r"));
  EXPECT_EQ(b.files.Content("RAETSEL.RTF"), output::testing_support::GoldenFile("numbered_one_per_line.golden"));
  EXPECT_EQ(b.Bells(), 4);
}

// Esc, or the abort letter, at any question ends the print.
TEST(PrintCommandCancel, EscOrTheAbortLetterAtAnyQuestion) {
  for (const char* keys : {"\x1b", "J\x1b", "JA", "JZ\x1b", "JZNNNN\x1b", "JKNNNJJA", "JSNN\x1b"}) {
    testing_support::PrintCommandBench b;
    b.keys.PushText(keys);
    PrintPuzzle(b.editor);
    EXPECT_TRUE(b.keys.Exhausted()) << keys;
    EXPECT_TRUE(b.files.List("*.RTF").empty()) << keys;
    EXPECT_EQ(b.puzzle.messageLines, 0) << keys;
    EXPECT_EQ(b.Bells(), 0) << keys;
  }
}

// Before any definition exists the print asks first: no ends it, yes
// prints the grid alone.
TEST_F(PrintCommand, WithoutDefinitionsItAsksFirst) {
  for (puzzle::ClueEntry& entry : b.puzzle.across) entry.definition.clear();
  b.puzzle.down.clear();
  std::string question;
  b.keys.SetBeforeRead([&] {
    if (question.empty() && b.Cells(13, 3, 9) == "Noch ke") question = b.Cells(13, 3, 56);
  });
  EXPECT_TRUE(Print("JZN"));
  EXPECT_EQ(question.substr(0, 47), "Noch keine Erkl\x84rungen: trotzdem drucken (J/N)?");
  EXPECT_EQ(b.puzzle.messageLines, 0);
  EXPECT_TRUE(Print("Z\x1b"));
  EXPECT_TRUE(Print("KJNNNNNNNkoord\r"));
  EXPECT_TRUE(b.files.List("*.RTF").size() == 1 && b.files.Exists("KOORD.RTF"));
}

TEST_F(PrintCommand, NoToThePrinterQuestionEndsTheCommand) {
  EXPECT_TRUE(Print("N"));
  EXPECT_TRUE(b.files.List("*.RTF").empty());
  EXPECT_TRUE(b.state.printerQuestionAsked);
}

TEST_F(PrintCommand, SolutionWordThatDoesNotFitIsAskedAgain) {
  // Arrow layout: a word with a letter the grid lacks, then one that fits.
  EXPECT_TRUE(Print("JSNNNQQQ\r TOR\rpfeil\r"));
  EXPECT_NE(b.files.Content("PFEIL.RTF").value_or("").find(" 1     2     3"), std::string::npos);
  EXPECT_GE(b.Bells(), 1);
}

TEST_F(PrintCommand, PrinterTimeOutShowsTheWriteError) {
  b.printerPorts.TimeOutAfter(1, 10);
  // PRN, the printer-ready key, the key after the error.
  EXPECT_TRUE(Print("JZNNNNNprn\r  "));
  EXPECT_EQ(b.printerPorts.Received(1).size(), 10u);
  EXPECT_EQ(b.Bells(), 3);  // printer ready, the time-out, the write error
}

TEST_F(PrintCommand, PortMappedToAFileGetsTheJob) {
  char pattern[] = "/tmp/lattice_port_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string file = std::string(pattern) + "/LPT1.PRN";
  platform::DevicePrinterPorts ports({file, "", "", ""});
  b.state.printerPorts = &ports;
  EXPECT_TRUE(Print("JZNNNNJprn\r "));
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), output::testing_support::GoldenFile("numbered_one_per_line.golden"));
  std::remove(file.c_str());
  ::rmdir(pattern);
}

TEST_F(PrintCommand, PrnGoesToTheChosenPortsFileInTheWorkingDirectory) {
  platform::testing_support::PortEnvironment environment;  // no port variable set
  platform::DevicePrinterPorts ports = platform::DevicePrinterPorts::FromEnvironment();
  b.state.printerPorts = &ports;
  b.state.settings.printerPort = 3;  // COM1
  EXPECT_TRUE(Print("JZNNNNJPrn\r "));
  b.state.settings.printerPort = 1;  // LPT1
  EXPECT_TRUE(Print("ZNNNNJPRN\r "));
  const std::string golden = output::testing_support::GoldenFile("numbered_one_per_line.golden");
  EXPECT_EQ(environment.Content("COM1.PRN"), golden);
  EXPECT_EQ(environment.Content("LPT1.PRN"), golden);
  EXPECT_TRUE(b.files.List("*.RTF").empty());
}

// A page printer asks no port: without a name for the puzzle the file name
// comes first; a key after the print.
TEST_F(PrintCommand, PagePrinterWritesAPdfFile) {
  b.state.printer =
      output::testing_support::ParsedPrinter(testing_support::BuiltDataFile("PDF.PRT"));
  EXPECT_TRUE(Print("raetsel.txt\rZNNNNN "));
  EXPECT_FALSE(b.files.Exists("RAETSEL.RTF"));
  EXPECT_EQ(b.files.Content("RAETSEL.PDF").value_or("").substr(0, 5), "%PDF-");
  // To the printer port the job goes as a PDF document too.
  EXPECT_TRUE(Print("prn\r ZNNNNN"));
  EXPECT_EQ(b.printerPorts.Received(1).substr(0, 5), "%PDF-");
}

// With a page printer the first question names the file the puzzle's name
// gives (never a port); No asks for another name. The print ends saying
// where the file went.
TEST_F(PrintCommand, PagePrinterNamesTheFileFirstAndSaysWhereItWent) {
  struct Case {
    const char* printer;
    const char* keys;
    const char* file;   // written
    const char* where;  // said after the print
    const char* more;   // and the last page of an SVG print
  };
  const Case cases[] = {
      {"PDF", "JZNNNNN ", "RAETSEL.PDF", "100 %: RAETSEL.PDF", ""},
      {"PDF", "Nandere\rZNNNNN ", "ANDERE.PDF", "100 %: ANDERE.PDF", ""},
      {"SVG", "JZJNNNN ", "RAETSEL.SVG", "100 %: RAETSEL.SVG,", "RAETSEL-2.SVG"},
  };
  for (const Case& c : cases) {
    testing_support::PrintCommandBench bench;
    bench.state.printer = output::testing_support::ParsedPrinter(
        testing_support::BuiltDataFile(std::string(c.printer) + ".PRT"));
    bench.state.settings.printer = c.printer;
    bench.puzzle.fileName = "RAETSEL.RTL";
    std::vector<std::string> screens;
    bench.keys.SetBeforeRead([&] {
      std::string text;
      for (int row = 1; row <= 25; ++row) text += bench.screen.RowText(row) + "\n";
      screens.push_back(text);
    });
    bench.keys.PushText(c.keys);
    PrintPuzzle(bench.editor);
    EXPECT_TRUE(bench.keys.Exhausted()) << c.keys;
    ASSERT_FALSE(screens.empty());
    const std::string question = "Drucken mit " + std::string(c.printer) + ", RAETSEL." +
                                 (c.printer[0] == 'P' ? "PDF" : "SVG") + " (J/N)?";
    EXPECT_NE(screens.front().find(question), std::string::npos) << screens.front();
    EXPECT_EQ(screens.front().find("LPT"), std::string::npos) << screens.front();
    EXPECT_TRUE(bench.files.Exists(c.file)) << c.file;
    EXPECT_NE(screens.back().find(c.where), std::string::npos) << screens.back();
    EXPECT_NE(screens.back().find(c.more), std::string::npos) << screens.back();
    EXPECT_EQ(bench.puzzle.messageLines, 0);
  }
}

TEST_F(PrintCommand, BigGridsAndLongCluesPrint) {
  // 50 x 60 alternating letters and blocks: 1500 numbered cells.
  b.puzzle.across.clear();
  b.puzzle.down.clear();
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      b.puzzle.working.Set(x, y, (x + y) % 2 == 0 ? 'A' : '#');
  for (int i = 0; i < 1500; ++i) {
    b.puzzle.across.push_back({"A", std::string(120, 'X')});  // no break point
    b.puzzle.down.push_back({"A", std::string(120, 'Y')});
  }
  b.puzzle.MarkExtentStale();
  EXPECT_TRUE(Print("JZNNNNNgross\r"));
  const std::string numbered = b.files.Content("GROSS.RTF").value_or("");
  EXPECT_NE(numbered.find(" 1500"), std::string::npos);  // numbers go on past 255
  EXPECT_NE(numbered.find("1500 " + std::string(120, 'Y') + "."), std::string::npos);
  // Arrow layout: every clue line is cut and said in the box; the waits
  // end by themselves.
  EXPECT_TRUE(Print("SNNN\rpfeil\r"));
  EXPECT_TRUE(b.files.Exists("PFEIL.RTF"));
}

}  // namespace
}  // namespace editor
