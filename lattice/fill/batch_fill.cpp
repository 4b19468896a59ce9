/*
 * Runs one crossword fill from command line arguments and writes the grid to a file. RunBatchFill
 * leads through it in a fixed order: options, letter table, word list, scores, starting grid,
 * puzzle size, then the fill, as each stage needs what the earlier ones settled. A FillContext
 * ties grid, letters, list, random generator and display together, and the complete engine or a
 * FillRun works on it. Bad input ends the run early with a message and the status kBatchBadInput.
 * Once a fill has run, its grid is written even when it is not complete, and the status tells the
 * two apart.
 */
#include "lattice/fill/batch_fill.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

#include "lattice/config/tool_letter_table.h"
#include "lattice/puzzle/puzzle.h"
#include "lattice/fill/complete_batch.h"
#include "lattice/fill/fill_run.h"
#include "lattice/fill/given_words.h"
#include "lattice/fill/grid_check.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"
#include "lattice/words/word_list_file.h"
#include "lattice/words/word_scores.h"
#include "platform/escaped_text.h"
#include "platform/random.h"

namespace fill {
namespace {

constexpr int kDefaultTimeLimitSeconds = 300;
// One day. The help text and the message of ParseArguments repeat this number as plain text, so
// all three change together.
constexpr int kMaxTimeLimitSeconds = 86400;

// The ranges and defaults below are typed by hand; keep them in step with the constants and with
// the checks in ParseArguments.
constexpr const char* kHelp =
    "usage: lattice-fill --words LIST.EBR --grid IN.RTL --output OUT.RTL [options]\n"
    "\n"
    "Fills a crossword grid from a word list without a screen, as the editor's\n"
    "automatic fill does, and writes the grid as a grid file.\n"
    "\n"
    "  --words FILE        word list file; its size line gives the puzzle size.\n"
    "                      A list of WORD;SCORE lines (or plain WORD lines) is\n"
    "                      taken as well: its size comes from --size, else from\n"
    "                      the grid; each word stands once, every letter weighs 1\n"
    "  --size RxC          puzzle size of a WORD;SCORE list (rows 4..50, columns 4..60)\n"
    "  --scores FILE       WORD;SCORE lines (a .BAN file: words never filled) that\n"
    "                      score the words; later files override earlier ones\n"
    "  --min-score N       only words scoring N or more, 0..100 (default 0); a\n"
    "                      word scoring 0 is banned and never filled. Words no\n"
    "                      file scores count 80. The complete fill tries\n"
    "                      better-scored words first\n"
    "  --grid FILE         starting grid file (its blocks are the pattern with --pattern)\n"
    "  --output FILE       grid file to write\n"
    "  --table FILE.LCT    letter table: which characters are letters (default:\n"
    "                      the table LATTICE.CFG in the current directory names;\n"
    "                      without it A..Z)\n"
    "  --variant B|F       B: words closed by \"+\" blocks and checked (default);\n"
    "                      F: no blocks, crossing words never touch other letters\n"
    "  --pattern           keep the blocks of the starting grid as a fixed pattern\n"
    "  --completion        fill empty areas after each attempt (variant B)\n"
    "  --auto              automatic mode: advancing start cell, best grid kept\n"
    "  --attempts N        attempts, 1..32767 (default: until a grid beats the\n"
    "                      starting grid; with --auto 32767)\n"
    "  --start ROW,COL     start cell of the first word (default 1,1)\n"
    "  --seed N            seed of the random generator (default: from the clock)\n"
    "  --time-limit S      stop after S seconds, 1..86400 (default 300)\n"
    "  --engine fill|complete\n"
    "                      complete: fill every slot of the block pattern or prove\n"
    "                      that no fill exists; takes --seed and --time-limit, the\n"
    "                      blocks of the grid are the pattern; words given\n"
    "                      complete stay even when not in the list (they are\n"
    "                      named: \"given, not in the list: ...\"), but with the\n"
    "                      einmal flag a word given twice leaves no fill\n"
    "  --help              this text\n"
    "\n"
    "Prints \"attempts N, score S, time T s\" (--engine complete: \"engine complete:\",\n"
    "the result, slots filled, decisions, backtracks, restarts, memory, time).\n"
    "Exit status: 0 when the grid written (--engine complete: every slot filled)\n"
    "passes the final check (every word of two or more letters in the list and,\n"
    "in variant B, closed at both ends; with --pattern every white cell filled);\n"
    "1 when the run ended without such a grid; 2 on bad input.\n";

struct Options {
  std::string words, grid, output, table;
  std::vector<std::string> scoreFiles;
  int minScore = 0;
  int sizeRows = 0, sizeColumns = 0;  // --size; 0: none
  FillPlan plan;
  // The attempt limit in the plan has a value either way, so this flag is what tells a limit the
  // user gave from a default; automatic mode needs to know.
  bool attemptsGiven = false;
  // Empty means that the clock gives the seed; a given 0 is a seed like any other.
  std::optional<std::uint64_t> seed;
  int timeLimit = kDefaultTimeLimitSeconds;
  bool complete = false;  // --engine complete
};

// The whole text must be one number within low..high. Empty text, a leading blank or plus sign,
// trailing characters and overflow all fail. `value` may be changed even then: "12a" leaves 12 in
// it and returns false.
bool ParseInt(std::string_view text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// The options, or an error text.
std::string ParseArguments(const std::vector<std::string>& args, Options& o, bool& help) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option, whatever it looks like, and moves i on so that the loop
    // does not read it again as an option. False when the option is the last argument.
    auto value = [&](std::string& into) -> bool {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--help") {
      help = true;
    } else if (a == "--words" || a == "--grid" || a == "--output" || a == "--table") {
      // The four file options differ only in where the name goes. Given twice, the later name
      // replaces the earlier one, while --scores below collects its names.
      std::string& target = a == "--words"  ? o.words
                            : a == "--grid" ? o.grid
                            : a == "--table" ? o.table
                                             : o.output;
      if (!value(target) || target.empty()) return a + " needs a file name";
    } else if (a == "--scores") {
      if (!value(v) || v.empty()) return "--scores needs a file name";
      o.scoreFiles.push_back(v);
    } else if (a == "--min-score") {
      if (!value(v) || !ParseInt(v, 0, words::kMaxScore, n))
        return "--min-score takes a number from 0 to 100";
      o.minScore = static_cast<int>(n);
    } else if (a == "--size") {
      long long rows = 0, columns = 0;
      // A missing value and a value without an x both end as npos and get the same message.
      // "12x15" is cut at 2 into "12" and "15".
      const std::size_t x = value(v) ? v.find_first_of("xX") : std::string::npos;
      if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), 4, 50, rows) ||
          !ParseInt(std::string_view(v).substr(x + 1), 4, 60, columns))
        return "--size takes ROWSxCOLUMNS (rows 4..50, columns 4..60)";
      o.sizeRows = static_cast<int>(rows);
      o.sizeColumns = static_cast<int>(columns);
    } else if (a == "--variant") {
      if (!value(v) || (v != "B" && v != "F")) return "--variant takes B or F";
      o.plan.variant = v == "B" ? Variant::kB : Variant::kF;
    } else if (a == "--pattern") {
      o.plan.pattern = true;
    } else if (a == "--completion") {
      o.plan.completion = true;
    } else if (a == "--auto") {
      o.plan.automatic = true;
    } else if (a == "--attempts") {
      if (!value(v) || !ParseInt(v, 1, kNoAttemptLimit, n))
        return "--attempts takes a number from 1 to 32767";
      o.plan.attemptLimit = static_cast<int>(n);
      o.attemptsGiven = true;
    } else if (a == "--start") {
      long long row = 0, column = 0;
      // Checked only against the largest grid, because the puzzle size is not known until the word
      // list is read; RunBatchFill compares the cell with the real size later.
      const std::size_t comma = value(v) ? v.find(',') : std::string::npos;
      if (comma == std::string::npos ||
          !ParseInt(std::string_view(v).substr(0, comma), 1, puzzle::kGridRows, row) ||
          !ParseInt(std::string_view(v).substr(comma + 1), 1, puzzle::kGridColumns, column))
        return "--start takes ROW,COL (rows 1..50, columns 1..60)";
      o.plan.startRow = static_cast<int>(row);
      o.plan.startColumn = static_cast<int>(column);
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      // ParseInt works in long long and cannot hold the upper half of the seeds, so the number is
      // read here as an unsigned 64-bit value. A minus sign fails.
      const bool ok = value(v) && !v.empty() && [&] {
        const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
        return ec == std::errc() && ptr == v.data() + v.size();
      }();
      if (!ok) return "--seed takes a number from 0 to 18446744073709551615";
      o.seed = seed;
    } else if (a == "--engine") {
      if (!value(v) || (v != "fill" && v != "complete")) return "--engine takes fill or complete";
      o.complete = v == "complete";
    } else if (a == "--time-limit") {
      if (!value(v) || !ParseInt(v, 1, kMaxTimeLimitSeconds, n))
        return "--time-limit takes seconds from 1 to 86400";
      o.timeLimit = static_cast<int>(n);
    } else {
      return "unknown argument " + a + " (see --help)";
    }
  }
  // Help needs none of the three files. An argument that is wrong is still reported first, even
  // after --help, since the loop above reads them all.
  if (help) return {};
  if (o.words.empty()) return "--words is missing (see --help)";
  if (o.grid.empty()) return "--grid is missing (see --help)";
  if (o.output.empty()) return "--output is missing (see --help)";
  return {};
}

