/*
 * Runs whole conversions on a file system in memory and compares exit status, message line and
 * file contents byte for byte. The fixture's files stay from one Run to the next within a test, so
 * the output of one conversion can be the input of another. The streams are cleared for each Run,
 * so `err` holds the messages of the last one only.
 */
#include "lattice/interchange/convert.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string_view>

#include "platform/memory_file_system.h"

namespace interchange {
namespace {

// Every word of two or more letters clued: what a .puz file holds whole.
constexpr std::string_view kGrid = "BAT#\r\nA#OX\r\nGOAD\r\n";
// Across entries follow "-", down entries "|", both in grid order, because the round trip compares
// with what the writer produces. The quotation marks and the code page 437 bytes 0x84 and 0xE1
// check that clue texts survive both encodings.
constexpr std::string_view kDefinitions =
    "-\r\nBAT=Fledermaus\r\nOX=Rind\r\nGOAD=Stachel \x84\r\n"
    "|\r\nBAG=Tasche\r\nTOA=\"Baum\"\r\nXD=Lachen \xE1\r\n";

class Convert : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    // str("") empties the text; without it a message of an earlier run would fail the next
    // comparison.
    out.str("");
    err.str("");
    return RunConvert(args, files, out, err);
  }
  platform::MemoryFileSystem files;
  std::ostringstream out;
  std::ostringstream err;
};

// The second format overwrites the BACK files of the first, so each is compared within its own
// pass.
TEST_F(Convert, GridAndDefinitionsComeBackByteForByteThroughEitherFormat) {
  for (const std::string format : {".ipuz", ".puz"}) {
    files.AddFile("P.RTL", kGrid);
    files.AddFile("P.RTD", kDefinitions);
    ASSERT_EQ(0, Run({"P.RTL", "P" + format})) << err.str();
    // Silence shows that nothing was simplified: each word has a clue and each clue a word.
    EXPECT_EQ("", err.str());
    ASSERT_EQ(0, Run({"P" + format, "BACK.RTL"})) << err.str();
    EXPECT_EQ(kGrid, files.Content("BACK.RTL").value_or("")) << format;
    EXPECT_EQ(kDefinitions, files.Content("BACK.RTD").value_or("")) << format;
  }
}

// The grid is 4 wide, so the blank in row 1 and the four cells of the empty row make the 5 cells
// reported.
TEST_F(Convert, IpuzKeepsPartlyCluedGridsAndWritesBlankCellsAsBlocks) {
  // A blank cell, an empty row, a one-letter entry, a word without one.
  const std::string grid = "AB C\r\n\r\nD#EF\r\n";
  // EF is left without a clue, and C has a clue but is a single letter. The .ipuz file keeps both
  // facts; the .puz file reports one of each.
  const std::string definitions = "-\r\nAB=x\r\nC=single\r\n|\r\n";
  // The dot in the folder's name must not be taken for the start of an extension.
  files.AddDirectory("dir.1");
  files.AddFile("P.RTL", grid);
  files.AddFile("P.RTD", definitions);
  ASSERT_EQ(0, Run({"p.rtl", "p.ipuz"})) << err.str();
  EXPECT_EQ("p.ipuz: 5 cells without a letter written as blocks\n", err.str());
  // OUT names the definitions file, yet both files are written, with their extensions in upper
  // case.
  ASSERT_EQ(0, Run({"p.ipuz", "dir.1/back.rtd"})) << err.str();
  EXPECT_EQ("AB#C\r\n####\r\nD#EF\r\n", files.Content("dir.1/back.RTL").value_or(""));
  EXPECT_EQ(definitions, files.Content("dir.1/back.RTD").value_or(""));
  // The .puz file cannot: the simplifications are named on one line.
  ASSERT_EQ(0, Run({"P.RTL", "P.puz"}));
  EXPECT_EQ("P.puz: 5 cells without a letter written as blocks; 1 words without a clue; "
            "1 clues without a word dropped\n",
            err.str());
}

