/*
 * Feeds ParseAbbreviationLine one table with both line forms and a line for each fault.
 */
#include "common/wordfile/abbreviation_line.h"

#include <gtest/gtest.h>

namespace wordfile {
namespace {

TEST(AbbreviationLine, BothFormsAndEveryFault) {
  using F = AbbreviationLineFault;
  // The two length rows sit one above the limits: 20 letters and the "." make 21 characters
  // against 20, and 41 stand against 40 in the expansion.
  struct Case {
    std::string line;
    F fault;
    const char* abbreviation;
    const char* expansion;
  } cases[] = {
      {"Abk.=Abkuerzung", F::kNone, "Abk.", "Abkuerzung"},
      {"Abk.uerzung", F::kNone, "Abk.", "Abkuerzung"},
      {"Abk.=", F::kNone, "Abk.", ""},
      {"", F::kEmpty, "", ""},
      {"Abk", F::kNoValidAbbreviation, "", ""},
      {".Abk", F::kNoValidAbbreviation, "", ""},
      {"Abk.", F::kNoValidAbbreviation, "", ""},
      {"Abk=Abkuerzung", F::kNoDotBeforeEquals, "", ""},
      {".=x", F::kNoDotBeforeEquals, "", ""},
      {std::string(20, 'A') + ".=x", F::kAbbreviationTooLong, "", ""},
      {"A.=" + std::string(41, 'x'), F::kExpansionTooLong, "A.", ""},
  };
  for (const Case& c : cases) {
    AbbreviationLine line;
    EXPECT_EQ(ParseAbbreviationLine(c.line, line), c.fault) << c.line;
    // The texts are compared for accepted lines only; for a faulty line the fault alone counts.
    if (c.fault == F::kNone) {
      EXPECT_EQ(line.abbreviation, c.abbreviation) << c.line;
      EXPECT_EQ(line.expansion, c.expansion) << c.line;
    }
  }
}

}  // namespace
}  // namespace wordfile
