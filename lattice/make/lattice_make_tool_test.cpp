/*
 * Runs the whole tool on a work directory held in memory and looks at its exit status, both
 * streams and the three output files. WorkDirectory sets up a directory in which the arguments of
 * MakeArguments succeed; a test then appends options or changes files to bring about the one
 * result it is after. Files last from run to run within one WorkDirectory, which lets a test
 * check, spoil or remake what an earlier run wrote. The title test alone leaves memory: it needs
 * pdftotext and a directory under /tmp.
 */
#include "lattice/make/lattice_make_tool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lattice/config/built_data_test_support.h"
#include "lattice/make/make_test_support.h"
#include "platform/clock.h"
#include "platform/memory_file_system.h"

namespace make {
namespace {

using config::testing_support::BuiltDataFile;
using testing_support::SmallWordSetLines;

constexpr const char* kOutputs[] = {"OUT.RTL", "OUT.RTD", "OUT.PDF"};

// A work directory in memory as the run script prepares it, its path list
// naming one word set of the small words.
struct WorkDirectory {
  WorkDirectory() {
    // The configuration names the printer HPDJ500, yet only PDF.PRT is added below, so a
    // successful run also shows that the tool goes by its own printer.
    files.AddFile("LATTICE.CFG",
                  "SCREEN: DIREKT\r\nOPTIONS: 41X?09121111122\r\nPRINTER: HPDJ500\r\n"
                  "LETTERCONVERT: AMERICA\r\nDATABASEPATHS: TINY\r\nEDITFILE: \r\nIP_FILE: \r\n");
    for (const char* name : {"LATTICE.HLP", "PDF.PRT", "AMERICA.LCT"})
      files.AddFile(name, BuiltDataFile(name));
    files.AddFile("TINY.PTH", "TINY\r\n");
    WordSet(SmallWordSetLines());
  }

  // The word set TINY: the lines in the letter files of their initials.
  void WordSet(const std::vector<std::string>& lines) {
    std::map<char, std::string> byLetter;
    // A line is filed under its first character, so it must not be empty.
    for (const std::string& line : lines) byLetter[line[0]] += line + "\r\n";
    // An initial without lines gets an empty file. All 26 names are written each time, so a second
    // call leaves nothing of the earlier word set.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      files.AddFile(std::string("TINY") + letter + ".DAT", byLetter[letter]);
    files.AddFile("TINY_.DAT", "");
  }

  // Both streams are emptied first and so hold the text of the latest run alone; the files stay as
  // the run before left them.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunLatticeMake(args, files, clock, system, out, err);
  }
  bool AnyOutput() {
    for (const char* name : kOutputs)
      if (files.Exists(name)) return true;
    return false;
  }

