#pragma once
// One term of a thesaurus meaning line, with the markers in parentheses that
// say how it relates to the headword: "Geld (Oberbegriff)" is a broader term,
// "digit (generic term)" too, "Haus (Hauptform)" the main form of its group,
// "(antonym)" an opposite. These relation markers are taken out of the text;
// usage markers such as "(ugs.)" or "(fachspr.)" stay in it.
#include <string>
#include <string_view>

namespace wordsets {

enum class Relation {
  kSynonym,
  kSimilar,   // similar or related term
  kBroader,   // broader (generic) term
  kNarrower,  // narrower term
  kAntonym,
};

struct ThesaurusTerm {
  std::string text;          // UTF-8, relation markers removed
  std::string bare;          // text without the groups in parentheses at its end
  Relation relation = Relation::kSynonym;
  bool mainForm = false;     // marked as the main form of its group
  bool usageMarked = false;  // ends in a usage marker: a one-word label
                             // such as "(ugs.)", not an explanation such
                             // as "(einem bestimmten Zeitpunkt)" nor an
                             // optional word such as "(sein)"
};

// Splits the trailing groups "(a, b)" of a term into relation markers and
// the rest. A leading optional part "(sich) freuen" loses its parentheses,
// so that the clue starts with a letter: "sich freuen".
ThesaurusTerm ParseThesaurusTerm(std::string_view term);

}  // namespace wordsets
