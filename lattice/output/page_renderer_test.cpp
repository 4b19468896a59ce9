#include "lattice/output/page_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "lattice/output/arrow_layout.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/output/page_output.h"
#include "lattice/output/print_test_support.h"

namespace output {
namespace {

using puzzle::Direction;
using testing_support::PrintBench;

// Runs a shell command; its standard output, or nullopt when it failed.
std::optional<std::string> Shell(const std::string& command) {
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

bool HaveTool(const char* tool) { return Shell(std::string("command -v ") + tool).has_value(); }

class PagePrint : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() /
                 ("lattice-pages-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override {
    if (std::getenv("KEEP_PAGES") == nullptr) std::filesystem::remove_all(directory_);
  }

  // A print in `format` through the shipped definition, written as `name`
  // in the temporary directory; the files written.
  // A page length (byte 12 of CONSTANTS) other than 0 replaces the shipped one.
  std::vector<std::string> PrintToFiles(const char* printer, PrintOptions o, const char* name,
                                        char pageLength = 0) {
    b.printer = testing_support::ParsedPrinter(config::testing_support::BuiltDataFile(printer));
    if (pageLength != 0) b.printer.constants[11] = pageLength;
    const PageFormat format = PageFormatOf(b.printer);
    EXPECT_NE(format, PageFormat::kCharacters);
    StreamCapture capture(b.console);
    PrintReport report;
    report.progress = [](int) {};
    PrintPuzzleStream(b.puzzle, b.printer, o, FetchPrintTexts(b.console), report, capture.channel);
    OutputChannel out(b.console, nullptr, 0);
    int error = 0;
    EXPECT_TRUE(out.OpenFile(b.files, name, &error));
    EXPECT_TRUE(DeliverPages(b.console, b.files, format, capture.Bytes(), out, name));
    EXPECT_TRUE(out.CloseOutput());
    std::vector<std::string> written;
    for (const std::string& file : {std::string(name), SvgPageName(name, 2), SvgPageName(name, 3)}) {
      if (!b.files.Exists(file)) continue;
      std::ofstream(directory_ / file, std::ios::binary) << *b.files.Content(file);
      written.push_back((directory_ / file).string());
    }
    return written;
  }

  // The arrow layout with the solution word TOR placed in the puzzle.
  PrintOptions ArrowWithSolutionWord() {
    PrintOptions o;
    o.layout = Layout::kArrow;
    o.solutionWord = "TOR";
    platform::Random random(3);
    EXPECT_TRUE(PlaceSolutionWord(b.puzzle, 3, 4, o.solutionWord, random, o.solutionPositions));
    o.withSolution = true;
    return o;
  }

  PrintBench b;
  std::filesystem::path directory_;
};

// cairo and fontconfig keep their font caches until told to let go.
class ReleaseCaches : public ::testing::Environment {
 public:
  void TearDown() override { ReleasePageRendererCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

TEST(PageStream, FormFeedsLineFeedsAndCommands) {
  // Two pages: the final form feed leaves no empty third page.
  std::vector<Page> pages =
      ReadPageStream("AB\r\nC\x0c\x1bp20;D\x1bq;E\x1b" "a1,1,nan;\x1bv1e300;\x1bz\x0c");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].text, "AB\nC");
  EXPECT_EQ(pages[1].text, "DE");  // unknown and broken commands are skipped
  ASSERT_EQ(pages[1].marks.size(), 2u);
  EXPECT_DOUBLE_EQ(pages[1].marks[0].size, 6);  // 20 cpi
  EXPECT_DOUBLE_EQ(pages[1].marks[1].points[0], 3.6);