  platform::MemoryFileSystem files;
  platform::SteppingClock clock;
  platform::SystemInfo system;
  std::ostringstream out, err;
};

// The extra arguments go last, and a later option overrides an earlier one: adding "--size", "2x8"
// puts 2x8 to the test although 6x8 stands before it.
std::vector<std::string> MakeArguments(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--arrow", "--size", "6x8", "--seed", "4", "--output", "OUT"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(LatticeMake, WritesTheGridTheDefinitionsAndThePdfAndTheSameSeedGivesTheSameFiles) {
  WorkDirectory w;
  ASSERT_EQ(w.Run(MakeArguments()), kMakeComplete) << w.err.str();
  EXPECT_EQ(w.err.str(), "");
  EXPECT_TRUE(w.out.str().starts_with("made OUT: 6 x 8, ")) << w.out.str();
  EXPECT_NE(w.out.str().find("seed 4"), std::string::npos);
  std::map<std::string, std::string> first;
  // A missing file becomes an empty text, so the expectations below fail with a message and no
  // empty optional is dereferenced.
  for (const char* name : kOutputs) first[name] = w.files.Content(name).value_or("");
  EXPECT_EQ(first["OUT.RTL"].substr(0, 10), "++++++++\r\n");
  EXPECT_TRUE(first["OUT.RTD"].starts_with("-\r\n")) << first["OUT.RTD"];
  EXPECT_TRUE(first["OUT.PDF"].starts_with("%PDF")) << first["OUT.PDF"].substr(0, 20);
  // A creation date would make the files of two runs differ.
  EXPECT_EQ(first["OUT.PDF"].find("/CreationDate"), std::string::npos);

  EXPECT_EQ(w.Run({"--check", "OUT"}), kMakeComplete);
  EXPECT_NE(w.out.str().find(", every one with a clue and a clue cell"), std::string::npos)
      << w.out.str();

  // This run replaces the files of the first in the same directory, so the comparison is with the
  // copies taken above.
  ASSERT_EQ(w.Run(MakeArguments()), kMakeComplete);
  for (const char* name : kOutputs) EXPECT_EQ(w.files.Content(name), first[name]) << name;
}

TEST(LatticeMake, TheCheckNamesTheWordsWithoutAClue) {
  WorkDirectory w;
  ASSERT_EQ(w.Run(MakeArguments()), kMakeComplete);
  std::string definitions = *w.files.Content("OUT.RTD");
  // The first across entry loses its definition.
  const std::size_t entry = definitions.find("\r\n") + 2;
  const std::size_t equals = definitions.find('=', entry);
  const std::string word = definitions.substr(entry, equals - entry);
  // Removes what stands between the equals sign and the line end: in "ABC=xyz" the sign is at 3
  // and the line end at 7, so 7 - 3 - 1 = 3 characters go and "ABC=" stays as an entry without a
  // clue.
  definitions.erase(equals + 1, definitions.find("\r\n", equals) - equals - 1);
  w.files.AddFile("OUT.RTD", definitions);
  EXPECT_EQ(w.Run({"--check", "OUT"}), kMakeNoneFound);
  EXPECT_NE(w.out.str().find("without a clue: " + word), std::string::npos) << w.out.str();
}

TEST(LatticeMake, BadInputIsOneLineNamingTheArgumentOrFileAndNothingIsWritten) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"--size", "6x8", "--output", "OUT"}, "--arrow is missing"},
      {{"--arrow", "--size", "6x8"}, "--output is missing"},
      {MakeArguments({"--size", "2x8"}), "--size takes ROWSxCOLUMNS from 3x3 to 50x60"},
      {MakeArguments({"--size", "51x8"}), "--size takes"},
      {MakeArguments({"--size", "6x61"}), "--size takes"},
      {MakeArguments({"--size", "6x"}), "--size takes"},
      {MakeArguments({"--seed", "x"}), "--seed takes"},
      {MakeArguments({"--time-limit", "0"}), "--time-limit takes"},
      {MakeArguments({"--fast"}), "unknown argument --fast"},
      {MakeArguments({"--grid", "MISSING.RTL"}), "MISSING.RTL: cannot be opened"},
      {MakeArguments({"--grid", "ROW1.RTL"}), "ROW1.RTL: letters in the first row or column"},
      {MakeArguments({"--solution", "AB1"}), "--solution takes a word"},
      {MakeArguments({"--title"}), "--title needs a text"},
      {MakeArguments({"--title", ""}), "--title needs a text"},
      {{"--check", "NONE"}, "NONE.RTL: cannot be opened"},
      {MakeArguments({"--grid", "BAD.RTL"}), "BAD.RTL: cannot be read"},
      {{"--check", "BAD"}, "BAD.RTL: cannot be read"},
      {{"--check", "BADDEF"}, "BADDEF.RTD: cannot be read"},
  };
  for (const Case& c : cases) {
    // Each case gets a directory of its own, so no file of one case can show up in the next.
    WorkDirectory w;
    // One letter in the first row is enough for the refusal.
    w.files.AddFile("ROW1.RTL", "+A\r\n");
    // Files that open but fail on reading, as on a bad sector.
    for (const char* name : {"BAD.RTL", "BADDEF.RTL", "BADDEF.RTD"}) w.files.AddFile(name, "+++\r\n");
    w.files.SetReadFault("BAD.RTL");
    // The grid BADDEF.RTL stays readable, so the message has to name the definitions file as the
    // one at fault.
    w.files.SetReadFault("BADDEF.RTD");
    EXPECT_EQ(w.Run(c.args), kMakeBadInput) << c.said;
    const std::string err = w.err.str();
    EXPECT_TRUE(err.starts_with("lattice-make: ")) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    // The first line end is also the last character, which means exactly one line was written.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(w.out.str(), "");
    EXPECT_FALSE(w.AnyOutput()) << c.said;
  }
}

