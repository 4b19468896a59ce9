// lexbuild: builds word sets from thesauri and WORD=clue lists.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/real_file_system.h"
#include "tools/wordsets/arguments.h"
#include "tools/wordsets/build.h"

namespace {

// Goes to stdout for --help and to stderr after a bad command line. The defaults are plain text
// here, so a changed default has to be changed in this text as well.
constexpr const char* kUsage =
    "usage: lexbuild --language de|en|fr --base NAME --output DIR\n"
    "                [--path-list NAME] [--path-prefix TEXT] [--path-list-also WORDSET]...\n"
    "                [--word-list ROWSxCOLUMNS:NAME]...\n"
    "                [--max-entries N] [--max-clues N] [--max-words N] [--max-word-length N]\n"
    "                [--scores NAME [--frequency FILE] [--spelling FILE] [--ban FILE]\n"
    "                 [--scores-only]]\n"
    "                [--quiet] (--thesaurus FILE | --list FILE)...\n"
    "\n"
    "  --thesaurus FILE   a MyThes thesaurus (.dat, UTF-8)\n"
    "  --list FILE        a UTF-8 text of WORD=clue lines\n"
    "  --language         abbreviations allowed in clues (de, en or fr)\n"
    "  --base NAME        word sets NAME1, NAME2, ... (1 to 6 characters)\n"
    "  --output DIR       existing directory that receives all files\n"
    "  --path-list NAME   also write NAME.PTH naming the word sets in reading order\n"
    "  --path-prefix TEXT written before each word set name in the path list\n"
    "  --path-list-also WORDSET  a further word set named in the path list after them\n"
    "  --word-list 10x10:NAME  also write the word list file NAME.EBR for that size\n"
    "  --max-entries N    entries per letter file (default 8000, the sorter's limit)\n"
    "  --max-clues N      clues per word (default 3)\n"
    "  --max-words N      words per word list file (default 30000)\n"
    "  --max-word-length N  longest word kept (default 40)\n"
    "  --scores NAME      also write NAME.SCO: WORD;SCORE lines, 0 (banned) to 100\n"
    "  --frequency FILE   \"word count\" lines, most frequent first (UTF-8)\n"
    "  --spelling FILE    the language's spelling list, a word a line (UTF-8)\n"
    "  --ban FILE         words that score 0, a word a line (code page 437)\n"
    "  --scores-only      write NAME.SCO alone, leave the word set files as they are\n";

// volatile sig_atomic_t is a type that a signal handler may portably write while the main program
// reads it.
volatile std::sig_atomic_t interrupted = 0;

// Only sets the flag, as little else is allowed inside a handler. ProgressDisplay::Show picks it
// up at the next progress call.
void OnSignal(int) { interrupted = 1; }

// Takes an int because PrintReport walks the fault counts by index. The switch has no default, so
// a compiler can warn when a new fault lacks a text; the final return covers values outside the
// enum.
const char* FaultName(int fault) {
  switch (static_cast<wordsets::ClueFault>(fault)) {
    case wordsets::ClueFault::kNone: return "";
    case wordsets::ClueFault::kNotCp437: return "characters missing from code page 437";
    case wordsets::ClueFault::kPlaceholder: return "placeholder \"...\"";
    case wordsets::ClueFault::kNotLetterStart: return "not starting with a letter";
    case wordsets::ClueFault::kEqualsSign: return "holding \"=\"";
    case wordsets::ClueFault::kTooLong: return "over 120 characters";
    case wordsets::ClueFault::kEntryTooLong: return "entry line over 160 characters";
    case wordsets::ClueFault::kUnknownAbbreviation: return "unknown abbreviation";
    case wordsets::ClueFault::kContainsAnswer: return "containing the word";
    case wordsets::ClueFault::kAntonym: return "antonyms";
  }
  return "";
}

// Keeps one status line on stderr up to date and also passes the user's wish to stop on to the
// build. The destructor wipes the line if nobody has done so before.
class ProgressDisplay {
 public:
  explicit ProgressDisplay(bool enabled) : enabled_(enabled) {}
  ~ProgressDisplay() { Clear(); }

  // Returns false to ask the build to stop. The flag is tested before enabled_, so that a quiet
  // run can be interrupted as well.
  bool Show(const wordsets::BuildProgress& progress) {
    if (interrupted) return false;
    if (!enabled_) return true;
    std::string text;
    switch (progress.stage) {
      case wordsets::BuildProgress::Stage::kReading:
        text = "reading " + std::string(progress.file);
        // A total of 0 means that no share can be worked out, so the percentage is left out and
        // nothing is divided by zero. Otherwise 512 of 2048 shows 25%, and the figure stops at 100
        // even if done runs past the total.
        if (progress.total > 0)
          text += " " + std::to_string(std::min<std::uint64_t>(100, progress.done * 100 / progress.total)) + "%";
        break;
      case wordsets::BuildProgress::Stage::kLayingOut:
        text = "sorting entries";
        break;
      case wordsets::BuildProgress::Stage::kWriting:
        // done counts from 0, so the first of five files shows as 1 of 5.
        text = "writing file " + std::to_string(progress.done + 1) + " of " +
               std::to_string(progress.total);
        break;
    }
    // Progress calls that would not change the line, such as several within one percent, write
    // nothing.
    if (text != last_) {
      // The carriage return goes back to the start of the line without a new one. Padding and
      // cutting to 70 characters makes a short text cover all of a longer one before it.
      std::fprintf(stderr, "\r%-70.70s", text.c_str());
      std::fflush(stderr);
      last_ = text;
    }
    return true;
  }