  // A pitch with its own height and rise: narrow glyphs, raised; a broken
  // one changes nothing.
  pages = ReadPageStream("\x1bp30,55,13;A\x1bp30,0;B\x1bp;\x1bp12;C");
  ASSERT_EQ(pages[0].marks.size(), 3u);
  EXPECT_DOUBLE_EQ(pages[0].marks[0].size, 5.5);
  EXPECT_DOUBLE_EQ(pages[0].marks[0].width, 4);        // 2.4 points apart, as 30 cpi
  EXPECT_DOUBLE_EQ(pages[0].marks[0].points[1], -1.56);  // 13 hundredths of 12 points
  EXPECT_DOUBLE_EQ(pages[0].marks[1].points[0], 2.4);
  EXPECT_DOUBLE_EQ(pages[0].marks[1].size, 5.5);
  EXPECT_DOUBLE_EQ(pages[0].marks[2].size, 10);  // 12 cpi as its own shape
  EXPECT_DOUBLE_EQ(pages[0].marks[2].width, 10);
  EXPECT_DOUBLE_EQ(pages[0].marks[2].points[1], 0);

  // The paper's end starts a new page, as on a printer without page length.
  std::string lines;
  for (int i = 0; i < 100; ++i) lines += "x\r\n";
  EXPECT_EQ(ReadPageStream(lines).size(), 2u);

  // Box characters are lines, full blocks rectangles, figures as asked.
  pages = ReadPageStream("\xc5\xdb\x1br50,50,600,300;\x1bl0,0,100,100,200,0;\x1b" "a10,10,1;");
  ASSERT_EQ(pages.size(), 1u);
  std::vector<PageMark::Kind> kinds;
  for (const PageMark& m : pages[0].marks) kinds.push_back(m.kind);
  using K = PageMark::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::kLines, K::kLines, K::kLines, K::kLines, K::kRectangle,
                                   K::kRectangle, K::kLines, K::kArrowHead}));
  EXPECT_EQ(pages[0].text, "");
}

TEST(PageStream, APageHoldsThePageLengthOfThePageDefinitions) {
  for (const char* file : {"PDF.PRT", "SVG.PRT"}) {
    const config::PrinterDefinition p =
        testing_support::ParsedPrinter(config::testing_support::BuiltDataFile(file));
    std::string lines;
    for (int i = 0; i < p.Constant(config::kPageLength); ++i) lines += "x\r\n";
    // A full page and a form feed: one page, the form feed adds no blank one.
    EXPECT_EQ(ReadPageStream(p.init + lines + "\f").size(), 1u) << file;
    EXPECT_EQ(ReadPageStream(p.init + lines + "\fy\f").size(), 2u) << file;
    EXPECT_EQ(ReadPageStream(p.init + lines + "y\f").size(), 2u) << file;
    EXPECT_EQ(ReadPageStream(p.init + lines + "\f\fy\f").size(), 3u) << file;
  }
}

TEST(PageStream, BoxLinesMeetWithoutGapsOrStubs) {
  // At 10 cpi a cell is 7.2 x 12 points, its centre (3.6, 6); the lines of a
  // double arm lie 1 point either side of the centre line. Each line's
  // first point, in the order of the arms up, down, left, right.
  struct Case {
    const char* name;
    const char* ch;
    std::vector<std::pair<double, double>> starts;
  } cases[] = {
      // The outer lines meet at the outer corner, the inner at the inner.
      {"double corner", "\xc9", {{2.6, 5}, {4.6, 7}, {2.6, 5}, {4.6, 7}}},
      // A single arm begins on the near line of the double one it meets...
      {"junction on a double line", "\xd1", {{3.6, 7}, {3.6, 5}, {3.6, 7}, {3.6, 5}, {3.6, 7}}},
      {"double line with a single branch", "\xc7", {{2.6, 6}, {4.6, 6}, {2.6, 6}, {4.6, 6}, {4.6, 6}}},
      // ... on the far one in a corner ...
      {"single corner on a double line", "\xd5", {{3.6, 5}, {3.6, 5}, {3.6, 7}}},
      // ... and goes through where the opposite arm goes on.
      {"single line across a double one", "\xd8",
       {{3.6, 6}, {3.6, 6}, {3.6, 5}, {3.6, 7}, {3.6, 5}, {3.6, 7}}},
      {"double crossing", "\xce",
       {{2.6, 5}, {4.6, 5}, {2.6, 7}, {4.6, 7}, {2.6, 5}, {2.6, 7}, {4.6, 5}, {4.6, 7}}},
  };
  for (const Case& c : cases) {
    const std::vector<Page> pages = ReadPageStream(c.ch);
    ASSERT_EQ(pages.size(), 1u) << c.name;
    std::vector<std::pair<double, double>> starts;
    for (const PageMark& m : pages[0].marks) starts.emplace_back(m.points[0], m.points[1]);
    ASSERT_EQ(starts.size(), c.starts.size()) << c.name;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      EXPECT_NEAR(starts[i].first, c.starts[i].first, 1e-9) << c.name << " line " << i;
      EXPECT_NEAR(starts[i].second, c.starts[i].second, 1e-9) << c.name << " line " << i;
    }
  }
}

