/*
 * Checks a table of typed names against their shaped form and the verdict on it.
 */
#include "lexsort/file_name.h"

#include <gtest/gtest.h>

namespace lexsort {
namespace {

TEST(FileName, ShapedAndJudged) {
  struct Case {
    std::string given;
    std::string shaped;
    bool permitted;
  };
  // The prefix must stand at the very start: "C:LEXICONA" has it two characters late, and "lexico"
  // gives LEXICO.DAT, whose seventh character is '.' and not N.
  const Case cases[] = {
      {"a", "LEXICONA.DAT", true},
      {"Z", "LEXICONZ.DAT", true},
      {"b.txt", "LEXICONB.DAT", true},
      {"lexicon_", "LEXICON_.DAT", true},
      {"lexiconq.dat", "LEXICONQ.DAT", true},
      {"Lexicon\x82", "LEXICON\x82.DAT", true},  // only a..z change
      {"words", "WORDS.DAT", false},
      {"C:LEXICONA", "C:LEXICONA.DAT", false},
      {"dir/LEXICONA", "DIR/LEXICONA.DAT", false},
      {"_", "_.DAT", false},
      {"1", "1.DAT", false},
      {".dat", ".DAT", false},
      {"lexico", "LEXICO.DAT", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeFileName(c.given), c.shaped) << c.given;
    // Judges the expected name, so a shaping error does not blur this check.
    EXPECT_EQ(IsPermittedName(c.shaped), c.permitted) << c.given;
  }
}

}  // namespace
}  // namespace lexsort