  // The width must match the 70 characters written by Show. Emptying last_ turns a second call
  // into a no-op, so main can clear the line before its messages and the destructor can follow.
  void Clear() {
    if (enabled_ && !last_.empty()) std::fprintf(stderr, "\r%70s\r", "");
    last_.clear();
  }

 private:
  bool enabled_;
  std::string last_;
};

// Writes the summary to stdout, while progress and errors go to stderr, so the report can be
// redirected by itself.
void PrintReport(const wordsets::BuildOptions& options, const wordsets::BuildReport& report,
                 double seconds) {
  for (const wordsets::SourceReport& source : report.sources)
    std::printf("read %s: %ld lines, %ld %s\n", source.name.c_str(), source.lines, source.records,
                source.kind == wordsets::SourceSpec::Kind::kThesaurus ? "headwords"
                                                                       : "WORD=clue lines");
  const wordsets::DictionaryCounts& c = report.counts;
  // The 2 is fixed text that equals the default minWordLength of Dictionary::Options and has to
  // follow it; the upper limit is taken from the options.
  std::printf("words: %ld kept; dropped %ld not a single word, %ld shorter than 2 or longer than %zu letters, "
              "%ld without a usable clue\n",
              report.words, c.notSingleWord, c.badLength, options.maxWordLength, c.wordsWithoutClue);
  std::printf("clues: %ld kept of %ld candidates; dropped", report.clues, c.termsRead);
  // The drops are printed in the order of the fault indices, from 1 on; the first has no comma in
  // front.
  for (int fault = 1; fault < wordsets::kClueFaultCount; ++fault)
    std::printf("%s %ld %s", fault == 1 ? "" : ",", c.clueFaults[static_cast<std::size_t>(fault)],
                FaultName(fault));
  std::printf("; %ld repeated, %ld beyond %zu per word\n", c.duplicateClues, c.cluesBeyondMax,
              options.maxClues);
  // The total is the sum of the entries kept in both directions; duplicates are not part of it.
  std::printf("entries: %ld (%ld forward, %ld reverse); %ld with a folded line already present left out\n",
              report.forwardEntries + report.reverseEntries, report.forwardEntries,
              report.reverseEntries, report.duplicateEntries);
  std::printf("word sets:");
  for (const std::string& name : report.wordSets) std::printf(" %s", name.c_str());
  std::printf(" (word sets per clue rank:");
  for (int sets : report.setsPerRank) std::printf(" %d", sets);
  std::printf(")\n");
  std::printf("largest letter file: %s with %zu entries (limit %zu)\n", report.largestFile.c_str(),
              report.largestFileEntries, options.maxEntriesPerFile);
  for (const auto& [name, count] : report.wordListFiles)
    std::printf("word list %s: %zu words\n", name.c_str(), count);
  // Not mentioned for --scores-only, which leaves the word set files alone.
  if (!options.pathList.empty() && !options.scoresOnly)
    std::printf("path list: %s.PTH\n", options.pathList.c_str());
  if (!options.scoreFile.empty()) {
    std::printf("scores %s.SCO: %ld banned; words per score band:", options.scoreFile.c_str(),
                report.scoring.banned);
    // Bands are ten points wide, such as 10-19, except that the last one also takes in 100.
    for (int band = 0; band < wordsets::kScoreBands; ++band)
      std::printf(" %d-%d %ld", band * 10, band == wordsets::kScoreBands - 1 ? 100 : band * 10 + 9,
                  report.scoring.bands[static_cast<std::size_t>(band)]);
    std::printf("\n");
  }
  std::printf("files written: %zu in %s\n", report.filesWritten,
              options.outputDirectory.empty() ? "." : options.outputDirectory.c_str());
  std::printf("time: %.2f s\n", seconds);
}

}  // namespace

