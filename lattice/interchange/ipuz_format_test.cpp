#include "lattice/interchange/ipuz_format.h"

#include <nlohmann/json.hpp>

#include "lattice/puzzle/cell_numbers.h"
#include "lattice/interchange/interchange_test_support.h"

namespace interchange {
namespace {

using Json = nlohmann::json;
using testing_support::PuzzleTest;

class IpuzFormat : public PuzzleTest {
 protected:
  Json Write(const PuzzleInfo& info = {}) {
    std::string bytes;
    std::string fault;
    EXPECT_TRUE(WriteIpuz(s, info, bytes, notes, fault)) << fault;
    return Json::parse(bytes);
  }
  bool Read(const std::string& bytes, ImportedPuzzle& p, std::string& fault) {
    return ReadIpuz(bytes, letters, p, notes, fault);
  }
  Simplifications notes;
};

TEST_F(IpuzFormat, CellsCarryTheNumbersOfTheNumberedLayout) {
  // The across word OX has no entry: no number, no clue. A blank cell is
  // written as a block.
  Rows({"CAT#", "A#OX", "BOA "});
  s.across = {{"CAT", "Pet"}, {"BOA", "Snake \x84"}};  // a-umlaut in the clue
  s.down = {{"CAB", "Taxi"}, {"TOA", "Tree"}};
  const Json j = Write({"Title", "Setter"});
  EXPECT_EQ("http://ipuz.org/v2", j["version"]);
  EXPECT_EQ(Json::array({"http://ipuz.org/crossword#1"}), j["kind"]);
  EXPECT_EQ("Title", j["title"]);
  EXPECT_EQ("Setter", j["author"]);
  EXPECT_EQ((Json{{"width", 4}, {"height", 3}}), j["dimensions"]);
  const puzzle::CellNumbers numbers = puzzle::NumberCells(s, 3, 4);
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 4; ++x) {
      const Json& cell = j["puzzle"][y - 1][x - 1];
      if (s.working.At(x, y) == '#' || s.working.At(x, y) == ' ')
        EXPECT_EQ("#", cell);
      else
        EXPECT_EQ(numbers.At(x, y), cell) << x << "," << y;
    }
  EXPECT_EQ(Json::parse(R"([[1, 0, 2, "#"], [0, "#", 0, 0], [3, 0, 0, "#"]])"), j["puzzle"]);
  EXPECT_EQ(Json::parse(R"([["C","A","T","#"],["A","#","O","X"],["B","O","A","#"]])"),
            j["solution"]);
  EXPECT_EQ(1, notes.unfilledCells);
  EXPECT_EQ(Json::parse(R"([[1, "Pet"], [3, "Snake \u00e4"]])"), j["clues"]["Across"]);
  EXPECT_EQ(Json::parse(R"([[1, "Taxi"], [2, "Tree"]])"), j["clues"]["Down"]);
  EXPECT_FALSE(j.contains("saved"));
}

TEST_F(IpuzFormat, WrittenPuzzleReadsBackAsTyped) {
  Rows({"CAT#", "A#OX", "BOAR"});
  s.across = {{"CAT", "Pet"}, {"BOAR", "Swine \x84"}};
  s.down = {{"CAB", "Taxi"}, {"TOA", "Tree"}, {"XR", "Ray"}};
  std::string bytes;
  std::string fault;
  ASSERT_TRUE(WriteIpuz(s, {"Title", ""}, bytes, notes, fault));
  ImportedPuzzle p;
  ASSERT_TRUE(Read(bytes, p, fault)) << fault;
  EXPECT_EQ("CAT#/A#OX/BOAR/", RowsOf(p.grid));
  EXPECT_EQ(s.across.size(), p.across.size());
  EXPECT_EQ("Swine \x84", p.across[1].definition);
  ASSERT_EQ(3u, p.down.size());
  EXPECT_EQ("TOA", p.down[1].word);
  EXPECT_EQ("Tree", p.down[1].definition);
  EXPECT_EQ("Title", p.info.title);
  EXPECT_FALSE(notes.Any());
}

TEST_F(IpuzFormat, OnlyCluedWordsAreWrittenAsClues) {
  // TOA has an entry without a definition: its cell keeps the number of the
  // numbered print, but no clue of empty text is written.
  Rows({"CAT#", "A#OX", "BOA#"});
  s.across = {{"CAT", "Pet"}, {"BOA", "Snake"}};
  s.down = {{"CAB", "Taxi"}, {"TOA", ""}};
  const Json j = Write();
  EXPECT_EQ(Json::parse(R"([[1, 0, 2, "#"], [0, "#", 0, 0], [3, 0, 0, "#"]])"), j["puzzle"]);
  EXPECT_EQ(Json::parse(R"([[1, "Taxi"]])"), j["clues"]["Down"]);
  EXPECT_EQ(Json::parse(R"([[1, "Pet"], [3, "Snake"]])"), j["clues"]["Across"]);
}

TEST_F(IpuzFormat, LockedPuzzleWritesTheSolverLettersAsSaved) {
  Rows({"CAT"});
  s.across = {{"CAT", "Pet"}};
  puzzle::LockPuzzle(s);
  s.working.Set(2, 1, 'O');
  const Json j = Write();
  EXPECT_EQ(Json::parse(R"([["C","A","T"]])"), j["solution"]);
  EXPECT_EQ(Json::parse(R"([[null,"O",null]])"), j["saved"]);
}

TEST_F(IpuzFormat, PuzzleMadeElsewhereIsReadWithItsSimplifications) {
  // Object cells with circles, an omitted cell, a rebus, lower case, a
  // custom block, clues as objects and plain arrays, a clue list lattice
  // does not know.
  const std::string file = R"({
    "version": "http://ipuz.org/v2",
    "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 3, "height": 3},
    "block": "*",
    "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 2, "*"],
               [3, 0, 4],
               [null, 5, 0]],
    "solution": [["c", "AB", "*"], ["B", "O", "T"], [null, "L", {"value": "O"}]],
    "clues": {"Across": [[1, "OR neighbor"], {"number": 3, "clue": "Droid"},
                         {"number": "5", "clue": "Behold!"}],
              "Down": [[1, "Radio"], [2, "Rival"], [4, "Toe"]],
              "Diagonal": [[1, "x"]]}
  })";
  ImportedPuzzle p;
  std::string fault;
  ASSERT_TRUE(Read(file, p, fault)) << fault;
  EXPECT_EQ("CA#/BOT/#LO/", RowsOf(p.grid));
  ASSERT_EQ(3u, p.across.size());
  EXPECT_EQ("CA", p.across[0].word);
  EXPECT_EQ("LO", p.across[2].word);
  EXPECT_EQ("Behold!", p.across[2].definition);
  ASSERT_EQ(3u, p.down.size());
  EXPECT_EQ("AOL", p.down[1].word);
  EXPECT_EQ("TO", p.down[2].word);
  EXPECT_EQ(1, notes.markedCells);
  EXPECT_EQ(1, notes.omittedCells);
  EXPECT_EQ(1, notes.rebusCells);
  EXPECT_EQ(1, notes.otherClueLists);
}

TEST_F(IpuzFormat, HtmlOfTextsIsReadAsPlainTextAndEnumerationsAreKept) {
  const std::string file = R"json({
    "kind": ["http://ipuz.org/crossword#1"],
    "title": "Kekse &amp; <i>mehr</i>",
    "dimensions": {"width": 3, "height": 3},
    "puzzle": [[1, 2, "#"], [3, 0, 4], ["#", 5, 0]],
    "solution": [["C", "A", "#"], ["B", "O", "T"], ["#", "L", "O"]],
    "clues": {"Across": [[1, "Geb&auml;ck <b>fett</b>"],
                         {"number": 3, "clue": "<i>Droid</i>", "enumeration": "3"},
                         {"number": 5, "clue": "Behold! (2)", "enumeration": 2}],
              "Down": [{"number": 2, "clue": "Rival&#x21;", "enumeration": "1-2"}]}
  })json";
  ImportedPuzzle p;
  std::string fault;
  ASSERT_TRUE(Read(file, p, fault)) << fault;
  EXPECT_EQ("Kekse & mehr", p.info.title);
  ASSERT_EQ(3u, p.across.size());
  EXPECT_EQ("Geb\x84" "ck fett", p.across[0].definition);
  EXPECT_EQ("Droid (3)", p.across[1].definition);
  EXPECT_EQ("Behold! (2)", p.across[2].definition);  // given already
  ASSERT_EQ(1u, p.down.size());
  EXPECT_EQ("Rival! (1-2)", p.down[0].definition);
  EXPECT_FALSE(notes.Any());
}

TEST_F(IpuzFormat, TextsAreWrittenAsHtml) {
  Rows({"CAT"});
  s.across = {{"CAT", "Tom & Jerry <3"}};
  std::string bytes;
  std::string fault;
  ASSERT_TRUE(WriteIpuz(s, {"A & B", ""}, bytes, notes, fault));
  const Json j = Json::parse(bytes);
  EXPECT_EQ("A &amp; B", j["title"]);
  EXPECT_EQ(Json::parse(R"([[1, "Tom &amp; Jerry &lt;3"]])"), j["clues"]["Across"]);
  ImportedPuzzle p;
  ASSERT_TRUE(Read(bytes, p, fault)) << fault;
  EXPECT_EQ("A & B", p.info.title);
  EXPECT_EQ("Tom & Jerry <3", p.across[0].definition);
}

TEST_F(IpuzFormat, JsonpWrappedPuzzleIsRead) {
  const std::string object = R"({"kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]], "solution": [["O", "N"]]})";
  for (const std::string& file : {"ipuz(" + object + ")", "\n callback_1 ( " + object + " );\r\n"}) {
    ImportedPuzzle p;
    std::string fault;
    ASSERT_TRUE(Read(file, p, fault)) << file << ": " << fault;
    EXPECT_EQ("ON/", RowsOf(p.grid));
  }
  for (const std::string& file : {"ipuz(" + object, "(" + object + ")", "ipuz " + object}) {
    ImportedPuzzle p;
    std::string fault;
    EXPECT_FALSE(Read(file, p, fault)) << file;
  }
}