// The rows fail at different stages, from the argument count to the making of the output, and each
// must give status 2 and exactly one line.
TEST_F(Convert, RefusalsNameTheFileAndWriteNothing) {
  files.AddFile("P.RTL", kGrid);
  files.AddFile("EMPTY.RTL", "");
  // These 11 bytes end well before the 52-byte header does.
  files.AddFile("BAD.puz", "ACROSS&DOWN");
  files.AddFile("BAD.ipuz", "{\"kind\": []}");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"P.RTL"}, "lattice-convert: expects IN and OUT (see --help)\n"},
      {{"P.TXT", "X.puz"}, "P.TXT: unknown kind of file (.RTL, .ipuz or .puz)\n"},
      {{"P.RTL", "X.json"}, "X.json: unknown kind of file (.RTL, .ipuz or .puz)\n"},
      {{"MISSING.RTL", "X.puz"}, "MISSING.RTL: cannot be opened\n"},
      {{"MISSING.puz", "X.RTL"}, "MISSING.puz: cannot be opened\n"},
      {{"BAD.puz", "X.RTL"}, "BAD.puz: truncated: shorter than the 52-byte header\n"},
      {{"BAD.ipuz", "X.puz"}, "BAD.ipuz: not of the crossword kind\n"},
      {{"EMPTY.RTL", "X.ipuz"}, "EMPTY.RTL: the grid is empty\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(2, Run(c.args));
    EXPECT_EQ(c.line, err.str());
  }
  // Checks the targets of all rows at once, including the definitions file that a grid target
  // would bring.
  for (const char* name : {"X.puz", "X.RTL", "X.RTD", "X.ipuz"})
    EXPECT_FALSE(files.Exists(name)) << name;
  EXPECT_EQ(0, Run({"--help"}));
  EXPECT_NE(std::string::npos, out.str().find("usage: lattice-convert [--table FILE.LCT] IN OUT"));
}

TEST_F(Convert, DefinitionsThatCannotBeReadAreRefusedAndOnlyMissingOnesMeanNoClues) {
  files.AddFile("P.RTL", kGrid);
  // A directory under the definitions file's name is there but cannot be read, which differs from
  // a missing file.
  files.AddDirectory("P.RTD");
  EXPECT_EQ(2, Run({"P.RTL", "X.ipuz"}));
  EXPECT_EQ("P.RTD: cannot be read\n", err.str());
  EXPECT_FALSE(files.Exists("X.ipuz"));

  for (const char* name : {"Q.RTL", "Q.RTD"}) {  // a read error in either file
    // A new file system for each pass keeps the read fault to one file. Run works on the fixture's
    // `files`, so RunConvert is called directly and `err` is cleared by hand.
    platform::MemoryFileSystem failing;
    failing.AddFile("Q.RTL", kGrid);
    failing.AddFile("Q.RTD", kDefinitions);
    failing.SetReadFault(name);
    err.str("");
    EXPECT_EQ(2, RunConvert({"Q.RTL", "X.ipuz"}, failing, out, err));
    EXPECT_EQ(std::string(name) + ": cannot be read\n", err.str());
    EXPECT_FALSE(failing.Exists("X.ipuz"));
  }

  files.AddFile("R.RTL", kGrid);
  ASSERT_EQ(0, Run({"R.RTL", "R.ipuz"})) << err.str();
  // With no definitions file the conversion succeeds and the clue list is empty.
  EXPECT_NE(std::string::npos, files.Content("R.ipuz").value_or("").find("\"Across\": []"));
}

TEST_F(Convert, ControlBytesOfNamesAndFilesAreEscapedInMessages) {
  // An extra section named ESC [ 2 J with a wrong checksum, and a file name
  // that would set the window title.
  files.AddFile("P.RTL", kGrid);
  files.AddFile("P.RTD", kDefinitions);
  ASSERT_EQ(0, Run({"P.RTL", "P.puz"})) << err.str();
  // The section is a 4-byte name, length 1, checksum 0, the byte "x" and a closing zero: 10 bytes.
  // The length is passed because the literal holds zero bytes, at which the string would otherwise
  // end. The checksum of "x" is not 0, so the section is refused and its name gets into the
  // message.
  files.AddFile("BAD.puz", files.Content("P.puz").value_or("") +
                               std::string("\x1b[2J\x01\x00\x00\x00x\x00", 10));
  EXPECT_EQ(2, Run({"BAD.puz", "X.RTL"}));
  EXPECT_EQ("BAD.puz: wrong checksum of extra section \\x1b[2J\n", err.str());
  // The name ends in .RTL, so it passes the check of kinds and fails only on opening, where the
  // message repeats it.
  EXPECT_EQ(2, Run({"\x1b]0;T\x07.RTL", "X.puz"}));
  EXPECT_EQ("\\x1b]0;T\\x07.RTL: cannot be opened\n", err.str());
}

