#include "lattice/output/page_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "lattice/output/arrow_layout.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/output/page_output.h"
#include "lattice/output/print_test_support.h"

namespace output {
namespace {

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

TEST_F(PagePrint, SvgGivesOneValidFilePerPage) {
  if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint missing";
  PrintOptions o;
  o.layout = Layout::kArrow;
  o.solutionWord = "TOR";
  platform::Random random(3);
  ASSERT_TRUE(PlaceSolutionWord(b.puzzle, 3, 4, o.solutionWord, random, o.solutionPositions));
  o.withSolution = true;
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
  PrintOptions o;
  o.layout = Layout::kArrow;
  o.solutionWord = "TOR";
  platform::Random random(3);
  ASSERT_TRUE(PlaceSolutionWord(b.puzzle, 3, 4, o.solutionWord, random, o.solutionPositions));
  o.withSolution = true;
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
