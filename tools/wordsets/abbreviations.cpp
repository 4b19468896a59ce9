/*
 * Holds the abbreviation tables of three languages and answers which abbreviations a word set's
 * file lists, what that file contains and how a clue reads once the unlisted ones are written out.
 * ForLanguage converts a table to code page 437 and hands it to the constructor, which splits it
 * by first letter into two lists. Knows and FileLines work on the listed part, SpellOut on the
 * other. AbbreviationsIn finds the candidates in a clue and gives SpellOut the positions to
 * replace.
 */
#include "tools/wordsets/abbreviations.h"

#include <algorithm>

#include "common/wordfile/folds.h"
#include "platform/cp437.h"

namespace wordsets {

namespace {

// Views of the UTF-8 literals below, so the tables can be constexpr. Their order does not matter,
// since the constructor sorts what is listed.
struct Utf8Abbreviation {
  std::string_view abbreviation;
  std::string_view expansion;
};

// Usage markers of the German thesaurus and a few abbreviations common in
// its terms. Each expansion begins with the letter of its abbreviation.
constexpr Utf8Abbreviation kGerman[] = {
    {"Adj.", "Adjektiv"},
    {"Adv.", "Adverb"},
    {"alemann.", "alemannisch"},
    {"anat.", "anatomisch"},
    {"bair.", "bairisch"},
    {"berl.", "berlinerisch"},
    {"bibl.", "biblisch"},
    {"bildungssprachl.", "bildungssprachlich"},
    {"bot.", "botanisch"},
    {"chem.", "chemisch"},
    {"Dr.", "Doktor"},
    {"engl.", "englisch"},
    {"etc.", "et cetera"},
    {"fachspr.", "fachsprachlich"},
    {"fig.", "figürlich"},
    {"fränk.", "fränkisch"},
    {"franz.", "französisch"},
    {"geh.", "gehoben"},
    {"griech.", "griechisch"},
    {"hess.", "hessisch"},
    {"histor.", "historisch"},
    {"humor.", "humoristisch"},
    {"iron.", "ironisch"},
    {"ital.", "italienisch"},
    {"journal.", "journalistisch"},
    {"jugendsprachl.", "jugendsprachlich"},
    {"jur.", "juristisch"},
    {"kaufm.", "kaufmännisch"},
    {"lat.", "lateinisch"},
    {"ling.", "linguistisch"},
    {"lit.", "literarisch"},
    {"männl.", "männlich"},
    {"med.", "medizinisch"},
    {"mil.", "militärisch"},
    {"niederdt.", "niederdeutsch"},
    {"niederl.", "niederländisch"},
    {"norddt.", "norddeutsch"},
    {"österr.", "österreichisch"},
    {"Plur.", "Plural"},
    {"polit.", "politisch"},
    {"psych.", "psychologisch"},
    {"relig.", "religiös"},
    {"rhein.", "rheinisch"},
    {"ruhrdt.", "ruhrdeutsch"},
    {"scherzh.", "scherzhaft"},
    {"schweiz.", "schweizerisch"},
    {"span.", "spanisch"},
    {"St.", "Sankt"},
    {"süddt.", "süddeutsch"},
    {"südtirol.", "südtirolerisch"},
    {"tech.", "technisch"},
    {"teilw.", "teilweise"},
    {"Theat.", "Theater"},
    {"ugs.", "umgangssprachlich"},
    {"usw.", "und so weiter"},
    {"vulg.", "vulgär"},
    {"weibl.", "weiblich"},
    {"wiss.", "wissenschaftlich"},
    {"zool.", "zoologisch"},
};

constexpr Utf8Abbreviation kEnglish[] = {
    {"Dr.", "Doctor"}, {"Ft.", "Fort"},   {"Jr.", "Junior"},
    {"Mt.", "Mount"},  {"St.", "Saint"},
};

constexpr Utf8Abbreviation kFrench[] = {
    {"arg.", "argot"}, {"fam.", "familier"}, {"St.", "Saint"}, {"Ste.", "Sainte"},
};

// Gives each entry its own strings in code page 437, where an umlaut is one byte, as the
// character-by-character code below expects.
template <std::size_t N>
std::vector<Abbreviation> Convert(const Utf8Abbreviation (&table)[N]) {
  std::vector<Abbreviation> entries;
  for (const Utf8Abbreviation& entry : table)
    entries.push_back({platform::Utf8ToCp437(entry.abbreviation),
                       platform::Utf8ToCp437(entry.expansion)});
  return entries;
}

bool IsLetter(char c) {
  // Accented letters lie above 127 in code page 437; without the cast they could reach SortFold as
  // negative values.
  const unsigned char folded = wordfile::SortFold(static_cast<unsigned char>(c));
  return folded >= 'A' && folded <= 'Z';
}

// Sort-folded character by character (ß as one S), as the abbreviation
// file is kept.
std::string FoldedLine(std::string_view line) {
  std::string folded;
  for (char c : line) folded.push_back(static_cast<char>(wordfile::SortFold(static_cast<unsigned char>(c))));
  return folded;
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view code) {
  if (code == "de") return Language::kGerman;
  if (code == "en") return Language::kEnglish;
  if (code == "fr") return Language::kFrench;
  return std::nullopt;
}

AbbreviationList::AbbreviationList(std::vector<Abbreviation> entries) {
  for (Abbreviation& entry : entries) {
    const char first = entry.abbreviation.front();
    // Tests the byte itself, not its sort fold, so that "österr." goes to spelledOut_ although
    // IsLetter takes its first character for a letter. "männl." stays listed, because only the
    // first character counts. The abbreviation must not be empty.
    const bool plainLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    (plainLetter ? entries_ : spelledOut_).push_back(std::move(entry));
  }
  // Knows searches with this same byte order, in which capitals come before small letters; the two
  // must change together.
  std::sort(entries_.begin(), entries_.end(),
            [](const Abbreviation& a, const Abbreviation& b) { return a.abbreviation < b.abbreviation; });
}

std::string AbbreviationList::SpellOut(std::string_view clue) const {
  std::string result(clue);
  if (spelledOut_.empty()) return result;
  // Right to left, so that earlier positions stay valid.
  const std::vector<std::string_view> used = AbbreviationsIn(clue);
  for (auto it = used.rbegin(); it != used.rend(); ++it) {
    for (const Abbreviation& entry : spelledOut_) {
      // Compares whole runs byte for byte: neither a different case nor a longer word that ends in
      // the abbreviation matches.
      if (*it != entry.abbreviation) continue;
      // The views point into clue, not result, so the pointer difference is the offset. In
      // "(österr.)" it is 1, and 7 bytes become the 14 of "österreichisch"; only text to the right
      // moves.
      result.replace(static_cast<std::size_t>(it->data() - clue.data()), it->size(), entry.expansion);
    }
  }
  return result;
}

AbbreviationList AbbreviationList::ForLanguage(Language language) {
  switch (language) {
    case Language::kGerman: return AbbreviationList(Convert(kGerman));
    case Language::kEnglish: return AbbreviationList(Convert(kEnglish));
    case Language::kFrench: return AbbreviationList(Convert(kFrench));
  }
  return AbbreviationList({});
}

bool AbbreviationList::Knows(std::string_view abbreviation) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), abbreviation,
      [](const Abbreviation& entry, std::string_view key) { return entry.abbreviation < key; });
  // lower_bound gives the first entry not below the key, which may be a different one or the end.
  // The key includes its ".".
  return found != entries_.end() && found->abbreviation == abbreviation;
}

