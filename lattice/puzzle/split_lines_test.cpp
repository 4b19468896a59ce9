#include "lattice/puzzle/split_lines.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

struct SplitCase {
  const char* text;
  int width;
  int count;
  bool softHyphens;
  std::vector<std::string> pieces;
};

TEST(SplitLines, Table) {
  const SplitCase cases[] = {
      // Fits: one piece, untouched.
      {"short one", 16, 4, false, {"short one"}},
      {"", 16, 4, false, {""}},
      // At the last blank within the width; a blank just past the width
      // still counts.
      {"Hauptstadt von Frankreich [5]", 16, 4, false, {"Hauptstadt von", "Frankreich [5]"}},
      {"abcdefghijklmnop qrs", 16, 4, false, {"abcdefghijklmnop", "qrs"}},
      // After '-' and ':' and before '/' while below the width.
      {"Nord-Ostsee-Kanal bei Kiel", 16, 4, false, {"Nord-Ostsee-", "Kanal bei Kiel"}},
      {"Abk.:Kilometerzaehler", 16, 4, false, {"Abk.:", "Kilometerzaehler"}},
      {"Hin/Rueckfahrkarten", 16, 4, false, {"Hin", "/Rueckfahrkarten"}},
      // No break point: a hard cut after the width, or none with soft hyphens.
      {"Donaudampfschifffahrt", 16, 4, false, {"Donaudampfschiff", "fahrt"}},
      {"Donaudampfschifffahrt", 16, 4, true, {"Donaudampfschifffahrt"}},
      // A soft hyphen takes no room and is a break point.
      {"Donau|dampf|schiff|fahrt", 16, 4, true, {"Donau|dampf|", "schiff|fahrt"}},
      {"Dampf|schifffahrt", 16, 4, true, {"Dampf|schifffahrt"}},
      // The last piece keeps all the rest; one piece is never cut.
      {"aa bb cc dd ee ff", 2, 3, false, {"aa", "bb", "cc dd ee ff"}},
      {"aa bb cc dd ee ff", 2, 1, false, {"aa bb cc dd ee ff"}},
      // Leading and trailing blanks and tabs of a cut piece go.
      {"  ab\t  cdefghij", 6, 2, false, {"ab", "cdefghij"}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(SplitLines(c.text, c.width, c.count, c.softHyphens), c.pieces) << c.text;
}

TEST(SplitLines, RestIsCutTo130Characters) {
  const std::string text = "x " + std::string(200, 'y');
  const std::vector<std::string> pieces = SplitLines(text, 16, 2, false);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1], std::string(130, 'y'));
}

}  // namespace
}  // namespace puzzle
