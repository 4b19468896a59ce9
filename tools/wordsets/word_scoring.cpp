/*
 * Loads the frequency, spelling and ban lists into ScoringSources and rates words against them.
 * All three lists are keyed by the result of FoldWord, which is what lets ScoreWord look up a word
 * of the build directly. The lists must be loaded before scoring, since a word missing from them
 * simply counts as not frequent, not spelled or not banned. ScoreWords then turns the scores into
 * output lines and band counts.
 */
#include "tools/wordsets/word_scoring.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/wordsets/source_text.h"

namespace wordsets {
namespace {

// Ranks up to this one count as familiar: they score 50 and more.
constexpr double kFamiliarRank = 30000;
// Points per tenfold rank.
constexpr double kPointsPerDecade = 12;
constexpr int kSpelledScore = 50;     // in the spelling list as a word
constexpr int kBothBonus = 5;         // frequent and spelled
constexpr int kThesaurusOnly = 30;    // neither frequent nor spelled
constexpr int kAbbreviationPenalty = 20;
constexpr int kProperNamePenalty = 10;
constexpr int kMarkedPenalty = 15;

// Hands each line to take as it is read, so the lines before a fault have already been taken when
// this returns false, and the sources may be partly filled.
template <typename Take>
bool ReadLines(platform::FileSystem& fs, const std::string& name, SourceError& error, Take take) {
  int openError = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &openError);
  if (!file) {
    error = {name, 0, "cannot be opened"};
    return false;
  }
  SourceLines lines(*file, name);
  std::string line;
  while (lines.Next(line)) take(line);
  file->Close();
  if (lines.Error()) {
    error = *lines.Error();
    return false;
  }
  return true;
}

}  // namespace

bool ReadFrequencyList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                       SourceError& error) {
  std::uint32_t rank = 0;
  return ReadLines(fs, name, error, [&](const std::string& line) {
    // Counted before the word is folded, so a line that is no word still uses up its rank. Ranks
    // start at 1, which keeps the division in ScoreWord away from zero.
    ++rank;
    // Without a blank, find returns npos and the whole line is taken as the word.
    const std::optional<std::string> word = FoldWord(line.substr(0, line.find(' ')));
    if (word) s.frequencyRank.emplace(*word, rank);  // the first (best) rank stays
  });
}

bool ReadSpellingList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                      SourceError& error) {
  return ReadLines(fs, name, error, [&](const std::string& line) {
    const std::optional<std::string> word = FoldWord(line);
    // Spellings that fold to the same key share one entry: "Essen" and "essen" together give
    // kCapitalForm and kLowerForm. A new key starts at 0.
    if (word) s.spelling[*word] |= FormShape(line);
  });
}

bool ReadBanList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                 SourceError& error) {
  int openError = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &openError);
  if (!file) {
    error = {name, 0, "cannot be opened"};
    return false;
  }
  platform::LineReader reader(*file);
  std::string line;
  long number = 0;
  while (reader.ReadLine(line)) {
    ++number;
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::size_t end = line.find_last_not_of(" \t");
    const std::optional<std::string> word = FoldWord(line.substr(start, end + 1 - start));
    // Unlike in the other two lists, a line that does not fold is an error here; skipping it would
    // silently leave a word unbanned.
    if (!word) {
      error = {name, number, "not a word of letters A-Z"};
      file->Close();
      return false;
    }
    s.banned.insert(*word);
  }
  file->Close();
  if (reader.Failed()) {
    error = {name, 0, "read error"};
    return false;
  }
  return true;
}

int ScoreWord(const WordClues& word, const ScoringSources& sources) {
  if (sources.banned.count(word.word)) return 0;
  const bool english = sources.language == Language::kEnglish;
  const auto rank = sources.frequencyRank.find(word.word);
  const auto spelled = sources.spelling.find(word.word);
  const std::uint8_t spellForms = spelled == sources.spelling.end() ? 0 : spelled->second;
  const std::uint8_t forms = static_cast<std::uint8_t>(word.forms | spellForms);
  const bool shortWord = word.word.size() <= 3;

  int frequency = 0;
  // Rank 300 gives 50 + 12 * log10(100) = 74. Far ranks would fall below zero, so 1 is the least;
  // 0 is left to mean that the word is not in the list.
  if (rank != sources.frequencyRank.end())
    frequency = std::max(1, static_cast<int>(std::floor(
                                50 + kPointsPerDecade * std::log10(kFamiliarRank / rank->second))));
  // English lists proper names and symbols capitalised ("Paris", "Tm");
  // a short one is a symbol, not a word.
  const bool asWord = (spellForms & kLowerForm) ||
                      ((spellForms & kCapitalForm) && (!english || !shortWord));
  // A spelled word never drops below 50 for being rare: rank 300000 gives 38, which is raised to
  // 50 and becomes 55 with the bonus.
  int score = frequency > 0 && asWord ? std::max(frequency, kSpelledScore) + kBothBonus
              : frequency > 0         ? frequency
              : asWord                ? kSpelledScore
                                      : kThesaurusOnly;

  // One lower-case or capitalised form, from the thesaurus or the spelling list, is enough to rule
  // this out.
  const bool abbreviation = (forms & kCapsForm) && !(forms & (kLowerForm | kCapitalForm));
  // Two or three letters the spelling list lacks as a word are symbols and
  // abbreviations however often films say them ("cm", "ii", "ta").
  // A word without a vowel is a unit or an abbreviation ("km", "dm", "Nr").
  const bool noVowel = word.word.find_first_of("AEIOUY") == std::string::npos;
  const bool symbol = (shortWord && !asWord) || noVowel;
  // Symbols are excepted so that a short capitalised entry such as "Tm" is not penalised twice.
  const bool properName = english && !symbol && (forms & kCapitalForm) && !(forms & kLowerForm);
  // Looks at word.forms alone, because the spelling list supplies only shape bits. One unmarked
  // use lifts the penalty.
  const bool marked = (word.forms & kMarkedForm) && !(word.forms & kPlainForm);
  // A single deduction even when both hold, as for "USA": 74 - 20 = 54.
  if (abbreviation || symbol) score -= kAbbreviationPenalty;
  if (properName) score -= kProperNamePenalty;
  if (marked) score -= kMarkedPenalty;
  // Rank 1 with the bonus would reach 108, and a marked abbreviation known only to the thesaurus
  // -5. The lower limit of 1 reserves 0 for banned words, which ScoreWords relies on to count
  // them.
  return std::clamp(score, 1, 100);
}

WordScoring ScoreWords(const std::vector<WordClues>& words, const ScoringSources& sources) {
  WordScoring result;
  result.lines.reserve(words.size());
  for (const WordClues& word : words) {
    const int score = ScoreWord(word, sources);
    if (score == 0) ++result.banned;
    // A score of 100 would give index 10, one past the end, so it joins the last band.
    ++result.bands[static_cast<std::size_t>(std::min(score / 10, kScoreBands - 1))];
    result.lines.push_back(word.word + ";" + std::to_string(score));
  }
  return result;
}

}  // namespace wordsets