std::vector<std::string> AbbreviationList::FileLines() const {
  std::vector<std::string> lines;
  for (const Abbreviation& entry : entries_) {
    const std::string_view stem =
        std::string_view(entry.abbreviation).substr(0, entry.abbreviation.size() - 1);
    // The stem is the abbreviation without its ".". "Adj." with "Adjektiv" gives "Adj.ektiv",
    // while "Dr." with "Doktor" gives "Dr.=Doktor". An expansion equal to the stem also takes the
    // "=" form, as nothing would be left after the ".".
    if (entry.expansion.size() > stem.size() && entry.expansion.starts_with(stem)) {
      lines.push_back(entry.abbreviation + entry.expansion.substr(stem.size()));
    } else {
      lines.push_back(entry.abbreviation + "=" + entry.expansion);
    }
  }
  // The byte order of entries_ is not the order the file needs, so the finished lines are sorted
  // again by their folds; lines with equal folds keep their byte order.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return FoldedLine(a) < FoldedLine(b);
  });
  return lines;
}

// The results are views into clue, from left to right and without overlap, and are valid only as
// long as its text. In "(ugs.)" the "." is at 4 and the run starts at 1, giving "ugs."; a "." with
// no letter before it gives nothing.
std::vector<std::string_view> AbbreviationsIn(std::string_view clue) {
  std::vector<std::string_view> found;
  for (std::size_t dot = clue.find('.'); dot != std::string_view::npos;
       dot = clue.find('.', dot + 1)) {
    std::size_t start = dot;
    while (start > 0 && IsLetter(clue[start - 1])) --start;
    if (start < dot) found.push_back(clue.substr(start, dot - start + 1));
  }
  return found;
}

}  // namespace wordsets