TEST(PageStream, FormatComesFromTheStartOfInit) {
  config::PrinterDefinition p;
  p.init = "\x1bPDF;\x1bp10;";
  EXPECT_EQ(PageFormatOf(p), PageFormat::kPdf);
  p.init = "\x1bSVG;";
  EXPECT_EQ(PageFormatOf(p), PageFormat::kSvg);
  p.init = "\x1b" "E\x1bPDF;";
  EXPECT_EQ(PageFormatOf(p), PageFormat::kCharacters);
}

TEST_F(PagePrint, PdfOfTheNumberedLayoutReadsBackWithItsTextAndPages) {
  if (!HaveTool("pdftotext") || !HaveTool("pdftoppm") || !HaveTool("pdfinfo"))
    GTEST_SKIP() << "poppler-utils missing";
  PrintOptions o;
  o.withSolution = true;
  o.withLengths = true;
  const std::vector<std::string> files = PrintToFiles("PDF.PRT", o, "RAETSEL.PDF");
  ASSERT_EQ(files.size(), 1u);
  const std::optional<std::string> info = Shell("pdfinfo " + files[0]);
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Pages:           1\n"), std::string::npos) << *info;
  const std::optional<std::string> text = Shell("pdftotext -layout " + files[0] + " -");
  ASSERT_TRUE(text.has_value());
  for (const char* expected : {"Waagerecht:", "Senkrecht:", "1 Senke (3); 3 F\xc3\xbcrwort (2)",
                               "Zeichen f\xc3\xbcr Selen (2).", "T A L", "R O T E"})
    EXPECT_NE(text->find(expected), std::string::npos) << expected << " in\n" << *text;
  // The page is drawn: a grey map at 20 dpi has dark pixels (lines, blocks).
  const std::optional<std::string> picture = Shell("pdftoppm -gray -r 20 " + files[0]);
  ASSERT_TRUE(picture.has_value());
  const std::size_t dark = static_cast<std::size_t>(
      std::count_if(picture->begin() + 20, picture->end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 128; }));
  EXPECT_GT(dark, 100u);

  o = PrintOptions{};
  o.layout = Layout::kCoordinate;
  o.doubleLines = true;
  o.drawBlocks = true;
  o.columnLetters = true;
  const std::vector<std::string> coordinate = PrintToFiles("PDF.PRT", o, "KOORD.PDF");
  ASSERT_EQ(coordinate.size(), 1u);
  const std::optional<std::string> lists = Shell("pdftotext -layout " + coordinate[0] + " -");
  ASSERT_TRUE(lists.has_value());
  for (const char* expected : {"1 Senke", "D Zeichen f\xc3\xbcr Selen"})
    EXPECT_NE(lists->find(expected), std::string::npos) << expected << " in\n" << *lists;

  o = PrintOptions{};
  o.layout = Layout::kArrow;
  const std::vector<std::string> arrow = PrintToFiles("PDF.PRT", o, "PFEIL.PDF");
  ASSERT_EQ(arrow.size(), 1u);
  const std::optional<std::string> clues = Shell("pdftotext " + arrow[0] + " -");
  ASSERT_TRUE(clues.has_value());
  for (const char* expected : {"Netzball", "F\xc3\xbcrwort"})
    EXPECT_NE(clues->find(expected), std::string::npos) << expected << " in\n" << *clues;
}

// A picture of a page in shades of grey: pdftoppm's PGM.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::string pixels;
  bool Dark(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]) < 128;
  }
};