TEST_F(IpuzFormat, BadFilesAreRefusedWithTheirFault) {
  const auto puzzle = [](std::string_view fields) {
    return std::string(R"({"kind": ["http://ipuz.org/crossword#1"], )") + std::string(fields) +
           "}";
  };
  const std::string grid = R"("dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]])";
  struct Case {
    std::string name;
    std::string bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"not JSON", "{\"kind\": ", "not JSON"},
      {"over-long", puzzle(R"("dimensions": {"width": 1, "height": 1})") + " {}", "not JSON"},
      {"not an object", "[1, 2]", "not an object"},
      {"not UTF-8", "{\"title\": \"Stra\xDF" "e\"}", "not UTF-8"},
      {"no kind", R"({"dimensions": {"width": 2, "height": 1}})", "crossword kind"},
      {"sudoku", R"({"kind": ["http://ipuz.org/sudoku#1"]})", "crossword kind"},
      {"no dimensions", puzzle(R"("puzzle": [])"), "no dimensions"},
      {"width 0", puzzle(R"("dimensions": {"width": 0, "height": 1})"), "width 0 outside 1..60"},
      {"width 61", puzzle(R"("dimensions": {"width": 61, "height": 1})"), "width 61"},
      {"height 51", puzzle(R"("dimensions": {"width": 1, "height": 51})"), "height 51"},
      {"width text", puzzle(R"("dimensions": {"width": "2", "height": 1})"), "integer width"},
      {"rows", puzzle(R"("dimensions": {"width": 2, "height": 2}, "puzzle": [[1, 0]])"),
       "puzzle does not have 2 rows"},
      {"row length", puzzle(R"("dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0]])"),
       "puzzle row 1 does not have 3 cells"},
      {"solution", puzzle(grid + R"(, "solution": [["A"]])"), "solution row 1"},
      {"cell", puzzle(R"("dimensions": {"width": 1, "height": 1}, "puzzle": [[true]])"),
       "is not a cell"},
      {"clue number", puzzle(grid + R"(, "clues": {"Across": [[7, "x"]]})"),
       "clue 7 Across: no cell has that number"},
      {"clue list", puzzle(grid + R"(, "clues": {"Across": 5})"), "not a list"},
      {"clue", puzzle(grid + R"(, "clues": {"Across": [5]})"), "a clue that is neither"},
  };
  for (const Case& c : cases) {
    ImportedPuzzle p;
    std::string fault;
    EXPECT_FALSE(Read(c.bytes, p, fault)) << c.name;
    EXPECT_NE(std::string::npos, fault.find(c.fault)) << c.name << ": " << fault;
  }
}

