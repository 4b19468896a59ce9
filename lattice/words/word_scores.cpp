/*
 * Reads word scores and banned words from text files and uses them to thin out a word list. One
 * reading loop serves the three file kinds: it skips comments, hands a line to a parser and passes
 * good results to a callback that stores them, while bad lines are counted and reading goes on.
 * Words are upper-cased on the way in, and look-ups compare the text exactly, so they need
 * upper-case words. A failed open or read is told in the `error` of the returned reading, not by
 * an exception of this code.
 */
#include "lattice/words/word_scores.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "lattice/words/word_list.h"

namespace words {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The word upper-cased, or false when it is not in word syntax.
bool TakeWord(std::string_view text, std::string& word) {
  // " haus " gives HAUS. Only A to Z pass, so umlauts are refused. On false, `word` may hold a
  // beginning: "h4us" leaves H.
  text = Trim(text);
  if (text.empty() || text.size() > static_cast<std::size_t>(kMaxWordLength)) return false;
  word.clear();
  for (char c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return false;
    word.push_back(c);
  }
  return true;
}

// Blank lines count as comments too, and blanks may stand before the '#'.
bool IsComment(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.front() == '#';
}

const char* FaultText(ScoreLineFault fault) {
  switch (fault) {
    case ScoreLineFault::kNone: return "";
    case ScoreLineFault::kNoSeparator: return "no ';' between word and score";
    case ScoreLineFault::kNotAWord: return "not a word of letters A-Z";
    case ScoreLineFault::kBadScore: return "the score is no whole number";
    case ScoreLineFault::kOutOfRange: return "the score is not within 0..100";
  }
  return "";
}

// `parse` turns a line into a ScoreLine and `take` stores it; `take` is called only for lines
// without a fault.
template <typename Parse, typename Take>
ScoreFileReading ReadLines(platform::FileSystem& fs, std::string_view name, Parse parse,
                           Take take) {
  ScoreFileReading reading;
  reading.file = std::string(name);
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(name, &reading.error);
  if (!file) return reading;
  auto reader = std::make_unique<platform::LineReader>(*file);
  std::string line;
  long number = 0;
  while (reader->ReadLine(line, 1024)) {
    // Counted before comments are skipped, so the numbers in reports are those of the file.
    ++number;
    if (IsComment(line)) continue;
    ScoreLine parsed = parse(line);
    if (parsed.fault != ScoreLineFault::kNone) {
      // badCount goes on counting after the kept lines have reached their limit, so the total in
      // the report stays right.
      if (++reading.badCount <= static_cast<long>(kMaxBadLinesKept)) {
        reading.bad.push_back({number, line, parsed.fault});
      }
      continue;
    }
    take(parsed);
    ++reading.words;
  }
  // Lines taken before a read error have already been stored and stay so; the caller has to look
  // at `error`.
  if (reader->Failed()) reading.error = platform::doserr::kReadFault;
  file->Close();
  return reading;
}

}  // namespace

ScoreLine ParseScoreLine(std::string_view line) {
  ScoreLine result;
  std::size_t separator = line.find(';');
  if (separator == std::string_view::npos) {
    // The word is filled in even when the ';' is missing; ReadScoredWordList relies on that to
    // accept bare words.
    result.fault = TakeWord(line, result.word) ? ScoreLineFault::kNoSeparator
                                               : ScoreLineFault::kNotAWord;
    return result;
  }
  if (!TakeWord(line.substr(0, separator), result.word)) {
    result.fault = ScoreLineFault::kNotAWord;
    return result;
  }
  std::string_view number = Trim(line.substr(separator + 1));
  long value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The order matters. "7x" stops before the x and is no number. A number too long for `value` is
  // still read to its end, so it passes this test and is reported below as out of range, like 101
  // or -5.
  if (number.empty() || error == std::errc::invalid_argument ||
      end != number.data() + number.size()) {
    result.fault = ScoreLineFault::kBadScore;
  } else if (error == std::errc::result_out_of_range || value < 0 || value > kMaxScore) {
    result.fault = ScoreLineFault::kOutOfRange;
  } else {
    result.score = static_cast<int>(value);
  }
  return result;
}

ScoreLine ParseBanLine(std::string_view line) {
  ScoreLine result;
  // Without a ';' find gives npos and substr takes the whole line. With one the rest is ignored,
  // so "HAUS;70" bans HAUS.
  if (!TakeWord(line.substr(0, line.find(';')), result.word)) {
    result.fault = ScoreLineFault::kNotAWord;
  }
  return result;
}

