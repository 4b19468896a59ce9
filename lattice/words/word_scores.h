#pragma once
// Word scores: how good a word is as a fill entry, 0 to 100, read from
// `WORD;SCORE` files (one line a word, CR LF or LF) and ban lists (one word
// a line). A score of 0 marks a banned word: it is never filled, whatever
// the minimum. A word no file names takes `unknownScore`, high by default,
// so that the user's own words (and word sets without a score file) pass
// the magazine bar. Later files override earlier ones, which is how a user
// rescores a word. Lines that are empty or start with '#' are comments.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lattice/config/letter_table.h"
#include "platform/files.h"

namespace words {

inline constexpr int kMaxScore = 100;
inline constexpr int kBannedScore = 0;
// A word of no score file: the user added it to use it.
inline constexpr int kUnknownWordScore = 80;
// The bar of a printable fill: familiar words and well-known names pass,
// rare forms, bare abbreviations and symbols do not.
inline constexpr int kMagazineMinScore = 50;

inline constexpr std::string_view kScoreExtension = ".SCO";
inline constexpr std::string_view kBanExtension = ".BAN";

enum class ScoreLineFault {
  kNone,
  kNoSeparator,  // no ';' after the word
  kNotAWord,     // the word is empty, too long or holds a character other than A-Z
  kBadScore,     // the score is no whole number
  kOutOfRange,   // the score is not within 0..100
};

struct ScoreLine {
  std::string word;  // upper-cased
  int score = 0;
  ScoreLineFault fault = ScoreLineFault::kNone;
};

// One line of a score file; a lower-case word is upper-cased. Spaces around
// the word and the score are ignored.
ScoreLine ParseScoreLine(std::string_view line);
// One line of a ban list: the word alone (a `;SCORE` after it is ignored).
ScoreLine ParseBanLine(std::string_view line);

struct BadScoreLine {
  long lineNumber = 0;  // from 1
  std::string line;
  ScoreLineFault fault = ScoreLineFault::kNone;
};

// What reading a score file or ban list did.
struct ScoreFileReading {
  std::string file;
  int error = 0;  // DOS error of opening or reading; 0 when read to the end
  long words = 0;  // lines taken
  long badCount = 0;
  std::vector<BadScoreLine> bad;  // the first kMaxBadLinesKept of them
};
inline constexpr std::size_t kMaxBadLinesKept = 20;

// "FILE:LINE: what is wrong: the line", for the bad-line report.
std::string DescribeBadLine(const ScoreFileReading& reading, const BadScoreLine& bad);
// The lines a command-line tool prints for a reading: each bad line kept,
// then "FILE: N bad lines skipped"; none when every line was good.
std::vector<std::string> BadLineReport(const ScoreFileReading& reading);

class WordScores {
 public:
  // The score of a word in word syntax (upper case); unknownScore when no
  // file names it.
  int Score(std::string_view word) const;
  bool Banned(std::string_view word) const { return Score(word) == kBannedScore; }
  bool Known(std::string_view word) const;
  // Whether a fill may take the word with this minimum: never a banned
  // word, even at minimum 0.
  bool Passes(std::string_view word, int minScore) const {
    int score = Score(word);
    return score != kBannedScore && score >= minScore;
  }

  // Sets (or replaces) the score of a word; clamped to 0..100.
  void Set(std::string_view word, int score);
  void Ban(std::string_view word) { Set(word, kBannedScore); }
  std::size_t Size() const { return scores_.size(); }
  bool Empty() const { return scores_.empty(); }

  int unknownScore = kUnknownWordScore;

 private:
  std::unordered_map<std::string, std::uint8_t> scores_;
};

// Reads `WORD;SCORE` lines into scores; bad lines are counted and skipped.
ScoreFileReading ReadScoreFile(platform::FileSystem& fs, std::string_view name,
                               WordScores& scores);
// Reads a ban list into scores: every word named is banned.
ScoreFileReading ReadBanFile(platform::FileSystem& fs, std::string_view name,
                             WordScores& scores);

// The score files of a path list: NAME.SCO and NAME.BAN beside NAME.PTH,
// read in that order when they exist. Readings of the files found.
std::vector<ScoreFileReading> LoadPathListScores(platform::FileSystem& fs,
                                                 std::string_view pathListBase,
                                                 WordScores& scores);

class WordList;

// Keeps in the list only the words a fill may take with this minimum; the
// number of words dropped.
int DropWordsBelow(WordList& list, const WordScores& scores, int minScore,
                   const config::LetterTable& letters);

// Reads a list of words from elsewhere: `WORD;SCORE` lines or plain `WORD`
// lines, mixed as they come. The words go to `words` in file order, their
// scores (where given) into `scores`; bad lines are counted and skipped.
ScoreFileReading ReadScoredWordList(platform::FileSystem& fs, std::string_view name,
                                    std::vector<std::string>& words, WordScores& scores);

}  // namespace words
