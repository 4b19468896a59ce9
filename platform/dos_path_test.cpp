/*
 * Tables of inputs and expected results pin down drive mapping, separator and code page
 * conversion, and the DOS rules for comparing and matching names. One test passes a drive through
 * the process environment instead of MapDrive.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/dos_name.h"

namespace platform {
namespace {

TEST(DosPathMapper, MapsSeparatorsDrivesAndCodePage) {
  DosPathMapper mapper;
  mapper.MapDrive('d', "/srv/dos/");
  // The root ends in a slash already, so "R:\ETC" must give "/ETC" and not "//ETC".
  mapper.MapDrive('R', "/");
  const struct {
    std::string dos;
    std::string host;
  } cases[] = {
      {"LEXICONA.DAT", "LEXICONA.DAT"},
      {"WORDS\\LEXICONA.DAT", "WORDS/LEXICONA.DAT"},
      {"words/sub\\X.RTL", "words/sub/X.RTL"},
      {"C:\\CW\\X.CFG", "/CW/X.CFG"},   // unmapped drive: the host's root
      {"C:X.CFG", "X.CFG"},             // unmapped drive, no root: current directory
      {"c:\\", "/"},
      {"D:\\CW\\X.CFG", "/srv/dos/CW/X.CFG"},
      {"d:X.CFG", "/srv/dos/X.CFG"},
      {"D:", "/srv/dos"},
      {"R:\\ETC", "/ETC"},
      {"GR\x9AN.TXT", "GR\xC3\x9CN.TXT"},
      {"1:X", "1:X"},  // not a drive
  };
  for (const auto& c : cases) EXPECT_EQ(mapper.ToHost(c.dos), c.host) << c.dos;
}

TEST(DosPathMapper, ReadsDrivesFromTheEnvironment) {
  ::setenv("LATTICE_DRIVE_Q", "/qdrive", 1);
  const DosPathMapper mapper = DosPathMapper::FromEnvironment();
  ::unsetenv("LATTICE_DRIVE_Q");
  // The mapper took its copy of the value when it was built, so the variable's removal no longer
  // matters; the lower-case "q" reaches the same entry as "Q".
  EXPECT_EQ(mapper.ToHost("q:\\A.DAT"), "/qdrive/A.DAT");
}

TEST(DosName, PatternsAndCase) {
  // "X*.PRT" fails on "X.PRTX" because the pattern is used up with the last "X" of the name left
  // over, and no later start for the star helps.
  const struct {
    std::string pattern;
    std::string name;
    bool matches;
  } cases[] = {
      {"*.*", "README", true},       {"*.*", "A.B", true},        {"*", "anything.x", true},
      {"X*.PRT", "xray.prt", true},  {"X*.PRT", "X.PRT", true},   {"X*.PRT", "X.PRTX", false},
      {"?.DAT", "A.DAT", true},      {"?.DAT", "AB.DAT", false},  {"LEX*A.DAT", "LEXICONA.DAT", true},
      {"*A.DAT", "LEXICONB.DAT", false}, {"GR\x9AN", "gr\x81n", true}, {"", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  EXPECT_TRUE(SameDosName("LexiconA.dat", "LEXICONA.DAT"));
  EXPECT_FALSE(SameDosName("LEXICONA.DAT", "LEXICONA.DA"));
  EXPECT_EQ(DosNameFromHost("gr\xC3\xBCn"), "gr\x81n");
  EXPECT_EQ(DosNameFromHost("bad\xFF"), "bad\xFF");  // not UTF-8: kept
}

}  // namespace
}  // namespace platform
