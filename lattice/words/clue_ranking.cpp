#include "lattice/words/clue_ranking.h"

#include <algorithm>
#include <bit>

namespace words {
namespace {

// Weights of the penalty a clue collects; the lowest ranks first.
constexpr int kPerPlace = 10;          // each place after the best clue of the word files
constexpr int kPerLabelStep = 6;       // colloquial once, any other label twice
constexpr int kPerSharingBit = 3;      // each doubling of the words the clue serves
constexpr int kOtherSense = 8;         // a word of its own that does not name the word back
constexpr int kSameSense = -5;         // a word whose own entries name the word
constexpr int kLatinName = 30;         // a genus or family name
constexpr int kAtomicNumber = 40;      // "atomic number 28"
constexpr int kUnfamiliarDivisor = 4;  // points of familiarity missing for one point
constexpr int kPerLengthStep = 8;      // characters for one point

struct Candidate {
  std::string_view raw;  // as the word files hold it
  int place;
  bool own;
  std::string text;  // as printed
  int penalty = 0;
};

std::vector<Candidate> Gather(std::string_view word, const std::vector<WordFileEntry>& entries) {
  std::vector<Candidate> out;
  auto add = [&](std::string_view clue, int place, bool own) {
    if (clue.empty()) return;
    for (Candidate& c : out)
      if (c.raw == clue) {
        c.own = c.own || own;
        return;
      }
    out.push_back({clue, place, own, {}});
  };
  int forward = 0;
  for (const WordFileEntry& e : entries) {
    if (!InWordSyntax(e.key) || e.key != word) continue;
    if (InWordSyntax(e.definition) && e.definition.size() >= word.size()) continue;
    add(e.definition, forward++, e.own);
  }
  for (const WordFileEntry& e : entries)
    if (!InWordSyntax(e.key) && e.definition == word) add(e.key, forward, e.own);
  return out;
}

// The forward entries of a headword.
std::vector<std::string_view> CluesOfHeadword(std::string_view headword,
                                              const std::vector<WordFileEntry>& entries) {
  std::vector<std::string_view> clues;
  for (const WordFileEntry& e : entries)
    if (e.key == headword) clues.push_back(e.definition);
  return clues;
}

// The one word of a clue, when it has only one.
std::string SingleWord(std::string_view clue, const config::LetterTable& letters) {
  const std::vector<std::string> tokens = SpelledWords(clue, letters);
  return tokens.size() == 1 ? tokens.front() : std::string();
}

bool AtomicNumber(std::string_view clue) { return clue.starts_with("atomic number"); }

// A symbol as a clue of its element: one or two letters, a capital first
// ("Ni", "Fe (Symbol)").
bool WrittenAsSymbol(std::string_view clue) {
  const std::size_t group = clue.find(" (");
  const std::string_view bare = clue.substr(0, group);
  return !bare.empty() && bare.size() <= 2 && bare[0] >= 'A' && bare[0] <= 'Z' &&
         (bare.size() == 1 || (bare[1] >= 'a' && bare[1] <= 'z'));
}

// A chemical symbol is named, as a clue, by its element, whose own entries
// give the symbol back: "Fe (Symbol)" under EISEN, or "Ni" under NICKEL
// where the symbol's clues say "atomic number 28". The element's name.
std::string ElementOf(std::string_view word, const std::vector<Candidate>& candidates,
                      const EntriesOf& entriesOf, const config::LetterTable& letters) {
  if (word.size() > 2) return {};
  const bool numbered = std::any_of(candidates.begin(), candidates.end(),
                                    [](const Candidate& c) { return AtomicNumber(c.raw); });
  for (const Candidate& c : candidates) {
    const std::string headword = SingleWord(c.raw, letters);
    if (headword.size() <= word.size() || RefusalOf(word, c.raw, letters) != ClueRefusal::kNone)
      continue;
    for (std::string_view back : CluesOfHeadword(headword, entriesOf(headword)))
      if (WrittenAsSymbol(back) && SpelledKey(back, letters) == word &&
          (numbered || back.find("(Symbol)") != std::string_view::npos))
        return PrintedClue(c.raw);
  }
  return {};
}

int Penalty(std::string_view word, const Candidate& c, const EntriesOf& entriesOf,
            const ClueRules& rules, const config::LetterTable& letters) {
  int penalty = kPerPlace * c.place + kPerLabelStep * LabelDistance(c.raw) +
                static_cast<int>(c.text.size()) / kPerLengthStep;
  const std::vector<std::string> tokens = SpelledWords(c.raw, letters);
  if (AtomicNumber(c.raw)) penalty += kAtomicNumber;
  if (c.raw.starts_with("genus ")) penalty += kLatinName;
  if (tokens.size() == 1) {
    const std::vector<WordFileEntry> entries = entriesOf(tokens.front());
    const std::size_t serves = static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [&](const WordFileEntry& e) { return e.key == c.raw; }));
    penalty += kPerSharingBit * static_cast<int>(std::bit_width(serves));
    const std::vector<std::string_view> own = CluesOfHeadword(tokens.front(), entries);
    if (!own.empty()) {
      const bool namesBack = std::any_of(own.begin(), own.end(), [&](std::string_view back) {
        return SpelledKey(back, letters) == word;
      });
      penalty += namesBack ? kSameSense : kOtherSense;
      if (std::any_of(own.begin(), own.end(), [](std::string_view back) {
            return back.ends_with(" genus") || back.ends_with(" family");
          }))
        penalty += kLatinName;
    }
  }
  if (rules.familiarity) {
    int least = 100;
    for (const std::string& t : tokens)
      if (t.size() >= 3) least = std::min(least, rules.familiarity(t));
    penalty += (100 - least) / kUnfamiliarDivisor;
  }
  return penalty;
}

}  // namespace

