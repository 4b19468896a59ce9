#include "lattice/words/clue_choice.h"

#include <algorithm>
#include <vector>

#include "lattice/puzzle/split_lines.h"

namespace words {
namespace {

// Word beginnings of usage markers, in lower case and code page 437
// (0x84 a-umlaut, 0x94 o-umlaut), German and English.
constexpr std::string_view kOffensiveMarkers[] = {
    "derb",      "vulg",       "abwert",     "beleidig",   "schimpf",     "rassist",
    "ver\x84" "chtl", "obsz\x94n", "offensive", "obscene", "derogatory", "disparaging",
    "pejorative", "slur",      "insult",
};

unsigned char AsciiLower(unsigned char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

bool WordBoundary(unsigned char ch) {
  return ch == '(' || ch == ' ' || ch == ',' || ch == '-' || ch == ';' || ch == '/';
}

// The marker groups of a text: every "(...)".
template <typename Visit>
void ForEachGroup(std::string_view text, Visit visit) {
  for (std::size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    visit(text.substr(open, close == std::string_view::npos ? text.npos : close - open + 1));
    if (close == std::string_view::npos) return;
  }
}

// The text without its marker groups, blanks at both ends trimmed.
std::string WithoutGroups(std::string_view text) {
  std::string out;
  int depth = 0;
  for (char ch : text) {
    if (ch == '(') ++depth;
    if (depth == 0) out.push_back(ch);
    if (ch == ')' && depth > 0) --depth;
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The longest beginning of `text` of four letters or more that is at most
// two letters short of it: the stem an ending ("BETEN", "GEBETE") hides.
std::string_view StemOf(std::string_view text) {
  if (text.size() < 4) return text;
  return text.substr(0, std::max<std::size_t>(4, text.size() - 2));
}

// The clue repeats the word or a form of it: one of its words is the word,
// holds it or its stem, or (from four letters on) is part of the word with
// or without its ending.
bool GivesWordAway(std::string_view word, const std::vector<std::string>& tokens) {
  const std::string_view stem = StemOf(word);
  return std::any_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
    if (token == word) return true;
    if (word.size() >= 4 && token.find(stem) != std::string::npos) return true;
    return token.size() >= 4 && word.find(StemOf(token)) != std::string_view::npos;
  });
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// A one-word clue with the word's first letter, one letter apart from the
// word once both are folded, or two when the word has five letters or the
// two differ in length (KAR "Kaar", ERLE "Eller"; not KAHN "Kanu").
bool SpellingVariant(std::string_view word, const std::vector<std::string>& tokens) {
  if (tokens.size() != 1 || word.size() < 2) return false;
  const std::string& token = tokens.front();
  if (token.empty() || token.front() != word.front()) return false;
  return EditDistance(word, token) <= (word.size() >= 5 || token.size() != word.size() ? 2u : 1u);
}

// `shortForm` holds letters of `word` in order, from its first on.
bool LettersInOrder(std::string_view shortForm, std::string_view word) {
  if (shortForm.empty() || word.empty() || shortForm.front() != word.front()) return false;
  std::size_t at = 1;
  for (std::size_t i = 1; i < shortForm.size(); ++i) {
    const std::size_t found = word.find(shortForm[i], at);
    if (found == std::string_view::npos) return false;
    at = found + 1;
  }
  return true;
}

bool Garbled(std::string_view word, std::string_view clue, const config::LetterTable& letters) {
  int depth = 0;
  for (char ch : clue) {
    if (ch == '(') ++depth;
    if (ch == ')' && --depth < 0) return true;
    if (ch == '/' && depth > 0) return true;
    if (depth > 1) return true;
  }
  if (depth != 0) return true;
  const std::string bare = WithoutGroups(clue);
  const bool allCapitals =
      std::count_if(bare.begin(), bare.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }) >= 2 &&
      std::none_of(bare.begin(), bare.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
  if (!allCapitals) return false;
  const std::string spelled = SpelledWord(bare, letters);
  return spelled.size() >= word.size() || !LettersInOrder(spelled, word);
}

}  // namespace

bool InWordSyntax(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

bool MarkedOffensive(std::string_view text) {
  bool marked = false;
  ForEachGroup(text, [&](std::string_view group) {
    std::string lower(group.size(), ' ');
    std::transform(group.begin(), group.end(), lower.begin(), [](char ch) {
      return static_cast<char>(AsciiLower(static_cast<unsigned char>(ch)));
    });
    for (std::string_view marker : kOffensiveMarkers)
      for (std::size_t at = lower.find(marker); at != std::string::npos;
           at = lower.find(marker, at + 1))
        if (at == 0 || WordBoundary(static_cast<unsigned char>(lower[at - 1]))) marked = true;
  });
  return marked;
}

bool ClueFits(std::string_view clue, const ClueCell& cell) {
  if (clue.empty() || cell.width < 1 || cell.lines < 1) return false;
  const auto width = static_cast<std::size_t>(cell.width);
  for (std::string line : puzzle::SplitLines(clue, cell.width, std::min(cell.lines, 4), true)) {
    // As printed: a soft hyphen ending the line shows as '-', others vanish.
    if (!line.empty() && line.back() == '|') line.back() = '-';
    std::erase(line, '|');
    if (line.size() > width) return false;
  }
  return true;
}

ClueRefusal RefusalOf(std::string_view word, std::string_view clue,
                      const config::LetterTable& letters) {
  if (MarkedOffensive(clue)) return ClueRefusal::kOffensive;
  if (Garbled(word, clue, letters)) return ClueRefusal::kGarbled;
  const std::vector<std::string> tokens = SpelledWords(clue, letters);
  if (GivesWordAway(word, tokens)) return ClueRefusal::kGivesWordAway;
  if (SpellingVariant(word, tokens)) return ClueRefusal::kSpellingVariant;
  return ClueRefusal::kNone;
}

bool SpellsOutAbbreviation(std::string_view word, std::string_view clue,
                           const config::LetterTable& letters) {
  const std::vector<std::string> tokens = SpelledWords(clue, letters);
  std::string spelled;
  for (const std::string& t : tokens) spelled += t;
  const bool longEnough = tokens.size() >= 2 ? spelled.size() >= 2 * word.size() + 2
                                             : spelled.size() >= 4 * word.size();
  return word.size() >= 2 && longEnough && LettersInOrder(word, spelled);
}

std::vector<std::string> SpelledWords(std::string_view clue, const config::LetterTable& letters) {
  std::vector<std::string> tokens(1);
  for (char ch : WithoutGroups(clue)) {
    const std::string spelled = SpelledWord(std::string_view(&ch, 1), letters);
    if (!spelled.empty()) {
      tokens.back() += spelled;
    } else if (!tokens.back().empty()) {
      tokens.emplace_back();
    }
  }
  if (tokens.back().empty()) tokens.pop_back();
  return tokens;
}

std::string SpelledWord(std::string_view text, const config::LetterTable& letters) {
  std::string spelled = letters.ToAllowed(text, true);
  std::erase_if(spelled, [&](char ch) { return !letters.IsLetter(static_cast<unsigned char>(ch)); });
  return spelled;
}

std::string SpelledKey(std::string_view key, const config::LetterTable& letters) {
  return SpelledWord(WithoutGroups(key), letters);
}

bool IsVulgar(std::string_view word, std::span<const WordFileEntry> entries,
              const config::LetterTable& letters) {
  bool spelled = false;
  for (const WordFileEntry& e : entries) {
    if (InWordSyntax(e.key) || SpelledKey(e.key, letters) != word) continue;
    if (!MarkedOffensive(e.key)) return false;
    spelled = true;
  }
  return spelled;
}

}  // namespace words