std::string DescribeBadLine(const ScoreFileReading& reading, const BadScoreLine& bad) {
  return reading.file + ":" + std::to_string(bad.lineNumber) + ": " + FaultText(bad.fault) +
         ": " + bad.line;
}

std::vector<std::string> BadLineReport(const ScoreFileReading& reading) {
  std::vector<std::string> lines;
  if (reading.badCount == 0) return lines;
  for (const BadScoreLine& bad : reading.bad) lines.push_back(DescribeBadLine(reading, bad));
  // The total may be higher than the number of lines listed above it.
  lines.push_back(reading.file + ": " + std::to_string(reading.badCount) +
                  (reading.badCount == 1 ? " bad line" : " bad lines") + " skipped");
  return lines;
}

int WordScores::Score(std::string_view word) const {
  auto it = scores_.find(std::string(word));
  return it == scores_.end() ? unknownScore : it->second;
}

bool WordScores::Known(std::string_view word) const {
  return scores_.count(std::string(word)) != 0;
}

void WordScores::Set(std::string_view word, int score) {
  // Limited before the narrowing to 8 bits: 300 is stored as 100, where the bare cast would make
  // it 44. A second score for a word replaces the first.
  scores_[std::string(word)] = static_cast<std::uint8_t>(std::clamp(score, 0, kMaxScore));
}

ScoreFileReading ReadScoreFile(platform::FileSystem& fs, std::string_view name,
                               WordScores& scores) {
  return ReadLines(fs, name, ParseScoreLine,
                   [&](const ScoreLine& line) { scores.Set(line.word, line.score); });
}

ScoreFileReading ReadBanFile(platform::FileSystem& fs, std::string_view name,
                             WordScores& scores) {
  return ReadLines(fs, name, ParseBanLine,
                   [&](const ScoreLine& line) { scores.Ban(line.word); });
}

std::vector<ScoreFileReading> LoadPathListScores(platform::FileSystem& fs,
                                                 std::string_view pathListBase,
                                                 WordScores& scores) {
  std::vector<ScoreFileReading> readings;
  std::string scoreFile = std::string(pathListBase) + std::string(kScoreExtension);
  std::string banFile = std::string(pathListBase) + std::string(kBanExtension);
  // A file that does not exist leaves no reading, so the result has 0 to 2 entries; one that
  // exists but cannot be opened does leave one, with its error.
  if (fs.Exists(scoreFile)) readings.push_back(ReadScoreFile(fs, scoreFile, scores));
  if (fs.Exists(banFile)) readings.push_back(ReadBanFile(fs, banFile, scores));
  return readings;
}

int DropWordsBelow(WordList& list, const WordScores& scores, int minScore,
                   const config::LetterTable& letters) {
  // Copies of the words, because the list is cleared before they are added again.
  std::vector<std::string> kept;
  int dropped = 0;
  for (const WordEntry* e = list.First(); e != nullptr; e = e->next) {
    if (scores.Passes(e->Word(), minScore)) {
      kept.emplace_back(e->Word());
    } else {
      ++dropped;
    }
  }
  // With nothing to drop the list is left untouched and no edit is opened.
  if (dropped == 0) return 0;
  // Rebuilt in order rather than removed one by one: each removal walks
  // the chain of its letter.
  list.Clear();
  list.BeginEdit();
  // The minimum of 1 keeps this rebuild from refusing short words that the list already held.
  for (const std::string& word : kept) list.AddWord(word, false, 1, kMaxWordLength, letters);
  list.EndEdit(letters);
  return dropped;
}

ScoreFileReading ReadScoredWordList(platform::FileSystem& fs, std::string_view name,
                                    std::vector<std::string>& words, WordScores& scores) {
  // Cannot be mistaken for a score from the file, since ParseScoreLine refuses negative numbers.
  constexpr int kNoScore = -1;
  const auto parse = [](std::string_view line) {
    ScoreLine parsed = ParseScoreLine(line);
    if (parsed.fault == ScoreLineFault::kNoSeparator) {
      parsed.fault = ScoreLineFault::kNone;
      parsed.score = kNoScore;
    }
    return parsed;
  };
  return ReadLines(fs, name, parse, [&](const ScoreLine& line) {
    // Words are appended in file order, repeats included. A word without a score leaves `scores`
    // alone, so one set earlier still holds.
    words.push_back(line.word);
    if (line.score != kNoScore) scores.Set(line.word, line.score);
  });
}

}  // namespace words
