/*
 * Drives PrintTextFile with scripted keys and compares the exact bytes that reach printer port 1.
 * The bench's printer definition uses readable marks such as <I>, <FF> and <E> for its control
 * sequences, so their order can be read off the expected strings. Key scripts must cover the
 * printer question, the name, the ready key and the pause, and Print reports whether they were
 * used up.
 */
#include "lattice/startup/text_printing.h"

#include <gtest/gtest.h>

#include "lattice/editor/print_command_test_support.h"

namespace lattice {
namespace {

class TextPrinting : public ::testing::Test {
 protected:
  TextPrinting() { b.state.printer.constants[11] = 60; }  // page length

  // T on the keys given; true when they were all used.
  bool Print(std::string_view keys) {
    b.keys.PushText(keys);
    PrintTextFile(b.state);
    return b.keys.Exhausted();
  }
  std::string Sent() const { return b.printerPorts.Received(1); }
  std::string Lines(int n) const {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
  }

  editor::testing_support::PrintCommandBench b;
};

TEST_F(TextPrinting, FormFeedAfterEveryFullPageAndAtTheEnd) {
  b.files.AddFile("LETTER.TXT", Lines(130));
  // Printer yes, the name, the printer-ready key, the pause.
  EXPECT_TRUE(Print("Jletter\r  "));
  std::string expected = "<I><F><12>" + Lines(60) + "<FF>" + Lines(120).substr(Lines(60).size()) +
                         "<FF>" + Lines(130).substr(Lines(120).size()) + "<10><FF><E>";
  EXPECT_EQ(Sent(), expected);
  bool pagesShown = false;
  // All rows are searched, since the file listing above the page numbers determines where they
  // appear.
  for (int row = 1; row <= 25; ++row)
    pagesShown = pagesShown || b.screen.RowText(row).find("1, 2, 3, ") != std::string::npos;
  EXPECT_TRUE(pagesShown);
}

TEST_F(TextPrinting, PageLengthZeroOnlyEndsThePage) {
  b.state.printer.constants[11] = 0;
  b.files.AddFile("LETTER.DOC", Lines(130));
  EXPECT_TRUE(Print("Jletter.doc\r  "));
  // The line count is never reset without paging, so it stands at 130 at the end and causes the
  // single form feed.
  EXPECT_EQ(Sent(), "<I><F><12>" + Lines(130) + "<10><FF><E>");
}

TEST_F(TextPrinting, EmptyFileSendsNoFormFeedAndTheQuestionComesOnce) {
  b.files.AddFile("LEER.TXT", "");
  EXPECT_TRUE(Print("Jleer\r  "));
  EXPECT_EQ(Sent(), "<I><F><12><10><E>");
  // No J this time: the state remembers that the printer question was asked. A J here would become
  // part of the file name.
  EXPECT_TRUE(Print("leer\r  "));  // no printer question the second time
  EXPECT_EQ(Sent(), "<I><F><12><10><E><I><F><12><10><E>");
}

TEST_F(TextPrinting, NulBytesAndLongLinesPrintCutAt255) {
  // The explicit length 5 keeps the bytes behind the NUL. The 10000 x shrink to 255 with the rest
  // dropped, and the last line gains the line end it lacks.
  b.files.AddFile("ROH.TXT", std::string("a\0b\r\n", 5) + std::string(10000, 'x') + "\r\nende");
  EXPECT_TRUE(Print("Jroh\r  "));
  EXPECT_EQ(Sent(), "<I><F><12>" + std::string("a\0b\r\n", 5) + std::string(255, 'x') +
                        "\r\nende\r\n<10><FF><E>");
}

TEST_F(TextPrinting, MissingFileIsReportedAndAskedAgain) {
  b.files.AddFile("DA.TXT", "x");
  // A name that is not there, the pause, then one that is.
  EXPECT_TRUE(Print("Jfehlt\r da\r  "));
  EXPECT_EQ(Sent(), "<I><F><12>x\r\n<10><FF><E>");
}

TEST_F(TextPrinting, PrinterTimeOutEndsTheJobAndAsksAgain) {
  b.files.AddFile("LANG.TXT", Lines(10));
  b.printerPorts.TimeOutAfter(1, 20);
  // The job fails; the pause; an empty name ends the command.
  EXPECT_TRUE(Print("Jlang\r  \r "));
  EXPECT_EQ(Sent().size(), 20u);
}

TEST_F(TextPrinting, PagePrinterSendsAPdfToThePort) {
  // This definition selects a page format other than characters, which takes the route through the
  // capture.
  b.state.printer =
      output::testing_support::ParsedPrinter(editor::testing_support::BuiltDataFile("PDF.PRT"));
  b.files.AddFile("LETTER.TXT", Lines(130));
  EXPECT_TRUE(Print("Jletter\r  "));
  EXPECT_EQ(Sent().substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace lattice