// Nothing on a screen; stops the run when its time is up.
class BatchDisplay : public FillDisplay {
 public:
  // The end is fixed when the display is made, which RunBatchFill does after loading its files, so
  // that reading them uses up none of the time limit.
  BatchDisplay(platform::Clock& clock, int seconds)
      : clock_(clock), end_(clock.NowMilliseconds() + static_cast<std::uint64_t>(seconds) * 1000) {}
  bool AbortRequested() override { return clock_.NowMilliseconds() >= end_; }

 private:
  platform::Clock& clock_;
  std::uint64_t end_;
};

// Blocks count as filled; only a blank inside the puzzle size makes this false.
bool AllFilled(const FillContext& f) {
  for (int y = 1; y <= f.rows; ++y)
    for (int x = 1; x <= f.columns; ++x)
      if (f.grid.At(x, y) == kBlank) return false;
  return true;
}

// Looks over the whole grid, not just the puzzle, and names the first cell found row by row. Empty
// when nothing lies outside.
std::string CellsOutside(const puzzle::Grid& grid, int rows, int columns) {
  for (int y = 1; y <= puzzle::kGridRows; ++y)
    for (int x = 1; x <= puzzle::kGridColumns; ++x)
      if ((y > rows || x > columns) && grid.At(x, y) != kBlank)
        return "row " + std::to_string(y) + ", column " + std::to_string(x) +
               " lies outside the " + std::to_string(rows) + " x " + std::to_string(columns) +
               " puzzle of the word list";
  return {};
}