std::optional<GreyPicture> PageAsPicture(const std::string& pdf, int dpi) {
  const std::optional<std::string> pgm =
      Shell("pdftoppm -gray -r " + std::to_string(dpi) + " -f 1 -l 1 " + pdf);
  if (!pgm) return std::nullopt;
  GreyPicture p;
  int depth = 0;
  int read = 0;
  if (std::sscanf(pgm->c_str(), "P5 %d %d %d%n", &p.width, &p.height, &depth, &read) != 3)
    return std::nullopt;
  p.pixels = pgm->substr(static_cast<std::size_t>(read) + 1);
  if (p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
    return std::nullopt;
  return p;
}

// The runs of rows (or columns) in which at least `share` of [from, to) of
// the other direction is dark: the border lines of a grid. Each run as its
// first and last index.
std::vector<std::pair<int, int>> DarkLines(const GreyPicture& p, bool rows, double share,
                                           int from, int to) {
  std::vector<std::pair<int, int>> lines;
  const int count = rows ? p.height : p.width;
  for (int i = 0; i < count; ++i) {
    int dark = 0;
    for (int j = from; j < to; ++j) dark += (rows ? p.Dark(j, i) : p.Dark(i, j)) ? 1 : 0;
    if (dark < share * (to - from)) continue;
    if (!lines.empty() && lines.back().second == i - 1)
      lines.back().second = i;
    else
      lines.emplace_back(i, i);
  }
  return lines;
}

// + + + +   Six clue cells with clues of one to four lines: the
// + A B C   one-line "Amplitude", the four lines of "Äußerste Auslenkung
// + D E F   einer Schwingung" with the descenders of its last line, and a
// + G H I   clue that fills four lines at any clue width.
void PutArrowCluePuzzle(puzzle::Puzzle& p) {
  p = puzzle::Puzzle(*p.letters);
  const char* rows[] = {"++++", "+ABC", "+DEF", "+GHI"};
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 4; ++x) p.working.Set(x, y, static_cast<unsigned char>(rows[y - 1][x - 1]));
  p.across = {{"ABC", "\x8e" "u\xe1" "erste Auslenkung einer Schwingung"},
              {"DEF", "Kleine Gastst\x84tte an der Landstra\xe1" "e"},
              {"GHI", "Amplitude"}};
  p.down = {{"ADG", "Hauptstadt von Norwegen"},
            {"BEH", "Sitz des Papstes"},
            {"CFI", "Im Zug ein Ort f\x81r das Gep\x84" "ck, gut geeignet"}};
  p.MarkExtentStale();
  puzzle::UpdateExtent(p);
}

TEST_F(PagePrint, ArrowCluesReadWholeAndKeepClearOfTheCellBorders) {
  if (!HaveTool("pdftotext") || !HaveTool("pdftoppm"))
    GTEST_SKIP() << "poppler-utils missing";
  PutArrowCluePuzzle(b.puzzle);
  PrintOptions o;
  o.layout = Layout::kArrow;
  const std::vector<std::string> files = PrintToFiles("PDF.PRT", o, "PFEIL.PDF");
  ASSERT_EQ(files.size(), 1u);
  // Every word of the clues stands whole on its line.
  const std::optional<std::string> text = Shell("pdftotext " + files[0] + " -");
  ASSERT_TRUE(text.has_value());
  for (const char* word : {"\xc3\x84u\xc3\x9f" "erste", "Auslenkung", "Schwingung", "Gastst\xc3\xa4tte",
                           "Landstra\xc3\x9f" "e", "Amplitude", "von Norwegen", "Gep\xc3\xa4" "ck, gut", "geeignet"})
    EXPECT_NE(text->find(word), std::string::npos) << word << " in\n" << *text;

  // In the picture, the clue text of the clue cells (the first row and
  // column but the filled corner) keeps a white gap to the cell's borders.
  constexpr int kDpi = 200;
  constexpr int kGap = 3;  // pixels, about a point
  const std::optional<GreyPicture> picture = PageAsPicture(files[0], kDpi);
  ASSERT_TRUE(picture.has_value());
  // The grid is all the page holds: its bars and borders are the columns
  // and rows dark over nearly all of it.
  const std::vector<std::pair<int, int>> anyRow = DarkLines(*picture, true, 1e-9, 0, picture->width);
  const std::vector<std::pair<int, int>> anyColumn =
      DarkLines(*picture, false, 1e-9, 0, picture->height);
  ASSERT_FALSE(anyRow.empty());
  ASSERT_FALSE(anyColumn.empty());
  const std::vector<std::pair<int, int>> bars =
      DarkLines(*picture, false, 0.9, anyRow.front().first, anyRow.back().second + 1);
  const std::vector<std::pair<int, int>> borders =
      DarkLines(*picture, true, 0.9, anyColumn.front().first, anyColumn.back().second + 1);
  ASSERT_EQ(bars.size(), 5u);
  ASSERT_EQ(borders.size(), 5u);
  auto expectClear = [&](int column, int row) {
    int top = -1;
    int bottom = -1;
    for (int y = borders[row - 1].second + 1; y < borders[row].first; ++y)
      for (int x = bars[column - 1].second + 1; x < bars[column].first; ++x)
        if (picture->Dark(x, y)) {
          if (top < 0) top = y;
          bottom = y;
        }
    ASSERT_GE(top, 0) << "no clue in cell " << column << ", " << row;
    EXPECT_GE(top - borders[row - 1].second - 1, kGap) << "cell " << column << ", " << row;
    EXPECT_GE(borders[row].first - bottom - 1, kGap) << "cell " << column << ", " << row;
  };
  for (int i = 2; i <= 4; ++i) {
    expectClear(i, 1);
    expectClear(1, i);
  }
}

