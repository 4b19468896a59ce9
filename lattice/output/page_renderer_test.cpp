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

// A rectangle keeps its share of black (a shade character too); a circle
// has its centre and radius; the narrow face joins a line's characters,
// spaces included, into one run, which ends at another pitch or line.
TEST(PageStream, TintsCirclesAndNarrowRuns) {
  std::vector<Page> pages = ReadPageStream("\x1br0,0,100,100,15;\xb0\x1bo300,200,110;");
  ASSERT_EQ(pages[0].marks.size(), 3u);
  EXPECT_DOUBLE_EQ(pages[0].marks[0].gray, 0.15);
  EXPECT_DOUBLE_EQ(pages[0].marks[1].gray, 0.25);
  const PageMark& circle = pages[0].marks[2];
  EXPECT_EQ(circle.kind, PageMark::Kind::kCircle);
  EXPECT_DOUBLE_EQ(circle.points[0], 7.2 + 21.6);  // after the shade, 3 characters of 10 cpi
  EXPECT_DOUBLE_EQ(circle.points[1], 24);
  EXPECT_DOUBLE_EQ(circle.size, 13.2);

  pages = ReadPageStream("\x1bp30,68,13.5,1; Eine Kl\x84rung \x1bp10;X\r\n\x1bp30,68,13.5,1;Abk.\x1bp30,68,13.5,2;Y");
  ASSERT_EQ(pages[0].marks.size(), 3u);
  const PageMark& run = pages[0].marks[0];
  EXPECT_EQ(run.kind, PageMark::Kind::kText);
  EXPECT_EQ(run.text, " Eine Kl\xc3\xa4rung ");
  EXPECT_DOUBLE_EQ(run.width, 14 * 2.4);
  EXPECT_DOUBLE_EQ(run.size, 6.8);
  EXPECT_DOUBLE_EQ(run.points[1], -1.62);
  EXPECT_EQ(pages[0].marks[1].kind, PageMark::Kind::kGlyph);  // X at 10 cpi
  // A face that does not exist leaves the pitch as it was: Y joins the run.
  EXPECT_EQ(pages[0].marks[2].text, "Abk.Y");
  EXPECT_EQ(pages[0].text, "Eine Kl\xc3\xa4rung X\nAbk.Y");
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
  // The solution on a page of its own.
  const std::optional<std::string> info = Shell("pdfinfo " + files[0]);
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Pages:           2\n"), std::string::npos) << *info;
  const std::optional<std::string> text = Shell("pdftotext -layout -l 1 " + files[0] + " -");
  ASSERT_TRUE(text.has_value());
  for (const char* expected : {"Waagerecht:", "Senkrecht:", "1 Senke (3); 3 F\xc3\xbcrwort (2)",
                               "Zeichen f\xc3\xbcr Selen (2)."})
    EXPECT_NE(text->find(expected), std::string::npos) << expected << " in\n" << *text;
  EXPECT_EQ(text->find("R   O   T   E"), std::string::npos) << *text;
  const std::optional<std::string> solution = Shell("pdftotext -layout -f 2 " + files[0] + " -");
  ASSERT_TRUE(solution.has_value());
  for (const char* expected : {"T   A   L", "R   O   T   E"})
    EXPECT_NE(solution->find(expected), std::string::npos) << expected << " in\n" << *solution;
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
  // Four lines of clue type of 6 points and more leave little room: the
  // accent of a capital in the first line and a descender in the fourth
  // keep clear of the borders, but by less than a point.
  constexpr int kDpi = 200;
  constexpr int kGap = 1;  // pixels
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

// The arrow puzzle a publisher takes, 12 x 16 with a solution word, as
// pages: the first holds the grid only, its clue cells tinted, the cells of
// the solution word circled; the clues at 6 points or more; the grid as
// wide as the paper. The solution, and the solution word, stand on page 2.
TEST_F(PagePrint, ArrowPuzzlePageForAPublisher) {
  // Blocks in every fourth column and third row from the first: each word
  // has a clue cell beside it.
  PutPuzzle(b.puzzle, 12, 16, [](int x, int y) { return x % 4 != 1 && y % 3 != 1; },
            "Eine Erkl\x84rung ");
  b.printer = testing_support::ParsedPrinter(config::testing_support::BuiltDataFile("PDF.PRT"));
  PrintOptions o;
  o.layout = Layout::kArrow;
  o.withSolution = true;
  o.withTitle = true;
  o.ownTitle = "Wochenr\x84tsel Nr. 7";
  o.solutionWord = "QUIZ";
  platform::Random random(5);
  ASSERT_TRUE(PlaceSolutionWord(b.puzzle, 12, 16, o.solutionWord, random, o.solutionPositions));
  StreamCapture capture(b.console);
  PrintReport report;
  report.progress = [](int) {};
  PrintPuzzleStream(b.puzzle, b.printer, o, FetchPrintTexts(b.console), report, capture.channel);
  const std::vector<Page> pages = ReadPageStream(capture.Bytes());
  ASSERT_EQ(pages.size(), 2u);

  int clueCells = 0;
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 16; ++x)
      if (x % 4 == 1 || y % 3 == 1) ++clueCells;
  const Page& puzzle = pages[0];
  const std::vector<double> scales = MarkScales(puzzle);
  int tinted = 0, circles = 0, clueRuns = 0;
  double gridRight = 0;
  for (std::size_t i = 0; i < puzzle.marks.size(); ++i) {
    const PageMark& m = puzzle.marks[i];
    if (m.kind == PageMark::Kind::kRectangle && m.gray > 0 && m.gray < 0.5) ++tinted;
    if (m.kind == PageMark::Kind::kCircle) ++circles;
    if (m.kind == PageMark::Kind::kText && m.text.find_first_not_of(' ') != std::string::npos) {
      ++clueRuns;
      EXPECT_GE(m.size * scales[i], 6.0) << m.text;
    }
    if (m.kind == PageMark::Kind::kLines)
      for (std::size_t p = 0; p < m.points.size(); p += 2)
        gridRight = std::max(gridRight, m.points[p] * scales[i]);
  }
  // Blocks without a clue (the corner, ends of rows) are filled, not tinted.
  EXPECT_GT(tinted, clueCells / 2);
  EXPECT_LE(tinted, clueCells);
  EXPECT_EQ(circles, 4);
  EXPECT_GT(clueRuns, 0);
  EXPECT_NEAR(gridRight, kPrintableWidth, 1.0);
  // The title as typed; no letter of the solution on the puzzle's page.
  EXPECT_NE(puzzle.text.find("Wochenr\xc3\xa4tsel Nr. 7"), std::string::npos) << puzzle.text;
  // The letters of the first word across as the ruled solution shows them.
  std::string firstWord;
  for (char ch : puzzle::WordAt(b.puzzle, 2, 2, Direction::kAcross))
    firstWord += (firstWord.empty() ? "" : "  ") + std::string(1, ch);
  EXPECT_EQ(puzzle.text.find("QUIZ"), std::string::npos) << puzzle.text;
  EXPECT_EQ(puzzle.text.find(firstWord), std::string::npos) << puzzle.text;

  const Page& solution = pages[1];
  EXPECT_NE(solution.text.find("QUIZ"), std::string::npos) << solution.text;
  EXPECT_NE(solution.text.find("Wochenr\xc3\xa4tsel Nr. 7"), std::string::npos);
  EXPECT_NE(solution.text.find(firstWord), std::string::npos) << solution.text;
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
  for (const char* expected : {"T  A  L", "R  O  T  E", "TOR"})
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
