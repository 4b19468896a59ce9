#pragma once
// The score of every word of a build, 0 to 100, written beside the word sets
// as `WORD;SCORE` lines (code page 437, CR LF). It weighs how often the word
// is used (a frequency list, rank 1 the most frequent), whether the
// language's spelling list has it as a word, and what kind of entry it is:
// abbreviations and symbols (only ever written in capitals), proper names
// (English: only ever capitalised) and words the thesaurus only gives with
// a technical, regional or dated marker rank lower. Words of the ban list
// score 0. The formula is in data/wordsets/README.md.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/files.h"
#include "tools/wordsets/abbreviations.h"
#include "tools/wordsets/dictionary.h"
#include "tools/wordsets/source_lines.h"
#include "tools/wordsets/word_forms.h"

namespace wordsets {

struct ScoringSources {
  Language language = Language::kGerman;
  std::unordered_map<std::string, std::uint32_t> frequencyRank;  // folded word, best rank
  std::unordered_map<std::string, std::uint8_t> spelling;        // folded word, FormBits
  std::unordered_set<std::string> banned;
};

// Reads "word count" lines, most frequent first (UTF-8).
bool ReadFrequencyList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                       SourceError& error);
// Reads one word a line (UTF-8).
bool ReadSpellingList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                      SourceError& error);
// Reads a ban list (code page 437, one word a line, '#' comments).
bool ReadBanList(platform::FileSystem& fs, const std::string& name, ScoringSources& s,
                 SourceError& error);

inline constexpr int kScoreBands = 10;  // 0-9, 10-19, ... 90-100

struct WordScoring {
  std::vector<std::string> lines;                // WORD;SCORE, without the line end
  std::array<long, kScoreBands> bands{};         // words per band of ten
  long banned = 0;
};

int ScoreWord(const WordClues& word, const ScoringSources& sources);
WordScoring ScoreWords(const std::vector<WordClues>& words, const ScoringSources& sources);

}  // namespace wordsets