// A letter table of A..Z whose TOALLOWED form of the A-umlaut is A, as in
// the shipped German table.
constexpr std::string_view kUmlautTable =
    "DESCRIPTION: 'A-Z'\r\nCODETABLE: '437'\r\nALLOWED: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\r\n"
    "UPCASEIN: 'abcdefghijklmnopqrstuvwxyz' 132\r\nUPCASEOUT: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 142\r\n"
    "TOASCIIIN: 142 142\r\nTOASCIIOUT: 'AE'\r\nTOALLOWEDIN: 142 142\r\nTOALLOWEDOUT: 'AE'\r\n";

TEST_F(Convert, LetterTableIsGivenOrTakenFromTheConfiguration) {
  // The solution BÄR: the A-umlaut is a letter of the table's alphabet only
  // through its TOALLOWED form.
  files.AddFile("BAER.ipuz", R"({"kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 3, "height": 1}, "puzzle": [[1, 0, 0]],
    "solution": [["B", "\u00c4", "R"]], "clues": {"Across": [[1, "Tier"]]}})");
  files.AddFile("TABLES/UMLAUT.LCT", kUmlautTable);
  // No configuration exists yet, so the letter A in the result can come only from the table given.
  ASSERT_EQ(0, Run({"--table", "TABLES/UMLAUT.LCT", "BAER.ipuz", "GIVEN.RTL"})) << err.str();
  EXPECT_EQ("BAR\r\n", files.Content("GIVEN.RTL").value_or(""));
  EXPECT_EQ("-\r\nBAR=Tier\r\n|\r\n", files.Content("GIVEN.RTD").value_or(""));
  // Without a table and a configuration: A..Z, the cell stays blank.
  ASSERT_EQ(0, Run({"BAER.ipuz", "PLAIN.RTL"})) << err.str();
  EXPECT_EQ("B R\r\n", files.Content("PLAIN.RTL").value_or(""));
  // The table the configuration in the current directory names.
  files.AddFile("LATTICE.CFG", "PRINTER: PDF\r\nLETTERCONVERT: UMLAUT\r\n");
  // The configuration says UMLAUT without an extension; the table is found as UMLAUT.LCT.
  files.AddFile("UMLAUT.LCT", kUmlautTable);
  ASSERT_EQ(0, Run({"BAER.ipuz", "CONFIGURED.RTL"})) << err.str();
  EXPECT_EQ("BAR\r\n", files.Content("CONFIGURED.RTL").value_or(""));

  files.AddFile("HALF.LCT", "ALLOWED: 'AB'\r\n");
  // Replaces the working configuration by one that names a missing table. The rows with --table
  // still report their own file, so a table given goes ahead of the configuration.
  files.AddFile("LATTICE.CFG", "LETTERCONVERT: MISSING\r\n");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"--table", "NONE.LCT", "BAER.ipuz", "X.RTL"}, "NONE.LCT: cannot be opened\n"},
      {{"--table", "HALF.LCT", "BAER.ipuz", "X.RTL"}, "HALF.LCT: not a complete letter table\n"},
      {{"BAER.ipuz", "X.RTL"}, "MISSING.LCT: cannot be opened (the letter table of LATTICE.CFG)\n"},
      {{"--table"}, "lattice-convert: --table needs a file name (see --help)\n"},
      {{"--tables", "A.LCT", "BAER.ipuz", "X.RTL"},
       "lattice-convert: unknown option --tables (see --help)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(2, Run(c.args));
    EXPECT_EQ(c.line, err.str());
  }
  EXPECT_FALSE(files.Exists("X.RTL"));
  // Help still works with this configuration, as it is answered before any table is loaded.
  EXPECT_EQ(0, Run({"--help"}));
  EXPECT_NE(std::string::npos, out.str().find("--table FILE.LCT"));
}

TEST_F(Convert, FailedWriteKeepsTheOldFiles) {
  files.AddFile("P.RTL", kGrid);
  files.AddFile("P.RTD", kDefinitions);
  files.AddFile("OLD.puz", "old");
  // Leaves room for 20 bytes, less than the .puz header of 52, so the new file cannot be
  // completed.
  files.SetCapacity(files.UsedBytes() + 20);
  EXPECT_EQ(2, Run({"P.RTL", "OLD.puz"}));
  EXPECT_EQ("OLD.puz: cannot be written\n", err.str());
  // The old content must be whole, neither cut short nor partly overwritten.
  EXPECT_EQ("old", files.Content("OLD.puz").value_or(""));
}

}  // namespace
}  // namespace interchange