// File names and messages can carry text from the user's files, so control characters are escaped
// before they reach the terminal. Returns the status, so that a caller can report and leave in one
// statement. An empty file name leaves out its part.
int BadInput(std::ostream& err, std::string_view file, std::string_view text) {
  err << "lattice-fill: ";
  if (!file.empty()) err << platform::EscapeControls(file) << ": ";
  err << platform::EscapeControls(text) << "\n";
  return kBatchBadInput;
}

void ReportSettled(std::ostream& err, std::string_view gridName,
                   const platform::FileSetReport& settled) {
  for (const auto& [name, text] : puzzle::SettledNotes(gridName, settled))
    err << "lattice-fill: " << platform::EscapeControls(name) << ": " << text << "\n";
}

// A word list file starts with its puzzle size ("12x15"); anything else is
// a list of WORD;SCORE or plain WORD lines.
bool IsScoredWordList(platform::FileSystem& files, const std::string& name) {
  std::string head;
  bool cut = false;
  // Only the first line matters, so 64 bytes are asked for. A file that cannot be read counts as
  // not scored; the caller then tries to open it as a word list file and reports the error there.
  if (platform::ReadWholeFile(files, name, head, 64, &cut) != 0) return false;
  std::string_view line(head);
  line = line.substr(0, line.find_first_of("\r\n"));
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  const std::size_t x = line.find_first_of("xX");
  const auto digits = [](std::string_view t) {
    return !t.empty() && t.find_first_not_of(" 0123456789") == std::string_view::npos;
  };
  // "12x15" has digits on both sides and is a size line. "BOX;50" has an x too, but "BO" is no
  // number, so the file is a scored list, as is one whose first line has no x or is empty.
  return x == std::string_view::npos || !digits(line.substr(0, x)) || !digits(line.substr(x + 1));
}