TEST_F(IpuzFormat, DeeplyNestedJsonIsRefusedWithoutHarm) {
  // A file of 100,000 nested values anywhere (copying or comparing such a
  // value once overflowed the stack) is refused; 512 levels are read.
  const auto nested = [](int depth) {
    std::string value;
    for (int i = 0; i < depth; ++i) value += "{\"a\": ";
    return value + "0" + std::string(static_cast<std::size_t>(depth), '}');
  };
  const auto puzzle = [](const std::string& block) {
    return R"({"kind": ["http://ipuz.org/crossword#1"], "block": )" + block +
           R"(, "empty": )" + block +
           R"(, "dimensions": {"width": 2, "height": 1}, "puzzle": [[1, 0]],)" +
           R"( "solution": [["O", "N"]]})";
  };
  const std::string files[] = {std::string(100000, '[') + std::string(100000, ']'),
                               puzzle(nested(100000))};
  for (const std::string& file : files) {
    ImportedPuzzle p;
    std::string fault;
    EXPECT_FALSE(Read(file, p, fault));
    EXPECT_EQ("nested deeper than 512 levels", fault);
  }
  ImportedPuzzle p;
  std::string fault;
  EXPECT_TRUE(Read(puzzle(nested(510)), p, fault)) << fault;
  EXPECT_EQ("ON/", RowsOf(p.grid));
}

}  // namespace
}  // namespace interchange
