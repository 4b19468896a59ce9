#include "lattice/output/print_engine.h"

#include <gtest/gtest.h>

#include "lattice/output/print_test_support.h"

namespace output {
namespace {

class Engine : public ::testing::Test {
 protected:
  std::string Sent() { return b.printerPorts.Received(1); }

  testing_support::PrintBench b;
  config::PrinterDefinition printer;
  OutputChannel out{b.console, &b.printerPorts, 1};
  PrintEngine engine{out, printer, 12};
};

TEST_F(Engine, AdvancePaperPutsTheCountWhereTheConstantsSay) {
  struct Case {
    const char* minLf;
    std::string constants;  // bytes 1, 2, 3 (position), 4 (form)
    int n;
    std::string sent;
  } cases[] = {
      {"27 'J' 0", {36, 90, 3, 0}, 108, "\x1bJ\x6c"},
      {"27 'J' 0", {36, 90, 3, 0}, 300, "\x1bJ\xff\x1bJ\x2d"},  // one byte holds 255 at most
      {"27 '*p+0Y'", {50, 90, 5, 1}, 108, "\x1b*p+108Y"},
      {"27 'J' 0", {36, 90, 3, 2}, 5, std::string("\x1bJ\0", 3)},  // any other form: as it stands
      {"27 'J'", {36, 90, 3, 0}, 5, ""},            // MIN_LF shorter than the position
      {"27 'J' 0", {36, 90, 0, 0}, 5, ""},          // no count position
      {"", {1, 90, 0, 0}, 7, "\n"},                 // line-feed mode: one LF whatever n is
  };
  for (const Case& c : cases) {
    b.printerPorts = {};
    out.OpenPrinter();
    printer = testing_support::ParsedPrinter(std::string("MIN_LF:") + c.minLf + "\r\n");
    printer.constants = c.constants;
    engine.AdvancePaper(c.n);
    engine.AdvancePaper(0);
    EXPECT_EQ(Sent(), c.sent) << c.minLf << " " << c.n;
  }
}

TEST_F(Engine, FirstItemAtAPlaceWinsUnlessItIsAPlaceholderOfTheSameShape) {
  engine.AddItem(3, 0, 12, 5, "AAAAA");
  engine.AddItem(3, 0, 12, 5, "BBBBB");  // discarded
  engine.AddItem(9, 0, 12, 5, "     ");
  engine.AddItem(9, 0, 12, 5, "CCCCC");  // takes over the placeholder
  engine.AddItem(15, 0, 12, 5, "     ");
  engine.AddItem(15, 0, 10, 5, "DDDDD");  // other pitch: discarded
  engine.AddItem(21, 0, 12, 5, "    ");
  engine.AddItem(21, 0, 12, 5, "EEEEE");  // other length: discarded
  engine.AddItem(1, 5, 12, 1, "x");
  ASSERT_EQ(engine.Items().size(), 5u);
  EXPECT_EQ(engine.Items()[0].text, "AAAAA");
  EXPECT_EQ(engine.Items()[1].text, "CCCCC");
  EXPECT_EQ(engine.Items()[2].text, "     ");
  EXPECT_EQ(engine.Items()[3].text, "    ");
  EXPECT_EQ(engine.Items()[4].y, 5);  // sorted by y, then x
}

TEST_F(Engine, FlushBandSendsItemsInPlaceAndMovesToTheBandsEnd) {
  printer = testing_support::ParsedPrinter(testing_support::kTestPrinter);
  engine.AddItem(4, 18, 20, 2, "cd");
  engine.AddItem(0, 18, 12, 1, "a");
  engine.AddItem(2, 18, 12, 1, "b");
  engine.AddItem(1, 36, 12, 1, "e");  // left of the column: back to the start
  engine.FlushBand();
  EXPECT_EQ(Sent(), "\r[v18]<12>a b <20>cd\r[v18]<12> e\r[v72]");
  EXPECT_TRUE(engine.Items().empty());
  engine.FlushBand();  // an empty band prints nothing
  EXPECT_EQ(Sent().size(), 38u);
}

TEST_F(Engine, FiguresKeepTheirWholePieces) {
  printer.constants = {100, 0, 0, 0, 0, 10};  // L = 100, U = 10
  engine.originX = 20;
  engine.originY = 50;
  struct Case {
    std::string figure;
    std::vector<std::string> texts;
  } cases[] = {
      {{2, 12, 5, 0, 100, 10, 2, 'a', 'b', 5, 50, 0, 0, 0, 'c', 'd'}, {"ab", "cd"}},
      {{3, 12, 5, 0, 100, 10, 1, 'a'}, {"a"}},          // claims three pieces, holds one
      {{1, 12, 5, 0, 100, 10, 9, 'a', 'b'}, {"ab"}},    // text shorter than its length
      {{1, 12, 5, 0, 100}, {}},                          // header cut short
      {{1}, {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    engine.ClearBand();
    engine.originX = 20;
    engine.originY = 50;
    engine.PlaceFigure(c.figure);
    std::vector<std::string> texts;
    for (const TextItem& item : engine.Items()) texts.push_back(item.text);
    EXPECT_EQ(texts, c.texts);
  }
  engine.ClearBand();
  engine.originX = 20;
  engine.originY = 50;
  engine.PlaceFigure(std::string{2, 20, 5, 0, 100, 10, 1, 'a', 5, 50, 0, 0, 1, 'b'});
  ASSERT_EQ(engine.Items().size(), 2u);
  EXPECT_EQ(engine.Items()[0].x, 30);  // 20 + (100 + 0) * 10 / 100
  EXPECT_EQ(engine.Items()[0].y, 60);  // 50 + (10 + 0) * 100 / 100
  EXPECT_EQ(engine.Items()[0].pitch, 20);
  EXPECT_EQ(engine.Items()[1].x, 25);  // 20 + (0 + 50) * 10 / 100
  EXPECT_EQ(engine.Items()[1].y, 100);

  // A right edge cuts the pieces that reach past it, a character per unit.
  engine.ClearBand();
  engine.originX = 20;
  engine.PlaceFigure(std::string{2, 12, 50, 0, 100, 0, 5, 'a', 'b', 'c', 'd', 'e',
                                 10, 0, 0, 100, 1, 'f'},
                     65);
  ASSERT_EQ(engine.Items().size(), 2u);
  EXPECT_EQ(engine.Items()[0].text, "abc");  // x 30, width 50: cut to 35 units
  EXPECT_EQ(engine.Items()[0].width, 35);
  EXPECT_EQ(engine.Items()[1].text, "f");  // x 20, width 10: inside
  EXPECT_EQ(engine.Items()[1].width, 10);
}

TEST_F(Engine, EmptyGridBordersAreTheTwoCorners) {
  engine.BorderLine(BorderKind::kTop, true, 0, 5, false);
  engine.BorderLine(BorderKind::kBottom, false, 0, 5, true);
  EXPECT_EQ(Sent(), "\xc9\xbb\r   \xc0\xd9\r");
  EXPECT_EQ(out.lineCount, 2);
}

}  // namespace
}  // namespace output