bool IsBanList(std::string_view name) {
  const std::string_view ban = words::kBanExtension;
  // Without this test the subtraction below would wrap around for a name shorter than the
  // extension.
  if (name.size() < ban.size()) return false;
  const std::string_view end = name.substr(name.size() - ban.size());
  // Only the name is raised to upper case, so the constant has to be in upper case itself. The
  // cast is needed because toupper is undefined for negative char values.
  return std::equal(end.begin(), end.end(), ban.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

// The words of a scored list: each stands once, every letter weighs 1.
void TakeScoredWords(const std::vector<std::string>& listed, const config::LetterTable& letters,
                     words::WordList& list) {
  list.Clear();
  list.SetAllWeights(0);
  // Goes through all 256 character codes, as a letter table may hold letters beyond A..Z.
  for (int ch = 0; ch < 256; ++ch)
    if (letters.IsLetter(static_cast<unsigned char>(ch))) list.weights[static_cast<std::size_t>(ch)] = 1;
  // Makes the rule that each word stands once hold for the fill too; a scored list has no einmal
  // line to say so.
  list.einmal = true;
  list.BeginEdit();
  // The result of AddWord is not looked at: a word it turns down is left out without a message,
  // whereas in a word list file it is an error.
  for (const std::string& word : listed)
    list.AddWord(word, false, 2, words::kMaxWordLength, letters);
  list.EndEdit(letters);
}

}  // namespace

// `error` must come in empty, because it is set only on a fault and the return value is read from
// it. The list is not cleared after a fault, so a caller that gets false should not go on with it.
bool LoadWordListFile(platform::InputFile& file, const config::LetterTable& letters,
                      words::WordList& list, std::string& error) {
  list.Clear();
  list.SetAllWeights(0);
  list.BeginEdit();
  const words::WordListReading r = words::ReadWordListLines(file, letters, list);
  // The edit is closed before the fault is looked at, so that the list is not left in the middle
  // of an edit on any path.
  list.EndEdit(letters);
  const std::string where = "line " + std::to_string(r.lineNumber) + ": ";
  switch (r.fault) {
    case words::WordListFault::kNone:
      // A file without a fault can still hold no words, and there would be nothing to fill from.
      if (list.Count() == 0) error = "the word list holds no word";
      break;
    case words::WordListFault::kSize:
      error = where + "not a puzzle size such as 10x10 (rows 4..50, columns 4..60)";
      break;
    case words::WordListFault::kEinmal:
      error = where + "not an einmal line (1 or N)";
      break;
    case words::WordListFault::kWeight:
      error = where + "not a letter weight";
      break;
    case words::WordListFault::kWord:
      // The reader uses one fault for both cases; the result of the last AddWord tells a repeated
      // word from one that is not valid.
      error = where + (r.added == words::AddResult::kDuplicate ? r.line + " stands twice"
                                                               : "not a word of 2 to 40 letters");
      break;
    case words::WordListFault::kIncomplete:
      error = "incomplete word list file";
      break;
    case words::WordListFault::kReadError:
      error = "read error";
      break;
  }
  return error.empty();
}

int RunBatchFill(const std::vector<std::string>& args, platform::FileSystem& files,
                 platform::Clock& clock, std::ostream& out, std::ostream& err) {
  Options o;
  bool help = false;
  if (const std::string error = ParseArguments(args, o, help); !error.empty())
    return BadInput(err, {}, error);
  if (help) {
    out << kHelp;
    return kBatchFilled;
  }
  // The time printed at the end counts from here and so includes loading, unlike the time limit.
  const std::uint64_t start = clock.NowMilliseconds();

  config::LetterTable letters;
  if (std::string tableFile, fault;
      !config::LoadToolLetterTable(files, o.table, letters, tableFile, fault))
    return BadInput(err, tableFile, fault);
  words::WordList list;
  words::WordScores scores;
  // Kept until all the files are read, so that their bad lines are reported together and in
  // reading order.
  std::vector<words::ScoreFileReading> readings;
  int openError = 0;
  if (IsScoredWordList(files, o.words)) {
    std::vector<std::string> listed;
    // Fills `scores` as well as the words. As it runs before the --scores files are read, those
    // can override the list's own scores.
    readings.push_back(words::ReadScoredWordList(files, o.words, listed, scores));
    if (readings.back().error != 0) return BadInput(err, o.words, "cannot be read");
    TakeScoredWords(listed, letters, list);
    if (list.Count() == 0) return BadInput(err, o.words, "the word list holds no word");
  } else {
    std::unique_ptr<platform::InputFile> file = files.OpenRead(o.words, &openError);
    if (!file) return BadInput(err, o.words, "cannot be opened");
    std::string error;
    const bool ok = LoadWordListFile(*file, letters, list, error);
    // Closed before the result is tested, so that both ways out leave the file closed.
    file->Close();
    if (!ok) return BadInput(err, o.words, error);
  }
  for (const std::string& name : o.scoreFiles) {
    readings.push_back(IsBanList(name) ? words::ReadBanFile(files, name, scores)
                                       : words::ReadScoreFile(files, name, scores));
    if (readings.back().error != 0) return BadInput(err, name, "cannot be read");
  }
  // Bad lines in score files are only warnings; the run goes on without them.
  for (const words::ScoreFileReading& r : readings)
    for (const std::string& line : words::BadLineReport(r))
      err << "lattice-fill: " << platform::EscapeControls(line) << "\n";
  puzzle::Grid grid;
  {
    const puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(files, o.grid, false);
    ReportSettled(err, o.grid, read.settled);
    if (read.error != 0)
      return BadInput(err, o.grid, read.gridOpened ? "cannot be read" : "cannot be opened");
    grid = read.grid;
  }
  // A size given with --size comes first, whatever kind of list was read. Failing that, a scored
  // list takes the grid's extent, and a word list file keeps the size from its first line.
  if (o.sizeRows > 0) {
    list.rows = o.sizeRows;
    list.columns = o.sizeColumns;
  } else if (IsScoredWordList(files, o.words)) {
    // No size line: the grid's extent is the puzzle.
    puzzle::Puzzle extent(letters);
    extent.working = grid;
    // The grid was assigned directly, so the extent has to be marked stale before UpdateExtent
    // works out the used rows and columns.
    extent.MarkExtentStale();
    puzzle::UpdateExtent(extent);
    // No less than 4 x 4, the smallest size --size accepts: a grid using 3 rows and 9 columns
    // gives 4 x 9.
    list.rows = std::max(extent.usedRows, 4);
    list.columns = std::max(extent.usedColumns, 4);
  }
  if (const std::string outside = CellsOutside(grid, list.rows, list.columns); !outside.empty())
    return BadInput(err, o.grid, outside);
  if (o.plan.startRow > list.rows || o.plan.startColumn > list.columns)
    return BadInput(err, {}, "--start lies outside the puzzle size of the word list");

  // Counted before words are dropped, for the message below and to tell later whether the minimum
  // score took any away.
  const int listed = list.Count();
  // Called for a minimum of 0 too, since banned words must go in any case. It has to follow the
  // reading of all score files.
  words::DropWordsBelow(list, scores, o.minScore, letters);
  if (list.Count() == 0) {
    err << "lattice-fill: --min-score " << o.minScore << " leaves none of the " << listed
        << " words of " << platform::EscapeControls(o.words) << "\n";
    return kBatchNotFilled;
  }

  platform::Random random(o.seed ? *o.seed : clock.NowMilliseconds());
  BatchDisplay display(clock, o.timeLimit);
  FillContext f(grid, letters, list, random, display);
  // Needs list.rows and list.columns in their final state, so it comes after the size was settled
  // above.
  f.TakeSizeFromList();
  f.variant = o.plan.variant;
  f.scores = &scores;
  // Said at once only when the minimum took the words away; a list that
  // is short by itself is the search's to find out.
  if ((o.complete || o.plan.pattern) && list.Count() < listed) {
    // Slots are known before the fill only where the blocks are fixed, which is so for the
    // complete engine and with --pattern. Nothing is written on this way out.
    if (const std::string few = TooFewWordsForSlots(f); !few.empty()) {
      err << "lattice-fill: too few words for the pattern: " << few << " (--min-score "
          << o.minScore << ")\n";
      return kBatchNotFilled;
    }
  }
  std::string summary;
  std::string notes;  // lines after the summary
  bool filled = false;
  if (o.complete) {
    CompleteFillOptions options;
    options.timeLimitMilliseconds = static_cast<std::uint64_t>(o.timeLimit) * 1000;
    // Asked before the engine starts; a refusal is laid to the starting grid and counts as bad
    // input, not as a failed fill.
    if (const std::string refusal = CompleteFillRefusal(f); !refusal.empty())
      return BadInput(err, o.grid, refusal);
    const CompleteFillResult result = RunCompleteFill(f, clock, options);
    filled = CompleteFillSummary(result, summary);
    if (!result.givenTwice.empty())
      notes += "given twice, each word stands once: " + JoinWords(result.givenTwice) + "\n";
    if (!result.givenNotInList.empty())
      notes += "given, not in the list: " + JoinWords(result.givenNotInList) + "\n";
  } else {
    FillPlan plan = o.plan.automatic ? AutomaticPlan(o.plan) : o.plan;
    // Automatic mode keeps trying for better grids up to the highest limit, unless the user set a
    // number of attempts.
    if (o.plan.automatic && !o.attemptsGiven) plan.attemptLimit = kNoAttemptLimit;
    FillRun run(f);
    run.Run(plan);

    // The grid a user of the editor would keep: the best one, else the last
    // attempt when it beats the starting grid, else the starting grid.
    std::int32_t score = run.score();
    if (plan.automatic && run.bestFound()) {
      f.grid = run.best();
      score = run.bestScore();
    } else if (run.score() <= run.initialScore()) {
      f.grid = run.starting();
      score = run.initialScore();
    }
    const bool changed = !(f.grid == run.starting());
    // A starting grid that comes back unchanged is not a success, even if it would pass the check.
    // Blanks are allowed without --pattern, so only a fixed pattern has to be full.
    filled = changed && FinalCheck(f) && (!plan.pattern || AllFilled(f));
    summary = "attempts " + std::to_string(run.attempts()) + ", score " + std::to_string(score);
  }

  puzzle::Puzzle state(letters);
  state.working = f.grid;
  state.MarkExtentStale();
  puzzle::UpdateExtent(state);
  // Written as the grid of its set, so that a save of the name cut short
  // before is settled first and never finished over this grid later.
  const puzzle::WrittenPuzzleFiles written = puzzle::WritePuzzleContents(
      files, o.output, {{o.output, puzzle::GridFileText(state, nullptr)}});
  // Reported before the error is tested, so that the notes appear even when the write failed.
  ReportSettled(err, o.output, written.settled);
  if (written.error != 0) return BadInput(err, o.output, "cannot be written");

  char seconds[32];
  // Two decimals of a second: 1534 milliseconds print as 1.53.
  std::snprintf(seconds, sizeof seconds, "%.2f",
                static_cast<double>(clock.NowMilliseconds() - start) / 1000.0);
  // The summary has no line end of its own, as the time completes its line; each note brings its
  // own.
  out << summary << ", time " << seconds << " s\n" << notes;
  return filled ? kBatchFilled : kBatchNotFilled;
}

}  // namespace fill