// The grid of `rows` x `columns`: letters where `letter` says, blocks
// elsewhere; an entry with `definition` and its number for every word of
// two or more letters.
void PutPuzzle(puzzle::Puzzle& p, int rows, int columns, bool (*letter)(int x, int y),
               const std::string& definition) {
  p = puzzle::Puzzle(*p.letters);
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= columns; ++x)
      p.working.Set(x, y, letter(x, y) ? static_cast<unsigned char>('A' + (x + 3 * y) % 26) : '+');
  for (Direction d : {Direction::kAcross, Direction::kDown})
    puzzle::ForEachWordStart(p, d, [&](int, int, const std::string& w) {
      if (w.size() >= 2)
        p.Entries(d).push_back({w, definition + std::to_string(p.Entries(d).size() + 1)});
      return true;
    });
  p.MarkExtentStale();
  puzzle::UpdateExtent(p);
}

// The first box pdftotext gives `word`: xMin, yMin, xMax, yMax.
std::optional<std::array<double, 4>> WordBox(const std::string& boxes, const std::string& word) {
  const std::size_t at = boxes.find("\">" + word + "</word>");
  const std::size_t start = at == std::string::npos ? at : boxes.rfind("<word ", at);
  if (start == std::string::npos) return std::nullopt;
  std::array<double, 4> box{};
  if (std::sscanf(boxes.c_str() + start, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                  &box[0], &box[1], &box[2], &box[3]) != 4)
    return std::nullopt;
  return box;
}

