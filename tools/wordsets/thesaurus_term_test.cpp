/*
 * Compares all five fields of a parsed term with a table of raw terms. The rows cover plain terms,
 * single markers, several trailing groups, and a relation marker sharing its group with a usage
 * label.
 */
#include "tools/wordsets/thesaurus_term.h"

#include <gtest/gtest.h>

namespace wordsets {
namespace {

TEST(ThesaurusTermTest, SplitsRelationMarkersFromUsageMarkers) {
  const struct {
    const char* raw;
    // A group is rebuilt from the labels that remain, so "(ugs., Hauptform)" becomes "(ugs.)", and
    // a group without remaining labels disappears.
    const char* text;
    // "Kind(er)" stays whole here because no blank stands before its parenthesis.
    const char* bare;
    Relation relation;
    // Independent of relation: "Währung (Hauptform) (Oberbegriff)" sets this and kBroader from two
    // separate groups.
    bool mainForm;
    // Needs a one-word label that is not an optional word: true for "(ugs.)", false for "(sein)".
    bool usageMarked;
  } cases[] = {
      {"Eigenheim", "Eigenheim", "Eigenheim", Relation::kSynonym, false, false},
      {"Bude (ugs.)", "Bude (ugs.)", "Bude", Relation::kSynonym, false, true},
      {"Geld (Oberbegriff)", "Geld", "Geld", Relation::kBroader, false, false},
      {"Valuta (fachspr.) (Oberbegriff)", "Valuta (fachspr.)", "Valuta", Relation::kBroader, false, true},
      {"Währung (Hauptform) (Oberbegriff)", "Währung", "Währung", Relation::kBroader, true, false},
      {"auf geht's! (ugs., Hauptform)", "auf geht's! (ugs.)", "auf geht's!", Relation::kSynonym, true, true},
      {"digit (generic term)", "digit", "digit", Relation::kBroader, false, false},
      {"rapid (similar term)", "rapid", "rapid", Relation::kSimilar, false, false},
      {"slow (antonym)", "slow", "slow", Relation::kAntonym, false, false},
      // An optional word or an explanation is no usage marker.
      {"rot (sein)", "rot (sein)", "rot", Relation::kSynonym, false, false},
      {"ab (einem bestimmten Zeitpunkt)", "ab (einem bestimmten Zeitpunkt)", "ab", Relation::kSynonym, false, false},
      // A leading optional part loses its parentheses; one written against
      // the word stays as it is.
      {"(sich) freuen", "sich freuen", "sich freuen", Relation::kSynonym, false, false},
      {"Kind(er)", "Kind(er)", "Kind(er)", Relation::kSynonym, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    const ThesaurusTerm term = ParseThesaurusTerm(c.raw);
    EXPECT_EQ(term.text, c.text);
    EXPECT_EQ(term.bare, c.bare);
    EXPECT_EQ(term.relation, c.relation);
    EXPECT_EQ(term.mainForm, c.mainForm);
    EXPECT_EQ(term.usageMarked, c.usageMarked);
  }
}

}  // namespace
}  // namespace wordsets
