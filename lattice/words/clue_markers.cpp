/*
 * Interprets the parenthesised groups in thesaurus clues, both to build the text to print and to
 * judge a clue by its labels. GroupsOf finds the groups and KindOf classifies each by its position
 * and words; PrintedClue and LabelDistance act on that kind, while MarkedForeign looks at the
 * words alone. All three stop at a parenthesis left open. The remaining functions wrap an
 * expansion or element name in a fixed phrase for the clue language.
 */
#include "lattice/words/clue_markers.h"

#include <algorithm>
#include <span>
#include <vector>

namespace words {
namespace {

// Prepositions, pronouns and verbs that the thesaurus sets in parentheses
// as the complement a word takes: they read as part of the clue.
constexpr std::string_view kFunctionWords[] = {
    "von", "zu", "mit", "auf", "an", "in", "f\x81r", "nach", "um", "es", "sein", "sich",
    "etwas", "jemand", "jemandem", "jemanden", "jemandes", "jmd.", "jmdm.", "jmdn.", "etw.",
    "\x81" "ber", "aus", "bei", "gegen", "vor", "unter", "als", "den", "der", "die", "das",
    "dem", "ein", "eine", "einen", "einem", "einer", "haben", "werden", "lassen", "machen",
    "to", "of", "for", "with", "on", "at", "by", "from", "into", "up", "out", "off", "the",
    "a", "an", "be", "something", "someone", "somebody", "oneself",
};

// Label beginnings naming another language (German labels; the English
// word sets carry none).
constexpr std::string_view kForeignLabels[] = {
    "engl", "franz", "lat", "ital", "span", "griech", "russ", "jap", "portug", "niederl",
    "schwed", "t\x81rk", "arab", "hebr", "jidd", "poln",
};

struct Group {
  std::size_t open, close;  // the parentheses; close is npos when unbalanced
};

// A group runs to the first ")", so nesting is not followed: "(a (b) c)" yields the one group "(a
// (b)". An unclosed "(" is reported last, with close as npos, and callers must test for that
// before using the group.
std::vector<Group> GroupsOf(std::string_view text) {
  std::vector<Group> groups;
  for (std::size_t open = text.find('('); open != std::string_view::npos;) {
    const std::size_t close = text.find(')', open);
    groups.push_back({open, close});
    if (close == std::string_view::npos) break;
    open = text.find('(', close);
  }
  return groups;
}

// Runs of separators yield no empty words. Full stops stay, so that "ugs." and "jmd." can be
// compared whole.
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" ,;/", at);
    const std::string_view word = text.substr(at, end == text.npos ? text.npos : end - at);
    if (!word.empty()) out.push_back(word);
    if (end == text.npos) break;
    at = end + 1;
  }
  return out;
}

// Case counts: "(von)" is a complement, "(Von)" a label.
bool FunctionWord(std::string_view word) {
  return std::find(std::begin(kFunctionWords), std::end(kFunctionWords), word) !=
         std::end(kFunctionWords);
}

bool StartsWithAny(std::string_view word, std::span<const std::string_view> beginnings) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
  return std::any_of(beginnings.begin(), beginnings.end(),
                     [&](std::string_view b) { return lower.starts_with(b); });
}

enum class GroupKind { kComplement, kColloquial, kLabel, kEnding };

// Expects a closed group. The test for a preceding character comes first, since an attached ending
// can look like a preposition: in "Lehrer(in)" the "in" is an ending, in "wohnen (in)" a
// complement. Empty parentheses need the check on `words`, as all_of holds for an empty list; they
// count as a label. "(ugs., abwertend)" has a second word and so is a label, not merely
// colloquial.
GroupKind KindOf(std::string_view text, const Group& g) {
  const std::string_view inside = text.substr(g.open + 1, g.close - g.open - 1);
  if (g.open > 0 && text[g.open - 1] != ' ') return GroupKind::kEnding;
  const std::vector<std::string_view> words = WordsOf(inside);
  if (!words.empty() && std::all_of(words.begin(), words.end(), FunctionWord))
    return GroupKind::kComplement;
  const bool colloquial = std::any_of(words.begin(), words.end(), [](std::string_view w) {
    return w == "ugs." || w == "colloquial" || w == "informal";
  });
  return colloquial && words.size() == 1 ? GroupKind::kColloquial : GroupKind::kLabel;
}

// Cutting a group out of the middle of a clue leaves the blanks of both its sides, which become
// one here.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(ch);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

// Complements lose their parentheses, other groups are dropped, and a colloquial mark moves to the
// end: "warten (auf)" becomes "warten auf", and "Flosse (ugs., abwertend)" becomes "Flosse
// (ugs.)".
std::string PrintedClue(std::string_view clue) {
  std::string out;
  bool colloquial = false;
  std::size_t at = 0;
  for (const Group& g : GroupsOf(clue)) {
    // `at` stays before the unclosed group, so the final append copies it unchanged.
    if (g.close == std::string_view::npos) break;
    out.append(clue.substr(at, g.open - at));
    const std::string_view inside = clue.substr(g.open + 1, g.close - g.open - 1);
    const GroupKind kind = KindOf(clue, g);
    if (kind == GroupKind::kComplement) out.append(inside);
    if (inside.find("ugs.") != std::string_view::npos) colloquial = true;
    at = g.close + 1;
  }
  out.append(clue.substr(at));
  out = Collapsed(out);
  // A clue made up of markers alone stays empty, so callers do not get a bare "(ugs.)".
  if (colloquial && !out.empty()) out += " (ugs.)";
  return out;
}

std::string AbbreviationClue(std::string_view expansion, ClueLanguage language) {
  return language == ClueLanguage::kGerman ? "Abk.: " + std::string(expansion)
                                           : std::string(expansion) + " (abbr.)";
}

std::string SymbolClue(std::string_view element, ClueLanguage language) {
  // The escape ends at "r", which is no hex digit; before a letter from a to f the literal has to
  // be split, as in the word list above.
  return (language == ClueLanguage::kGerman ? "Zeichen f\x81r " : "symbol for ") +
         std::string(element);
}

// One matching word in a closed group is enough, and beginnings match whole words too: "(lat.)"
// and "(veraltet, lateinisch)" both count.
bool MarkedForeign(std::string_view clue) {
  for (const Group& g : GroupsOf(clue)) {
    if (g.close == std::string_view::npos) break;
    for (std::string_view w : WordsOf(clue.substr(g.open + 1, g.close - g.open - 1)))
      if (StartsWithAny(w, kForeignLabels)) return true;
  }
  return false;
}

// Gives 0 without labels, 1 for a plain colloquial mark and 2 for any other label; complements and
// endings add nothing. The max keeps a later "(ugs.)" from lowering a 2.
int LabelDistance(std::string_view clue) {
  int distance = 0;
  for (const Group& g : GroupsOf(clue)) {
    if (g.close == std::string_view::npos) break;
    const GroupKind kind = KindOf(clue, g);
    if (kind == GroupKind::kColloquial) distance = std::max(distance, 1);
    if (kind == GroupKind::kLabel) distance = 2;
  }
  return distance;
}

}  // namespace words
