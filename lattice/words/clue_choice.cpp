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

// The clue repeats the word or a form of it: one of its words, spelled as
// the word files spell words, is the word, holds it, or (from four letters
// on) is part of it.
bool GivesWordAway(std::string_view clue, std::string_view word,
                   const config::LetterTable& letters) {
  const std::string text = WithoutGroups(clue);
  std::string token;
  auto givesAway = [&] {
    if (token.empty()) return false;
    return token == word || (word.size() >= 4 && token.find(word) != std::string::npos) ||
           (token.size() >= 4 && word.find(token) != std::string_view::npos);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string spelled = SpelledWord(std::string_view(text).substr(i, 1), letters);
    if (!spelled.empty()) {
      token += spelled;
      continue;
    }
    if (givesAway()) return true;
    token.clear();
  }
  return givesAway();
}

int PrintedWidth(std::string_view clue) {
  return static_cast<int>(clue.size() - static_cast<std::size_t>(std::count(clue.begin(), clue.end(), '|')));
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

std::string SpelledWord(std::string_view text, const config::LetterTable& letters) {
  std::string spelled = letters.ToAllowed(text, true);
  std::erase_if(spelled, [&](char ch) { return !letters.IsLetter(static_cast<unsigned char>(ch)); });
  return spelled;
}

std::string SpelledKey(std::string_view key, const config::LetterTable& letters) {
  return SpelledWord(WithoutGroups(key), letters);
}

std::string ChooseClue(std::string_view word, std::span<const WordFileEntry> entries,
                       const ClueCell& cell, const config::LetterTable& letters) {
  std::string_view best;
  for (const WordFileEntry& e : entries) {
    std::string_view clue;
    if (InWordSyntax(e.key)) {
      if (e.key != word) continue;
      clue = e.definition;
      if (InWordSyntax(clue) && clue.size() >= word.size()) continue;
    } else {
      if (e.definition != word) continue;
      clue = e.key;
    }
    if (clue.empty() || PrintedWidth(clue) <= PrintedWidth(best)) continue;
    if (MarkedOffensive(clue) || GivesWordAway(clue, word, letters) || !ClueFits(clue, cell))
      continue;
    best = clue;
  }
  return std::string(best);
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
