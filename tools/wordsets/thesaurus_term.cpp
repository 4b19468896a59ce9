#include "tools/wordsets/thesaurus_term.h"

#include <optional>
#include <vector>

namespace wordsets {

namespace {

struct RelationMarker {
  std::string_view label;
  std::optional<Relation> relation;  // none: the main-form marker
};

// Markers of the German (OpenThesaurus) and English (WordNet) thesauri.
constexpr RelationMarker kRelationMarkers[] = {
    {"Oberbegriff", Relation::kBroader},  {"Unterbegriff", Relation::kNarrower},
    {"Antonym", Relation::kAntonym},      {"Hauptform", std::nullopt},
    {"generic term", Relation::kBroader}, {"similar term", Relation::kSimilar},
    {"related term", Relation::kSimilar}, {"antonym", Relation::kAntonym},
};

// Words that a German thesaurus puts in parentheses because they may be left
// out ("rot (sein)", "(sich) freuen"); in a trailing group they are part of
// the phrase, not a usage marker.
constexpr std::string_view kOptionalWords[] = {
    "aber", "als", "an", "auf", "aus", "bei", "bis", "bleiben", "dass", "dem", "den",
    "der", "des", "die", "das", "durch", "ein", "eine", "einem", "einen", "einer",
    "eines", "einmal", "es", "etwas", "für", "ganz", "gegen", "haben", "in",
    "jemand", "jemandem", "jemanden", "jemandes", "können", "kommen", "lassen",
    "machen", "mehr", "mit", "müssen", "nach", "sehr", "sein", "sich", "so",
    "stehen", "über", "um", "und", "von", "vor", "wegen", "wenn", "werden",
    "wieder", "wollen", "zu", "zwischen",
};

bool IsOptionalWord(std::string_view label) {
  for (std::string_view word : kOptionalWords)
    if (label == word) return true;
  return false;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The start of the group " (...)" that ends `text`, or npos. A group
// written against the word, as in "Kind(er)", is part of the word.
std::size_t TrailingGroupStart(std::string_view text) {
  if (text.empty() || text.back() != ')') return std::string_view::npos;
  int depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0)
      return i > 0 && text[i - 1] == ' ' ? i : std::string_view::npos;
  }
  return std::string_view::npos;
}

// Applies the relation markers among the comma-separated labels of a group;
// returns the labels that remain.
std::vector<std::string_view> TakeRelationMarkers(std::string_view labels, ThesaurusTerm& term) {
  std::vector<std::string_view> kept;
  while (!labels.empty()) {
    const std::size_t comma = labels.find(',');
    const std::string_view label = Trim(labels.substr(0, comma));
    labels = comma == std::string_view::npos ? std::string_view{} : labels.substr(comma + 1);
    bool isRelation = false;
    for (const RelationMarker& marker : kRelationMarkers) {
      if (label != marker.label) continue;
      isRelation = true;
      if (marker.relation) {
        term.relation = *marker.relation;
      } else {
        term.mainForm = true;
      }
    }
    if (!isRelation && !label.empty()) kept.push_back(label);
  }
  return kept;
}

}  // namespace

ThesaurusTerm ParseThesaurusTerm(std::string_view raw) {
  ThesaurusTerm term;
  std::string_view rest = Trim(raw);
  // Trailing groups, last one first.
  std::vector<std::string> groups;
  for (;;) {
    const std::size_t start = TrailingGroupStart(rest);
    if (start == std::string_view::npos) break;
    const std::vector<std::string_view> labels =
        TakeRelationMarkers(rest.substr(start + 1, rest.size() - start - 2), term);
    if (!labels.empty()) {
      std::string group = "(";
      for (std::string_view label : labels) {
        if (group.size() > 1) group += ", ";
        group += label;
        // Usage markers are single words ("ugs.", "regional"); a phrase
        // explains the term instead.
        if (label.find(' ') == std::string_view::npos && !IsOptionalWord(label))
          term.usageMarked = true;
      }
      groups.insert(groups.begin(), group + ")");
    }
    rest = Trim(rest.substr(0, start));
  }
  std::string text(rest);
  if (!text.empty() && text.front() == '(') {
    const std::size_t close = text.find(')');
    if (close != std::string::npos) {
      text.erase(close, 1);
      text.erase(0, 1);
    }
  }
  term.bare = text;
  for (const std::string& group : groups) text += " " + group;
  term.text = std::move(text);
  return term;
}

}  // namespace wordsets
