#pragma once
// Builds the word sets of one language from thesauri and word lists: reads
// every source, chooses the clues, lays the entries out over word sets and
// writes all files (letter files, abbreviation files, path list, word list
// files) into the output directory as one batch. Nothing is written when a
// source is faulty, no word is kept or two output files would clash, and a
// failed write leaves the directory as it was; only a rename that fails
// part-way leaves the files named in BuildReport::replaced replaced.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "tools/wordsets/abbreviations.h"
#include "tools/wordsets/dictionary.h"
#include "tools/wordsets/word_list_file.h"
#include "tools/wordsets/word_scoring.h"

namespace wordsets {

struct SourceSpec {
  enum class Kind { kThesaurus, kWordList };
  Kind kind = Kind::kThesaurus;
  std::string name;        // file name as the file system takes it
  std::uint64_t size = 0;  // bytes, for the progress display; 0 unknown
};

struct BuildOptions {
  Language language = Language::kGerman;
  std::vector<SourceSpec> sources;
  std::string outputDirectory;  // empty: the current directory
  std::string baseName;         // 1..6 characters; word set n is baseName + n
  std::string pathList;         // path list file name without ".PTH"; empty: none
  std::string pathPrefix;       // written before each base name in the path list
  // Word sets named in the path list after the generated ones, as given.
  std::vector<std::string> pathListAlso;
  std::vector<WordListSpec> wordLists;
  std::size_t maxEntriesPerFile = 8000;
  std::size_t maxClues = 3;
  std::size_t maxWordListWords = 30000;
  std::size_t maxWordLength = 40;
  // The score file NAME.SCO (empty: none), from a frequency list, a
  // spelling list and a ban list (each optional).
  std::string scoreFile;
  std::string frequencyList;
  std::string spellingList;
  std::string banList;
  bool scoresOnly = false;  // write the score file alone, no word set files
};

// Where a build stands, for a progress display.
struct BuildProgress {
  enum class Stage { kReading, kLayingOut, kWriting };
  Stage stage = Stage::kReading;
  std::string_view file;     // the source read or the file written
  std::uint64_t done = 0;    // bytes read, or files written
  std::uint64_t total = 0;   // the source's size (0 unknown), or files to write
};
// Returns false to stop the build (nothing is left written).
using ProgressCallback = std::function<bool(const BuildProgress&)>;

struct SourceReport {
  std::string name;
  SourceSpec::Kind kind = SourceSpec::Kind::kThesaurus;
  long lines = 0;
  long records = 0;  // headwords or WORD=clue lines
};

struct BuildReport {
  std::vector<SourceReport> sources;
  DictionaryCounts counts;
  long words = 0;                  // words kept, each with at least one clue
  long clues = 0;                  // clues kept
  long forwardEntries = 0;
  long reverseEntries = 0;
  long duplicateEntries = 0;
  std::vector<std::string> wordSets;   // base names in reading order
  std::vector<int> setsPerRank;
  std::string largestFile;             // the letter file with most entries
  std::size_t largestFileEntries = 0;
  std::vector<std::pair<std::string, std::size_t>> wordListFiles;  // name, words
  WordScoring scoring;  // its lines are dropped once written
  std::size_t filesWritten = 0;
  // After kWriteFailed: the files already replaced (none unless a rename
  // failed part-way).
  std::vector<std::string> replaced;
};

enum class BuildStatus { kDone, kBadOptions, kBadInput, kWriteFailed, kStopped };

struct BuildResult {
  BuildStatus status = BuildStatus::kDone;
  std::string error;  // one line, naming the file (and line) concerned
};

BuildResult BuildWordSets(platform::FileSystem& fs, const BuildOptions& options,
                          const ProgressCallback& progress, BuildReport& report);

// The name of a file in a directory given as the user wrote it.
std::string JoinName(std::string_view directory, std::string_view name);

}  // namespace wordsets
