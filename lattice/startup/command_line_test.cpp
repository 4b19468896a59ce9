/*
 * Checks how a parameter vector becomes a CommandLine and how a program path becomes a base name.
 * The tables write a command line as one string; Words splits it at blanks and the parser joins it
 * again, so options, word sets and directory are tested from one readable text. Expected values
 * are in upper case because the parser converts the line before it takes anything from it.
 */
#include "lattice/startup/command_line.h"

#include <gtest/gtest.h>

namespace lattice {
namespace {

// Runs of blanks give no empty words, since a piece is added only when it has at least one
// character.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(' ', start);
    // Without this the last piece would leave end at npos, end + 1 would wrap to 0 and the loop
    // would start over.
    if (end == std::string_view::npos) end = line.size();
    if (end > start) words.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

TEST(CommandLine, NoParametersGivesOneEmptySlotAndNoDirectory) {
  CommandLine c = ParseCommandLine({});
  ASSERT_EQ(c.wordSetSpecs.size(), 1u);
  EXPECT_EQ(c.wordSetSpecs[0], "");
  EXPECT_EQ(c.configDirectory, "");
  EXPECT_EQ(c.typeahead, "");
  EXPECT_FALSE(c.bios);
  EXPECT_FALSE(c.configurationChanged);
}

// firstSpec is what stays in the line behind the keys, so a row also shows where the typeahead
// stopped.
struct TypeaheadCase {
  const char* line;
  std::string typeahead;
  const char* firstSpec;
};

// "^M" becomes "\r" because 'M' is 77 and 77 - 64 = 13. In "/T:AB^" the "^" is followed by the
// blank the join adds, so it is dropped.
TEST(CommandLine, Typeahead) {
  const TypeaheadCase cases[] = {
      {"/T: WORDS", "", "WORDS"},
      {"/T:E^M", "E\r", ""},
      {"/t:new^m words", "NEW\r", "WORDS"},
      {"words /T:F^MX", "F\rX", "WORDS"},
      {"/T:A^1B", "A", "1B"},        // "^" before a non-letter ends the keys
      {"/T:AB^", "AB", ""},
      {"/T:A,B", "A", ",B"},         // the comma is not a key and stays
      {"/T:_*?+-\\:!@", "_*?+-\\:!@", ""},
  };
  for (const auto& tc : cases) {
    CommandLine c = ParseCommandLine(Words(tc.line));
    EXPECT_EQ(c.typeahead, tc.typeahead) << tc.line;
    EXPECT_EQ(c.wordSetSpecs[0], tc.firstSpec) << tc.line;
  }
}

// The ten keys past 130 are still erased from the line; otherwise they would turn up in front of
// "SET".
TEST(CommandLine, TypeaheadKeepsAtMost130KeysAndDropsTheRest) {
  CommandLine c = ParseCommandLine({"/T:" + std::string(140, 'Q'), "SET"});
  EXPECT_EQ(c.typeahead, std::string(130, 'Q'));
  EXPECT_EQ(c.wordSetSpecs[0], "SET");
}

TEST(CommandLine, TypeaheadTakesExtraLettersOfTheLetterTable) {
  CommandLine c = ParseCommandLine({"/T:\x84X"}, "\x84");
  EXPECT_EQ(c.typeahead, "\x84X");
}

struct OptionCase {
  const char* line;
  bool abbreviationsOff;
  bool bios;
  bool changed;
  const char* firstSpec;
};

// A cancelled /B still leaves the configuration marked as changed. "/KX" is no option and
// therefore stays in the line as a word set.
TEST(CommandLine, SingleLetterOptions) {
  const OptionCase cases[] = {
      {"/K", true, false, false, ""},
      {"/KX", false, false, false, "/KX"},
      {"/B", false, true, true, ""},
      {"/B /D", false, false, true, ""},
      {"/D /B", false, false, true, ""},
      {"/b/k", true, true, true, ""},
      {"LEX /K", true, false, false, "LEX"},
  };
  for (const auto& tc : cases) {
    CommandLine c = ParseCommandLine(Words(tc.line));
    EXPECT_EQ(c.abbreviationsOff, tc.abbreviationsOff) << tc.line;
    EXPECT_EQ(c.bios, tc.bios) << tc.line;
    EXPECT_EQ(c.configurationChanged, tc.changed) << tc.line;
    EXPECT_EQ(c.wordSetSpecs[0], tc.firstSpec) << tc.line;
  }
}

// The tenth part, "j", is dropped and not joined to slot 9.
TEST(CommandLine, WordSetListFillsAtMostNineSlots) {
  CommandLine c = ParseCommandLine({"a;b;;d;e;f;g;h;i;j"});
  ASSERT_EQ(c.wordSetSpecs.size(), 9u);
  EXPECT_EQ(c.wordSetSpecs[0], "A");
  EXPECT_EQ(c.wordSetSpecs[2], "");  // an empty part still takes its slot
  EXPECT_EQ(c.wordSetSpecs[8], "I");
}

// Everything behind the first blank belongs to the directory, so "cfg more" keeps its inner blank.
TEST(CommandLine, ConfigurationDirectoryBecomesAPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"LEX D", "D:"},
      {"LEX C:\\CW", "C:\\CW\\"},
      {"LEX C:\\CW\\", "C:\\CW\\"},
      {"LEX cfg", "CFG\\"},
      {"LEX cfg more", "CFG MORE\\"},
  };
  for (const auto& [line, directory] : cases) {
    CommandLine c = ParseCommandLine(Words(line));
    EXPECT_EQ(c.configDirectory, directory) << line;
    EXPECT_EQ(c.wordSetSpecs[0], "LEX") << line;
  }
}

TEST(CommandLine, LineIsCutAt255Characters) {
  CommandLine c = ParseCommandLine({std::string(300, 'W')});
  EXPECT_EQ(c.wordSetSpecs[0], std::string(255, 'W'));
}

// Only the part behind the last separator counts: "crossword-maker" is cut to 7 characters, and
// ".EXE" without its extension is empty, which gives the default.
TEST(BaseName, FromProgramPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\TOOLS\\X.EXE", "X"},
      {"/usr/local/bin/lattice", "LATTICE"},
      {"./crossword-maker", "CROSSWO"},
      {"", "LATTICE"},
      {"C:\\TOOLS\\.EXE", "LATTICE"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(BaseNameFromProgramPath(path), name) << path;
}

}  // namespace
}  // namespace lattice