// Reads the options, runs the build and turns its status into an exit code: 0 done, 1 bad input, 2
// bad command line or options, 3 failed writing, 130 stopped.
int main(int argc, char** argv) {
  wordsets::BuildOptions options;
  bool quiet = false;
  bool languageGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // Points to an empty string when nothing follows, because the error message below prints it in
    // either case.
    const char* value = hasValue ? argv[i + 1] : "";
    bool ok = true;
    // Options without a value are handled before the test for one, since they may stand last. They
    // use continue to get past the second step of i at the end of the loop.
    if (arg == "--quiet") {
      quiet = true;
      continue;
    } else if (arg == "--scores-only") {
      options.scoresOnly = true;
      continue;
    } else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!hasValue) {
      // An option that needs a value cannot stand last; an unknown word in that place is refused
      // here too.
      ok = false;
    } else if (arg == "--thesaurus" || arg == "--list") {
      // The overload with an error code does not throw. A file whose size cannot be read is not
      // refused here but recorded with size 0.
      std::error_code error;
      const auto size = std::filesystem::file_size(value, error);
      // Thesauri and lists share one vector, which keeps their order on the command line.
      options.sources.push_back({arg == "--thesaurus" ? wordsets::SourceSpec::Kind::kThesaurus
                                                      : wordsets::SourceSpec::Kind::kWordList,
                                 value, error ? 0 : static_cast<std::uint64_t>(size)});
    } else if (arg == "--language") {
      const auto language = wordsets::ParseLanguage(value);
      ok = language.has_value();
      if (ok) {
        options.language = *language;
        languageGiven = true;
      }
    } else if (arg == "--base") {
      options.baseName = value;
    } else if (arg == "--output") {
      options.outputDirectory = value;
    } else if (arg == "--scores") {
      options.scoreFile = value;
    } else if (arg == "--frequency") {
      options.frequencyList = value;
    } else if (arg == "--spelling") {
      options.spellingList = value;
    } else if (arg == "--ban") {
      options.banList = value;
    } else if (arg == "--path-list") {
      options.pathList = value;
    } else if (arg == "--path-prefix") {
      options.pathPrefix = value;
    } else if (arg == "--path-list-also") {
      options.pathListAlso.push_back(value);
    } else if (arg == "--word-list") {
      // A new spec for each option, so nothing carries over from an earlier --word-list, and a
      // size that fails to parse is not added.
      wordsets::WordListSpec spec;
      ok = wordsets::ParseWordList(value, spec);
      if (ok) options.wordLists.push_back(spec);
    } else if (arg == "--max-entries") {
      ok = wordsets::ParseCount(value, options.maxEntriesPerFile);
    } else if (arg == "--max-clues") {
      ok = wordsets::ParseCount(value, options.maxClues);
    } else if (arg == "--max-words") {
      ok = wordsets::ParseCount(value, options.maxWordListWords);
    } else if (arg == "--max-word-length") {
      ok = wordsets::ParseCount(value, options.maxWordLength);
    } else {
      ok = false;
    }
    if (!ok) {
      // Shows the option with its value, as in "bad argument --max-clues x". For an unknown option
      // the argument after it is shown as well.
      std::fprintf(stderr, "lexbuild: bad argument %s%s%s\n%s", argv[i], hasValue ? " " : "",
                   value, kUsage);
      return 2;
    }
    // Steps over the value that was just used.
    ++i;
  }
  if (!languageGiven || options.outputDirectory.empty()) {
    std::fprintf(stderr, "lexbuild: --language and --output are required\n%s", kUsage);
    return 2;
  }

  // Installed only now, so a signal while the options are read still ends the program in the
  // default way. From here on it only sets the flag.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  platform::RealFileSystem fs{platform::DosPathMapper()};
  // Off when stderr is not a terminal, which keeps carriage returns out of log files. The object
  // is needed even then, because its Show reports interruptions.
  ProgressDisplay display(!quiet && isatty(STDERR_FILENO));
  wordsets::BuildReport report;
  const auto start = std::chrono::steady_clock::now();
  const wordsets::BuildResult result = wordsets::BuildWordSets(
      fs, options, [&](const wordsets::BuildProgress& progress) { return display.Show(progress); },
      report);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // Must come before any message, or the text would start behind the remains of the status line.
  display.Clear();
  switch (result.status) {
    case wordsets::BuildStatus::kDone:
      if (!quiet) PrintReport(options, report, elapsed.count());
      return 0;
    case wordsets::BuildStatus::kBadOptions:
      std::fprintf(stderr, "lexbuild: %s\n", result.error.c_str());
      return 2;
    case wordsets::BuildStatus::kBadInput:
      std::fprintf(stderr, "lexbuild: %s\n", result.error.c_str());
      return 1;
    case wordsets::BuildStatus::kWriteFailed:
      // An empty list means the output directory is as it was. Otherwise the user is told which
      // files are already new, since old and new ones now stand side by side.
      if (report.replaced.empty()) {
        std::fprintf(stderr, "lexbuild: %s; nothing was changed in %s\n", result.error.c_str(),
                     options.outputDirectory.c_str());
      } else {
        std::string names;
        // Each name brings its own leading space, which is why the format below has none after the
        // colon.
        for (const std::string& name : report.replaced) names += " " + name;
        std::fprintf(stderr, "lexbuild: %s; already replaced:%s\n", result.error.c_str(),
                     names.c_str());
      }
      return 3;
    case wordsets::BuildStatus::kStopped:
      std::fprintf(stderr, "lexbuild: %s; nothing was changed\n", result.error.c_str());
      // 130 is the shell convention for a program ended by SIGINT, 128 + 2; it is returned after
      // SIGTERM too.
      return 130;
  }
  // Reached only with a status outside the cases above; the switch has no default, so a compiler
  // can point out a status that was added but not handled.
  return 1;
}
