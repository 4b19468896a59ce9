#include "lattice/fill/batch_fill.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/memory_file_system.h"

namespace fill {
namespace {

// Files that open but cannot be read to their end are bad input, named in
// one line, and no grid is written: a grid read in part would be filled
// and written as if it were the whole one.
TEST(BatchFill, FilesThatFailOnReadingAreBadInput) {
  for (const char* failing : {"LIST.EBR", "GRID.RTL"}) {
    platform::MemoryFileSystem files;
    files.AddFile("LIST.EBR", "10x10\r\nN\r\n\r\nABCD\r\n\r\n");
    files.AddFile("GRID.RTL", "    \r\n");
    files.SetReadFault(failing);
    platform::VirtualClock clock;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchFill({"--words", "LIST.EBR", "--grid", "GRID.RTL", "--output", "OUT.RTL",
                            "--seed", "1"},
                           files, clock, out, err),
              kBatchBadInput)
        << failing;
    EXPECT_EQ(err.str().find("lattice-fill: " + std::string(failing)), 0u) << err.str();
    EXPECT_FALSE(files.Exists("OUT.RTL")) << failing;
  }
}

// A word with an A-umlaut (CP437 142) is a word of the list only with a
// letter table that has that letter: given on the command line, or named
// by the configuration in the current directory.
TEST(BatchFill, TheLetterTableIsGivenOrTakenFromTheConfiguration) {
  constexpr std::string_view kUmlautTable =
      "DESCRIPTION: 'A-Z and A-umlaut'\r\nCODETABLE: '437'\r\n"
      "ALLOWED: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 142\r\n"
      "UPCASEIN: 'abcdefghijklmnopqrstuvwxyz' 132\r\n"
      "UPCASEOUT: 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' 142\r\n"
      "TOASCIIIN: 142\r\nTOASCIIOUT: 'AE'\r\nTOALLOWEDIN: 142\r\nTOALLOWEDOUT: 142\r\n";
  struct Case {
    const char* what;
    std::vector<std::string> extra;
    bool configuration;
    int status;
  } cases[] = {
      {"table given", {"--table", "T/UML.LCT"}, false, kBatchFilled},
      {"table of the configuration", {}, true, kBatchFilled},
      {"A..Z only", {}, false, kBatchBadInput},
  };
  for (const Case& c : cases) {
    platform::MemoryFileSystem files;
    files.AddFile("T/UML.LCT", kUmlautTable);
    files.AddFile("UML.LCT", kUmlautTable);
    if (c.configuration) files.AddFile("LATTICE.CFG", "LETTERCONVERT: UML\r\n");
    files.AddFile("LIST.EBR", "05x05\r\nN\r\n\r\n\x8eRGER\r\n\r\n");
    files.AddFile("GRID.RTL", "\r\n+++++\r\n+++++\r\n+++++\r\n+++++\r\n");
    std::vector<std::string> args = {"--words", "LIST.EBR", "--grid",   "GRID.RTL",
                                     "--output", "OUT.RTL", "--engine", "complete"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    platform::VirtualClock clock;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchFill(args, files, clock, out, err), c.status) << c.what << ": " << err.str();
    if (c.status == kBatchFilled) {
      EXPECT_EQ(files.Content("OUT.RTL").value_or("").substr(0, 7), "\x8eRGER\r\n") << c.what;
    }
  }
}

// Lists of WORD;SCORE (or plain) lines, score files and the minimum: bad
// lines are named and counted while the fill goes on; a minimum that
// leaves a slot length without enough words ends the run at once.
TEST(BatchFill, ScoredListsScoreFilesAndTheMinimum) {
  struct Case {
    const char* what;
    const char* list;
    std::vector<std::string> extra;
    int status;
    const char* filled;  // the first row written, when filled
    const char* errText;  // a line the error stream holds
  } cases[] = {
      {"scored list with bad lines", "ZEBRA;40\r\nbad line\r\nmaus;500\r\n", {},
       kBatchFilled, "ZEBRA", "LIST.TXT:3: the score is not within 0..100: maus;500"},
      {"plain lines", "zebra\nhause\n", {"--min-score", "80"}, kBatchFilled, nullptr, ""},
      {"the minimum leaves too few", "ZEBRA;40\r\nHAUSE;45\r\n", {"--min-score", "50"},
       kBatchNotFilled, nullptr, "--min-score 50 leaves none of the 2 words of LIST.TXT"},
      {"banned at minimum 0", "ZEBRA;0\r\nHAUSE;0\r\nABCDE\r\n", {"--grid", "TWO.RTL"},
       kBatchNotFilled, nullptr, "1 words of 5 letters for 2 slots of that length"},
      {"a ban list given", "ZEBRA;40\r\nHAUSE;45\r\n", {"--scores", "X.BAN"}, kBatchFilled,
       "HAUSE", ""},
      {"a score file given", "05x05\r\n1\r\n\r\nZEBRA\r\nHAUSE\r\n\r\n",
       {"--scores", "X.SCO", "--min-score", "50"}, kBatchFilled, "HAUSE", "X.SCO: 1 bad line skipped"},
  };
  for (const Case& c : cases) {
    platform::MemoryFileSystem files;
    files.AddFile("LIST.TXT", c.list);
    files.AddFile("X.BAN", "# no\r\nzebra\r\n");
    files.AddFile("X.SCO", "ZEBRA;20\r\nHAUSE;60\r\nHAUSE 60\r\n");
    // One slot of five; two in TWO.RTL.
    files.AddFile("GRID.RTL", "\r\n+++++\r\n+++++\r\n+++++\r\n+++++\r\n");
    files.AddFile("TWO.RTL", "\r\n+++++\r\n\r\n+++++\r\n+++++\r\n");
    std::vector<std::string> args = {"--words", "LIST.TXT", "--grid", "GRID.RTL",
                                     "--output", "OUT.RTL", "--engine", "complete",
                                     "--seed", "1"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    platform::VirtualClock clock;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchFill(args, files, clock, out, err), c.status) << c.what << ": " << err.str();
    if (c.filled) {
      EXPECT_EQ(files.Content("OUT.RTL").value_or("").substr(0, 7), std::string(c.filled) + "\r\n")
          << c.what;
    }
    EXPECT_NE(err.str().find(c.errText), std::string::npos) << c.what << ": " << err.str();
  }
}

}  // namespace
}  // namespace fill