std::vector<std::string> RankClues(std::string_view word, const EntriesOf& entriesOf,
                                   const ClueRules& rules, const config::LetterTable& letters) {
  std::vector<Candidate> candidates = Gather(word, entriesOf(word));
  // An abbreviation when its main sense spells it out (TEE is tea first).
  const auto main = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) {
    return !c.own && RefusalOf(word, c.raw, letters) == ClueRefusal::kNone;
  });
  const bool abbreviation = word.size() <= 6 && main != candidates.end() &&
                            SpellsOutAbbreviation(word, main->raw, letters);
  const std::string element = ElementOf(word, candidates, entriesOf, letters);
  std::vector<Candidate> passing;
  if (std::string symbol = SymbolClue(element, rules.language);
      !element.empty() && ClueFits(symbol, rules.cell))
    passing.push_back({{}, -1, false, std::move(symbol)});
  for (Candidate& c : candidates) {
    if (RefusalOf(word, c.raw, letters) != ClueRefusal::kNone) continue;
    if (c.own) {
      c.text = std::string(c.raw);
    } else if (abbreviation) {
      // Any other clue of an abbreviation comes from a group of its sense.
      if (!SpellsOutAbbreviation(word, c.raw, letters)) continue;
      c.text = AbbreviationClue(PrintedClue(c.raw), rules.language);
    } else {
      if (!element.empty() && AtomicNumber(c.raw)) continue;
      c.text = PrintedClue(c.raw);
    }
    if (ClueFits(c.text, rules.cell)) passing.push_back(std::move(c));
  }
  const bool native = std::any_of(passing.begin(), passing.end(),
                                  [](const Candidate& c) { return !MarkedForeign(c.raw); });
  if (native)
    std::erase_if(passing, [](const Candidate& c) { return MarkedForeign(c.raw); });
  for (Candidate& c : passing)
    c.penalty = c.own ? -1000 : c.raw.empty() ? -100 : Penalty(word, c, entriesOf, rules, letters);
  std::stable_sort(passing.begin(), passing.end(),
                   [](const Candidate& a, const Candidate& b) { return a.penalty < b.penalty; });
  std::vector<std::string> out;
  for (Candidate& c : passing)
    if (std::find(out.begin(), out.end(), c.text) == out.end()) out.push_back(std::move(c.text));
  return out;
}

std::string ChooseClue(std::string_view word, std::span<const WordFileEntry> entries,
                       const ClueRules& rules, const config::LetterTable& letters) {
  const EntriesOf entriesOf = [&](std::string_view w) {
    std::vector<WordFileEntry> of;
    for (const WordFileEntry& e : entries)
      if (e.key == w || e.definition == w || (!InWordSyntax(e.key) && SpelledKey(e.key, letters) == w))
        of.push_back(e);
    return of;
  };
  const std::vector<std::string> ranked = RankClues(word, entriesOf, rules, letters);
  return ranked.empty() ? std::string() : ranked.front();
}

ClueLanguage LanguageOf(const config::LetterTable& letters) {
  return letters.ToAllowed("\x84", true) == "AE" ? ClueLanguage::kGerman : ClueLanguage::kEnglish;
}

}  // namespace words
