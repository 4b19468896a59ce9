/*
 * Builds the files of a word set from thesaurus and word list sources. BuildWordSets checks the
 * options, reads the sources into one dictionary, lays its words out into sets and scores them if
 * asked, then adds the output files to a batch that is committed at the end. Old sets are removed
 * only after that. Each step can end the build with a status and a message, and the progress
 * callback can stop it by returning false. The report is filled along the way, so after a failure
 * it holds what was reached.
 */
#include "tools/wordsets/build.h"

#include <algorithm>
#include <memory>

#include "tools/wordsets/layout.h"
#include "tools/wordsets/mythes_reader.h"
#include "tools/wordsets/output_batch.h"
#include "tools/wordsets/source_lines.h"
#include "tools/wordsets/word_list_reader.h"

namespace wordsets {

namespace {

// One digit numbers the sets, so a file name is a base name of up to 6 characters, the digit and a
// letter or "_": 8 in all.
constexpr std::size_t kMaxWordSets = 9;
constexpr long kProgressEvery = 2000;  // records between progress reports

bool IsDosName(std::string_view name, std::size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Returns the first problem found, or an empty string when the options can be used.
std::string CheckOptions(const BuildOptions& options) {
  if (options.sources.empty()) return "no source given";
  if (!IsDosName(options.baseName, 6))
    return "base name \"" + options.baseName + "\" must be 1 to 6 characters A-Z, 0-9 or _";
  if (!options.pathList.empty() && !IsDosName(options.pathList, 8))
    return "path list name \"" + options.pathList + "\" must be 1 to 8 characters A-Z, 0-9 or _";
  for (std::size_t i = 0; i < options.wordLists.size(); ++i) {
    const WordListSpec& list = options.wordLists[i];
    // Equal names would mean two files of the same name in one batch. Only earlier lists are
    // compared, so a list is not matched with itself.
    for (std::size_t j = 0; j < i; ++j)
      if (options.wordLists[j].name == list.name)
        return "word list " + list.name + ".EBR named twice";
    if (!IsDosName(list.name, 8))
      return "word list name \"" + list.name + "\" must be 1 to 8 characters A-Z, 0-9 or _";
    if (list.rows < 4 || list.rows > 50 || list.columns < 4 || list.columns > 60)
      return "word list " + list.name + ": puzzle size must be 4..50 rows by 4..60 columns";
  }
  if (!options.scoreFile.empty() && !IsDosName(options.scoreFile, 8))
    return "score file name \"" + options.scoreFile + "\" must be 1 to 8 characters A-Z, 0-9 or _";
  if (options.scoresOnly && options.scoreFile.empty()) return "scores only, but no score file named";
  if (options.maxClues < 1 || options.maxClues > kMaxWordSets)
    return "clues per word must be 1 to " + std::to_string(kMaxWordSets);
  if (options.maxEntriesPerFile < 1) return "entries per letter file must be at least 1";
  if (options.maxWordLength < 2) return "the longest word must have at least 2 letters";
  return {};
}

// Reads one source into the dictionary.
BuildResult ReadSource(platform::FileSystem& fs, const SourceSpec& source, Dictionary& dictionary,
                       const ProgressCallback& progress, SourceReport& report) {
  int error = 0;
  std::unique_ptr<platform::InputFile> file = fs.OpenRead(source.name, &error);
  if (!file) return {BuildStatus::kBadInput, source.name + ": cannot open: " + DescribeDosError(error)};
  // Reads through *file, which therefore has to stay alive and open until the loops below are
  // done.
  SourceLines lines(*file, source.name);
  report.name = source.name;
  report.kind = source.kind;
  // True means go on, which is also the answer when there is no callback.
  const auto report_progress = [&] {
    return !progress || progress({BuildProgress::Stage::kReading, source.name,
                                  lines.BytesRead(), source.size});
  };
  bool stopped = false;
  if (source.kind == SourceSpec::Kind::kThesaurus) {
    MythesReader reader(lines);
    ThesaurusEntry entry;
    while (reader.Next(entry)) {
      dictionary.Add(entry);
      // The count goes up for each record, but the callback is asked only at 2000, 4000 and so on;
      // a stop request takes effect at those points.
      if (++report.records % kProgressEvery == 0 && !report_progress()) {
        stopped = true;
        break;
      }
    }
  } else {
    WordListReader reader(lines);
    WordListLine line;
    while (reader.Next(line)) {
      dictionary.Add(line);
      if (++report.records % kProgressEvery == 0 && !report_progress()) {
        stopped = true;
        break;
      }
    }
  }
  // Taken before the outcome is examined, so that the report has the line count for a stopped or
  // failed source too.
  report.lines = lines.LineNumber();
  file->Close();
  if (stopped) return {BuildStatus::kStopped, "stopped while reading " + source.name};
  // Next returns false both at the end of the source and on an error; only this check tells them
  // apart.
  if (lines.Error()) return {BuildStatus::kBadInput, lines.Error()->Text()};
  // Reports the final position, which a source with fewer than 2000 records would otherwise never
  // do. The answer is not used; BuildWordSets asks again before laying out.
  report_progress();
  return {};
}

// Sets count from 0 here but from 1 in file names: base name "DE" and set 0 give "DE1".
std::string SetName(const BuildOptions& options, std::size_t set) {
  return options.baseName + std::to_string(set + 1);
}

}  // namespace

// Accepts either separator at the end of the directory and adds "/" only when neither is there.
// With an empty directory the name stays relative.
std::string JoinName(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string joined(directory);
  if (joined.back() != '/' && joined.back() != '\\') joined += '/';
  return joined + std::string(name);
}

BuildResult BuildWordSets(platform::FileSystem& fs, const BuildOptions& options,
                          const ProgressCallback& progress, BuildReport& report) {
  report = BuildReport{};
  if (std::string problem = CheckOptions(options); !problem.empty())
    return {BuildStatus::kBadOptions, problem};

  // The same list serves the dictionary and, further down, the abbreviation file of each set, so
  // the two agree on what is listed.
  const AbbreviationList abbreviations = AbbreviationList::ForLanguage(options.language);
  Dictionary::Options dictionaryOptions = Dictionary::OptionsFor(options.language);
  dictionaryOptions.maxClues = options.maxClues;
  dictionaryOptions.maxWordLength = options.maxWordLength;
  Dictionary dictionary(abbreviations, dictionaryOptions);
  for (const SourceSpec& source : options.sources) {
    // Added before reading, so a source that fails still has its entry, as the last one.
    report.sources.emplace_back();
    BuildResult result = ReadSource(fs, source, dictionary, progress, report.sources.back());
    if (result.status != BuildStatus::kDone) return result;
  }

  if (progress && !progress({BuildProgress::Stage::kLayingOut, {}, 0, 0}))
    return {BuildStatus::kStopped, "stopped"};
  // The layout's EntryRef values are resolved against this vector when the files are written, so
  // it must stay unchanged until then.
  const std::vector<WordClues> words = dictionary.Finish();
  report.counts = dictionary.Counts();
  report.words = static_cast<long>(words.size());
  if (words.empty()) {
    std::string names;
    for (const SourceSpec& source : options.sources) names += (names.empty() ? "" : ", ") + source.name;
    return {BuildStatus::kBadInput, names + ": no word kept, every one was dropped"};
  }
  for (const WordClues& word : words) report.clues += static_cast<long>(word.clues.size());
  WordSetLayout layout;
  std::string layoutError;
  if (!LayOutWordSets(words, options.maxEntriesPerFile, kMaxWordSets, layout, &layoutError))
    return {BuildStatus::kBadInput, layoutError};
  report.forwardEntries = layout.forwardEntries;
  report.reverseEntries = layout.reverseEntries;
  report.duplicateEntries = layout.duplicateEntries;
  report.setsPerRank = layout.setsPerRank;

  if (!options.scoreFile.empty()) {
    ScoringSources sources;
    sources.language = options.language;
    SourceError error;
    // Each list is optional, and the first one that cannot be read ends the chain with its error.
    // This happens before the batch is begun, so a bad list leaves the output untouched.
    if ((!options.frequencyList.empty() &&
         !ReadFrequencyList(fs, options.frequencyList, sources, error)) ||
        (!options.spellingList.empty() &&
         !ReadSpellingList(fs, options.spellingList, sources, error)) ||
        (!options.banList.empty() && !ReadBanList(fs, options.banList, sources, error)))
      return {BuildStatus::kBadInput, error.Text()};
    report.scoring = ScoreWords(words, sources);
  }

  // Every file goes into one batch: all are replaced, or none.
  OutputBatch batch(fs);
  const bool wordSets = !options.scoresOnly;
  // 27 files per set are the 26 letters and the abbreviations. Two sets with a path list, one word
  // list and a score file make 54 + 1 + 1 + 1 = 57. Keep this in step with the calls of add below,
  // since progress is reported against it.
  const std::size_t fileCount =
      (wordSets ? layout.sets.size() * 27 + (options.pathList.empty() ? 0 : 1) +
                      options.wordLists.size()
                : 0) +
      (options.scoreFile.empty() ? 0 : 1);
  const auto add = [&](const std::string& name, bool compact,
                       const std::function<void(wordfile::EntryWriter&)>& fill) -> BuildResult {
    // batch.Size() is the number of files added before this one, so the first is reported as 0.
    if (progress && !progress({BuildProgress::Stage::kWriting, name, batch.Size(), fileCount}))
      return {BuildStatus::kStopped, "stopped while writing " + name};
    const int error = batch.Add(JoinName(options.outputDirectory, name), compact, fill);
    if (error != 0)
      return {BuildStatus::kWriteFailed,
              "cannot write " + batch.FailedFile() + ": " + DescribeDosError(error)};
    return {};
  };
  const std::vector<std::string> abbreviationLines = abbreviations.FileLines();
  // The returned function holds a reference to the lines, not a copy. Pass a named vector that
  // lives until the function has run, not a temporary.
  const auto writeLines = [](const std::vector<std::string>& lines) {
    return [&lines](wordfile::EntryWriter& writer) {
      for (const std::string& line : lines) writer.Write(line);
    };
  };
  for (std::size_t set = 0; wordSets && set < layout.sets.size(); ++set) {
    const std::string base = SetName(options, set);
    report.wordSets.push_back(base);
    // A letter without entries gets its file too, so each set has all 26.
    for (int letter = 0; letter < 26; ++letter) {
      const std::vector<EntryRef>& entries = layout.sets[set][letter];
      const std::string name = base + static_cast<char>('A' + letter) + ".DAT";
      // With equal counts the earlier file stays the largest.
      if (entries.size() > report.largestFileEntries) {
        report.largestFileEntries = entries.size();
        report.largestFile = name;
      }
      BuildResult result = add(name, true, [&](wordfile::EntryWriter& writer) {
        for (EntryRef entry : entries)
          writer.WriteEntry(EntryKey(words, entry), EntryDefinition(words, entry));
      });
      if (result.status != BuildStatus::kDone) return result;
    }
    BuildResult result = add(base + "_.DAT", false, writeLines(abbreviationLines));
    if (result.status != BuildStatus::kDone) return result;
  }
  if (wordSets && !options.pathList.empty()) {
    std::vector<std::string> lines;
    // Only the sets of this build get the prefix; the additional lines are written as given.
    for (const std::string& base : report.wordSets) lines.push_back(options.pathPrefix + base);
    lines.insert(lines.end(), options.pathListAlso.begin(), options.pathListAlso.end());
    BuildResult result = add(options.pathList + ".PTH", false, writeLines(lines));
    if (result.status != BuildStatus::kDone) return result;
  }
  // The conditional yields a temporary vector, empty for a scores-only build, which the
  // range-based for keeps alive for the whole loop.
  for (const WordListSpec& list : wordSets ? options.wordLists : std::vector<WordListSpec>{}) {
    std::size_t count = 0;
    const std::vector<std::string> lines =
        WordListFileLines(list, words, options.maxWordListWords, &count);
    BuildResult result = add(list.name + ".EBR", false, writeLines(lines));
    if (result.status != BuildStatus::kDone) return result;
    report.wordListFiles.emplace_back(list.name + ".EBR", count);
  }

  if (!options.scoreFile.empty()) {
    BuildResult result = add(options.scoreFile + ".SCO", false, writeLines(report.scoring.lines));
    if (result.status != BuildStatus::kDone) return result;
    // The score lines are dropped once they have been added, so the caller's report does not carry
    // the text of the whole file.
    report.scoring.lines.clear();
  }

  // Set before the commit, so it counts the files in the batch even if replacing them fails.
  report.filesWritten = batch.Size();
  if (const int error = batch.Commit(); error != 0) {
    report.replaced = batch.Replaced();
    return {BuildStatus::kWriteFailed,
            "cannot replace " + batch.FailedFile() + ": " + DescribeDosError(error)};
  }

  // Word sets of an earlier, larger build would be read with the new ones.
  for (std::size_t set = layout.sets.size(); wordSets && set < kMaxWordSets; ++set) {
    // If an earlier build made three sets and this one two, set is 2 here and DE3A.DAT to DE3Z.DAT
    // and DE3_.DAT are removed. Coming after the commit, this leaves the old sets alone when a
    // build fails, and a scores-only build skips it.
    const std::string base = SetName(options, set);
    for (char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ_")) {
      const std::string name = JoinName(options.outputDirectory, base + letter + ".DAT");
      if (fs.Exists(name)) fs.Remove(name);
    }
  }
  return {};
}

}  // namespace wordsets