TEST(LatticeMake, AWorkDirectoryWithoutItsFilesOrWordsIsBadInput) {
  struct Case {
    const char* what;
    std::function<void(WorkDirectory&)> change;
    const char* said;
  };
  // In the last case no score file exists, so the minimum leaves nothing out and the run gets past
  // the test for too few words to the message about clues.
  const Case cases[] = {
      {"no configuration", [](WorkDirectory& w) { w.files.Remove("LATTICE.CFG"); },
       "LATTICE.CFG: cannot be read"},
      {"no PDF.PRT", [](WorkDirectory& w) { w.files.Remove("PDF.PRT"); },
       "PDF.PRT: cannot be read"},
      {"no letter table", [](WorkDirectory& w) { w.files.Remove("AMERICA.LCT"); },
       "AMERICA.LCT: cannot be read"},
      {"no path list", [](WorkDirectory& w) { w.files.Remove("TINY.PTH"); },
       "TINY.PTH: a word set cannot be loaded"},
      {"no clue fits",
       [](WorkDirectory& w) { w.WordSet({"ABC=Ein viel zu langer Hinweis ohne jedes Ende, der in keine Zelle passt"}); },
       "no word of the word sets has a clue that fits the clue cell of PDF.PRT"},
  };
  for (const Case& c : cases) {
    WorkDirectory w;
    // The same arguments succeed on an unchanged directory, so the failure comes from this change
    // alone.
    c.change(w);
    EXPECT_EQ(w.Run(MakeArguments()), kMakeBadInput) << c.what;
    EXPECT_NE(w.err.str().find(c.said), std::string::npos) << c.what << ": " << w.err.str();
    EXPECT_FALSE(w.AnyOutput()) << c.what;
  }
}

// The grid's letters close a word that has no clue in any pattern: no
// puzzle within the time limit, and nothing written.
TEST(LatticeMake, NoPuzzleInTheTimeLimitIsExitOneAndWritesNothing) {
  WorkDirectory w;
  // The word set keeps its other words and loses only CCC, the word the start grid forces.
  w.WordSet(SmallWordSetLines([](const std::string& word) { return word != "CCC"; }));
  // In a grid of four columns the second row is full: a block, then CCC up to the right edge. No
  // pattern can lengthen or split the word.
  w.files.AddFile("START.RTL", "++++\r\n+CCC\r\n");
  EXPECT_EQ(w.Run({"--arrow", "--size", "4x4", "--grid", "START.RTL", "--time-limit", "2",
                   "--output", "OUT"}),
            kMakeNoneFound);
  EXPECT_TRUE(w.out.str().starts_with("no arrow puzzle OUT found")) << w.out.str();
  EXPECT_FALSE(w.AnyOutput());
}

// The title given stands over the puzzle as typed (UTF-8 on the command
// line), the name of the output otherwise; the solution word only on the
// solution's page, page 2.
TEST(LatticeMake, TheTitleIsTheOneGivenAndTheSolutionHasAPageOfItsOwn) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  // mkdtemp writes the final name over the six X, so this has to be a writable array and not a
  // pointer to a literal.
  char directory[] = "/tmp/lattice_make_title_XXXXXX";
  ASSERT_NE(::mkdtemp(directory), nullptr);
  const std::string pdf = std::string(directory) + "/OUT.PDF";
  const auto pageText = [&](int page) {
    // The same number as first and last page limits the text to one page, and the lone dash sends
    // it to the pipe. If the pipe cannot be opened the text stays empty and the searches for the
    // title fail.
    const std::string command = "pdftotext -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " " + pdf + " - 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
      ::pclose(pipe);
    }
    return text;
  };
  // Two letters of the puzzle the seed gives, as its solution word.
  std::string word;
  {
    // The solution word plays no part in the fill, so the runs below make this same grid again and
    // two letters picked from it are sure to be there.
    WorkDirectory w;
    ASSERT_EQ(w.Run(MakeArguments()), kMakeComplete);
    for (char ch : w.files.Content("OUT.RTL").value_or(""))
      if (ch >= 'A' && ch <= 'Z' && word.size() < 2) word += ch;
    ASSERT_EQ(word.size(), 2u);
  }
  for (const bool titled : {true, false}) {
    WorkDirectory w;
    std::vector<std::string> more = {"--solution", word};
    if (titled) more.insert(more.end(), {"--title", "R\xc3\xa4tsel Nr. 7"});
    ASSERT_EQ(w.Run(MakeArguments(more)), kMakeComplete) << w.err.str();
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before pdftotext opens it.
    std::ofstream(pdf, std::ios::binary) << *w.files.Content("OUT.PDF");
    const std::string title = titled ? "R\xc3\xa4tsel Nr. 7" : "OUT";
    const std::string first = pageText(1);
    const std::string second = pageText(2);
    EXPECT_NE(first.find(title), std::string::npos) << first;
    // The word is looked for as a line of its own, because its two letters may well stand next to
    // each other inside a clue.
    EXPECT_EQ(first.find("\n" + word + "\n"), std::string::npos) << first;
    EXPECT_NE(second.find(title), std::string::npos) << second;
    EXPECT_NE(second.find("\n" + word + "\n"), std::string::npos) << second;
  }
  std::remove(pdf.c_str());
  ::rmdir(directory);
}