TEST_F(PagePrint, ListsShareThePageOfTheGridWhenTheyFitThere) {
  if (!HaveTool("pdfinfo") || !HaveTool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
  // 15 x 15, eight words across and eight down: the grid takes 46 lines,
  // the lists 16 of the 18 the page has left.
  PutPuzzle(b.puzzle, 15, 15, [](int x, int y) { return x % 2 == 1 || y % 2 == 1; },
            "Eine Definition mit etwas Text, Nummer ");
  std::vector<std::string> files = PrintToFiles("PDF.PRT", PrintOptions{}, "NUMMERN.PDF");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(Shell("pdfinfo " + files[0]).value_or("").find("Pages:           1\n"),
            std::string::npos);

  // 28 columns: the grid is scaled to half its width; the lists under it
  // keep their size: the heading is eleven characters of 12 cpi, 66 points.
  PrintOptions o;
  o.layout = Layout::kCoordinate;
  o.columnLetters = true;
  PutPuzzle(b.puzzle, 5, 28, [](int x, int y) { return (x + y) % 7 != 0; }, "Senke ");
  files = PrintToFiles("PDF.PRT", o, "BREIT.PDF");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(Shell("pdfinfo " + files[0]).value_or("").find("Pages:           1\n"),
            std::string::npos);
  const std::string boxes = Shell("pdftotext -bbox " + files[0] + " -").value_or("");
  const auto heading = WordBox(boxes, "Waagerecht:");
  ASSERT_TRUE(heading.has_value()) << boxes;
  EXPECT_NEAR((*heading)[2] - (*heading)[0], 66, 1.5);
  // The grid's last column label within the paper's right margin.
  const auto label = WordBox(boxes, "aB");
  ASSERT_TRUE(label.has_value()) << boxes;
  EXPECT_LT((*label)[2], 595.3 - 36 + 0.5);
  EXPECT_LT((*label)[3], (*heading)[1]);
}

TEST_F(PagePrint, SvgGivesOneValidFilePerPage) {
  if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  PrintOptions o = ArrowWithSolutionWord();
  // A short page puts the solution word boxes and the solution on pages
  // of their own.
  std::vector<std::string> files = PrintToFiles("SVG.PRT", o, "PFEIL.SVG", 9);
  ASSERT_EQ(files.size(), 3u);
  for (const std::string& file : files) EXPECT_TRUE(Shell("xmllint --noout " + file).has_value());
  // Each page's text is its description.
  auto description = [](const std::string& file) {
    return Shell("xmllint --xpath \"//*[local-name()='desc']/text()\" " + file).value_or("");
  };
  for (const char* expected : {"Netzball", "F\xc3\xbcrwort"})
    EXPECT_NE(description(files[0]).find(expected), std::string::npos) << expected;
  EXPECT_NE(description(files[1]).find("1     2     3"), std::string::npos);
  for (const char* expected : {"T A L # ", "TOR"})
    EXPECT_NE(description(files[2]).find(expected), std::string::npos) << expected;

  o = PrintOptions{};
  o.layout = Layout::kCoordinate;
  files = PrintToFiles("SVG.PRT", o, "KOORD.SVG");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(Shell("xmllint --noout " + files[0]).has_value());
}

// A print to a name replaces the whole page set of that name: page 1 is
// replaced first, and the pages of an earlier, longer print beyond the new
// last page are removed (names that only look alike stay).
TEST_F(PagePrint, AnSvgPrintReplacesTheWholePageSetPageOneFirst) {
  auto renamedTargets = [&](std::size_t from) {
    std::vector<std::string> targets;
    const std::vector<std::string>& journal = b.files.Journal();
    for (std::size_t i = from; i < journal.size(); ++i)
      if (journal[i].rfind("rename ", 0) == 0)
        targets.push_back(journal[i].substr(journal[i].rfind('/') + 1));
    return targets;
  };
  PrintOptions o = ArrowWithSolutionWord();
  std::size_t start = b.files.Journal().size();
  ASSERT_EQ(PrintToFiles("SVG.PRT", o, "NOUT.SVG", 9).size(), 3u);
  EXPECT_EQ(renamedTargets(start),
            (std::vector<std::string>{"NOUT.SVG", "NOUT-2.SVG", "NOUT-3.SVG"}));
  EXPECT_EQ(SvgPagesOnDisk(b.files, "NOUT.SVG"),
            (std::vector<std::string>{"NOUT-2.SVG", "NOUT-3.SVG"}));

  for (const char* other : {"NOUT-X.SVG", "NOUTA-2.SVG", "NOUT-02.SVG"})
    b.files.AddFile(other, "other");
  start = b.files.Journal().size();
  o = PrintOptions{};
  o.layout = Layout::kCoordinate;
  ASSERT_EQ(PrintToFiles("SVG.PRT", o, "NOUT.SVG").size(), 1u);
  EXPECT_EQ(renamedTargets(start), std::vector<std::string>{"NOUT.SVG"});
  EXPECT_FALSE(b.files.Exists("NOUT-2.SVG"));
  EXPECT_FALSE(b.files.Exists("NOUT-3.SVG"));
  for (const char* other : {"NOUT-X.SVG", "NOUTA-2.SVG", "NOUT-02.SVG"})
    EXPECT_TRUE(b.files.Exists(other)) << other;
}

}  // namespace
}  // namespace output