// Scores of the path list: its NAME.SCO and NAME.BAN. A minimum that
// leaves too few words ends the run at once; bad score lines are named and
// the run goes on; a banned word never stands in a puzzle.
TEST(LatticeMake, WordScoresSetWhichWordsAPuzzleTakes) {
  WorkDirectory w;
  ASSERT_EQ(w.Run(MakeArguments()), kMakeComplete) << w.err.str();
  const std::string definitions = *w.files.Content("OUT.RTD");
  const std::size_t entry = definitions.find("\r\n") + 2;
  // The first across entry of the puzzle, a word this seed is known to use; it is banned further
  // down.
  const std::string used = definitions.substr(entry, definitions.find('=', entry) - entry);

  // Gives each word a score of 10, below the default minimum of 50, so none is left for the 6 x 8
  // grid.
  std::string allLow;
  for (const std::string& line : SmallWordSetLines())
    allLow += line.substr(0, line.find('=')) + ";10\r\n";
  w.files.AddFile("TINY.SCO", allLow);
  EXPECT_EQ(w.Run(MakeArguments()), kMakeNoneFound);
  EXPECT_NE(w.out.str().find("--min-score 50 leaves 0 words of 2 to 8 letters"), std::string::npos)
      << w.out.str();
  EXPECT_EQ(*w.files.Content("OUT.RTD"), definitions);  // nothing written
  // The minimum itself passes, so 10 against 10 brings all the words back.
  EXPECT_EQ(w.Run(MakeArguments({"--min-score", "10"})), kMakeComplete) << w.out.str();

  // Takes the place of the low scores. The blanks make the line a bad one, which is reported while
  // the run goes on.
  w.files.AddFile("TINY.SCO", "NOT A WORD;50\r\n");
  w.files.AddFile("TINY.BAN", "# never\r\n" + used + "\r\n");
  // Even the lowest minimum there is must not let the banned word in.
  ASSERT_EQ(w.Run(MakeArguments({"--min-score", "0"})), kMakeComplete) << w.out.str();
  EXPECT_EQ(w.err.str(),
            "lattice-make: TINY.SCO:1: not a word of letters A-Z: NOT A WORD;50\n"
            "lattice-make: TINY.SCO: 1 bad line skipped\n");
  // The line end before and the equals sign after tie the search to a whole entry, so a longer
  // word ending in the same letters does not count.
  EXPECT_EQ(w.files.Content("OUT.RTD")->find("\r\n" + used + "="), std::string::npos) << used;
}

TEST(LatticeMake, HelpNamesEveryOption) {
  WorkDirectory w;
  EXPECT_EQ(w.Run({"--help"}), kMakeComplete);
  // This list is kept by hand: a new option needs its name here as well as in the help text.
  for (const char* option : {"--arrow", "--size", "--output", "--grid", "--seed", "--time-limit",
                             "--keep-vulgar", "--min-score", "--solution", "--title", "--check"})
    EXPECT_NE(w.out.str().find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace make
