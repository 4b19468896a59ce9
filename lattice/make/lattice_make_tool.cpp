/*
 * Turns command-line arguments into one of three runs: the help text, the check of a saved puzzle,
 * or the making of a new one. The arguments are parsed in full before the work directory is
 * loaded. A new puzzle then goes through scores, word list, fill, completeness check and solution
 * word, and only after these does WriteFiles open the output names. Results and searches without a
 * puzzle are told on the output stream, bad input on the error stream, and the value returned is
 * the exit status.
 */
#include "lattice/make/lattice_make_tool.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <ostream>

#include "common/console/console.h"
#include "lattice/make/arrow_puzzle.h"
#include "lattice/make/arrow_puzzle_check.h"
#include "lattice/make/work_directory.h"
#include "lattice/output/arrow_layout.h"
#include "lattice/output/page_output.h"
#include "lattice/output/print_job.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"
#include "platform/cp437.h"
#include "platform/dos_name.h"
#include "platform/escaped_text.h"
#include "platform/file_replacement.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/script_keyboard.h"

namespace make {
namespace {

constexpr std::string_view kPrinter = "PDF";
// One day, 24 * 60 * 60 seconds. The help text and the --time-limit message spell the number out,
// so they have to change with it.
constexpr int kMaxTimeLimitSeconds = 86400;
// Compared with the word after its conversion to code page 437, so an umlaut counts once here
// although it takes two bytes in UTF-8.
constexpr std::size_t kSolutionWordCapacity = 130;

// The limits and defaults in this text are typed in, not taken from the constants, so a changed
// limit has to be changed here by hand.
constexpr const char* kHelp =
    "usage: lattice-make --arrow --size ROWSxCOLUMNS --output NAME [options]\n"
    "       lattice-make --check NAME\n"
    "\n"
    "Makes an arrow puzzle (the clues in block cells, arrows at the word starts)\n"
    "in the work directory it runs in, from that directory's configuration\n"
    "(LATTICE.CFG), letter table and word sets (its path list, the own dictionary\n"
    "LEXICON included): a block pattern in which every word of two or more letters\n"
    "has its clue cell, filled with words of the word sets, each word with a clue\n"
    "from them that fits the clue cell of PDF.PRT. Writes NAME.RTL, NAME.RTD and\n"
    "the arrow print NAME.PDF (through PDF.PRT, whatever printer the configuration\n"
    "names) in one run.\n"
    "\n"
    "  --arrow             an arrow puzzle (the one kind lattice-make makes)\n"
    "  --size RxC          rows x columns, 3x3 to 50x60 (default 12x16)\n"
    "  --output NAME       writes NAME.RTL, NAME.RTD and NAME.PDF\n"
    "  --grid FILE         starts from this grid file: its letters and blocks stay\n"
    "  --seed N            seed of the random generator (default: from the clock);\n"
    "                      the same seed gives the same puzzle\n"
    "  --time-limit S      gives up after S seconds of search, 1..86400 (default 300)\n"
    "  --keep-vulgar       also uses words the word files mark as vulgar\n"
    "  --min-score N       only words scoring N or more, 0..100 (default 50, the\n"
    "                      familiar words a magazine prints); scores come from\n"
    "                      the path list's NAME.SCO and NAME.BAN, words they do\n"
    "                      not name count 80, a banned word (0) is never used\n"
    "  --solution WORD     hides a solution word in the grid (numbered boxes below;\n"
    "                      the word itself only with the solution on page 2)\n"
    "  --title TEXT        the title over the puzzle and its solution (default: NAME\n"
    "                      without directory)\n"
    "  --check NAME        checks NAME.RTL and NAME.RTD: every word of two or more\n"
    "                      letters has a clue and a clue cell, no word stands twice\n"
    "  --help              this text\n"
    "\n"
    "Prints \"made NAME:\" with the size, the words, the words clued, the seed and\n"
    "the time. Exit status: 0 when a complete puzzle (every word clued) was\n"
    "written, or passed --check; 1 when none was found in the time limit (or the\n"
    "check failed); 2 on bad input (one line naming the file or argument). Nothing\n"
    "is written unless the status is 0.\n";

// What ParseArguments fills in. An empty string means the option was not given, which works
// because the parser refuses empty values. The seed needs a flag of its own, since 0 is a seed a
// user may ask for.
struct Arguments {
  bool arrow = false;
  MakeOptions make;
  bool seedGiven = false;
  std::string output, grid, check, solution, title;
  bool keepVulgar = false;
  int minScore = words::kMagazineMinScore;
  bool help = false;
};

// True only when the whole text is a number from low to high. from_chars skips no blanks and takes
// no plus sign, an overflow comes back in ec, and ptr has to reach the end, so "12x" fails. After
// a false result value may still have changed: "0" against a low of 1 leaves 0 in it.
bool ParseNumber(std::string_view text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Splits at the first x: "6x8" gives 6 rows and 8 columns, while "6x" fails because the empty rest
// is no number. Both parts are parsed before o is touched, so a refused size leaves the options as
// they were.
bool ParseSize(std::string_view text, MakeOptions& o) {
  const std::size_t x = text.find_first_of("xX");
  long long rows = 0, columns = 0;
  if (x == std::string_view::npos ||
      !ParseNumber(text.substr(0, x), fill::kArrowMinRows, fill::kArrowMaxRows, rows) ||
      !ParseNumber(text.substr(x + 1), fill::kArrowMinColumns, fill::kArrowMaxColumns, columns))
    return false;
  o.rows = static_cast<int>(rows);
  o.columns = static_cast<int>(columns);
  return true;
}

// The arguments, or an error text.
std::string ParseArguments(const std::vector<std::string>& args, Arguments& a) {
  // Options are taken from left to right and a repeated one overwrites the earlier value; the
  // first fault ends the parsing with its message.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string v;
    // Takes the argument after the option into v and moves i onto it, so that the loop does not
    // read it as an option too. False when the option was the last argument.
    auto value = [&]() {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    long long n = 0;
    if (arg == "--help") {
      a.help = true;
    } else if (arg == "--arrow") {
      a.arrow = true;
    } else if (arg == "--keep-vulgar") {
      a.keepVulgar = true;
    } else if (arg == "--output" || arg == "--grid" || arg == "--check") {
      std::string& target = arg == "--output" ? a.output : arg == "--grid" ? a.grid : a.check;
      if (!value() || v.empty()) return arg + " needs a file name";
      target = v;
    } else if (arg == "--solution") {
      if (!value() || v.empty()) return "--solution needs a word";
      a.solution = v;
    } else if (arg == "--title") {
      if (!value() || v.empty()) return "--title needs a text";
      a.title = v;
    } else if (arg == "--size") {
      if (!value() || !ParseSize(v, a.make))
        return "--size takes ROWSxCOLUMNS from " + std::to_string(fill::kArrowMinRows) + "x" +
               std::to_string(fill::kArrowMinColumns) + " to " +
               std::to_string(fill::kArrowMaxRows) + "x" + std::to_string(fill::kArrowMaxColumns);
    } else if (arg == "--seed") {
      // Parsed straight into the seed, not through ParseNumber: its long long ends at
      // 9223372036854775807, short of the limit the message names.
      const bool ok = value() && !v.empty() && [&] {
        const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), a.make.seed);
        return ec == std::errc() && ptr == v.data() + v.size();
      }();
      if (!ok) return "--seed takes a number from 0 to 18446744073709551615";
      a.seedGiven = true;
    } else if (arg == "--min-score") {
      if (!value() || !ParseNumber(v, 0, words::kMaxScore, n))
        return "--min-score takes a number from 0 to 100";
      a.minScore = static_cast<int>(n);
    } else if (arg == "--time-limit") {
      if (!value() || !ParseNumber(v, 1, kMaxTimeLimitSeconds, n))
        return "--time-limit takes seconds from 1 to 86400";
      a.make.timeLimitMilliseconds = static_cast<std::uint64_t>(n) * 1000;
    } else {
      return "unknown argument " + arg + " (see --help)";
    }
  }
  // File names are taken as the rest of the suite names its files: code
  // page 437, "Rätsel" as the one "R\x84tsel" on disk.
  for (std::string* name : {&a.output, &a.grid, &a.check}) *name = platform::DosNameFromHost(*name);
  // Help and check need neither --arrow nor --output, so they leave before those tests. The name
  // conversion above has to come first, as the check uses a.check as a file name.
  if (a.help || !a.check.empty()) return {};
  if (!a.arrow) return "--arrow is missing: the kind of puzzle to make (see --help)";
  if (a.output.empty()) return "--output is missing (see --help)";
  if (!puzzle::HasBaseName(a.output))
    return "--output " + a.output +
           ": needs a name before the extension (not a folder, not a hidden name)";
  return {};
}

// A fill needs a choice of words for every cell: when the minimum score
// leaves fewer words of a length that fits than this many per cell, the
// run ends before the search (a word set that is small by itself is tried).
constexpr int kMinWordsPerCell = 10;

// Empty when the list holds enough words for the size, else what it holds.
std::string TooFewWords(const words::WordList& list, const MakeOptions& o) {
  // A word runs along a row or a column, so the longer side bounds its length: on 6 x 8 an
  // eight-letter word counts, though it fits only across.
  const int longest = std::max(o.rows, o.columns);
  int fitting = 0;
  for (const words::WordEntry* e = list.First(); e != nullptr; e = e->next)
    if (e->length <= longest) ++fitting;
  // The default 12 x 16 has 192 cells and so asks for 1920 words of at most 16 letters.
  const int needed = kMinWordsPerCell * o.rows * o.columns;
  if (fitting >= needed) return {};
  // The lower bound of 2 comes from ArrowWords::Build, which puts no shorter word into the list.
  return std::to_string(fitting) + " words of 2 to " + std::to_string(longest) +
         " letters; a " + std::to_string(o.rows) + " x " + std::to_string(o.columns) +
         " puzzle needs at least " + std::to_string(needed);
}

// Writes the error line and returns the status that belongs to it, so a caller can end with it in
// one statement. An empty file leaves out the name and its colon, for faults that lie in the
// arguments.
int BadInput(std::ostream& err, std::string_view file, std::string_view text) {
  err << "lattice-make: ";
  if (!file.empty()) err << platform::EscapeCp437Name(file) << ": ";
  err << platform::EscapeControls(platform::Cp437ToUtf8(text)) << "\n";
  return kMakeBadInput;
}

// What the lock of a grid file's set found left by interrupted saves.
void ReportSettled(std::ostream& err, std::string_view gridName,
                   const platform::FileSetReport& settled) {
  for (const auto& [name, text] : puzzle::SettledNotes(gridName, settled))
    err << "lattice-make: " << platform::EscapeCp437Name(name) << ": "
        << text << "\n";
}

std::string Seconds(std::uint64_t milliseconds) {
  // Room for any value: the largest 64-bit count of milliseconds gives 17 digits, the point and
  // two decimals, 20 characters before the end mark.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(milliseconds) / 1000.0);
  return text;
}

// "1 pattern", "2 patterns".
std::string Counted(int n, std::string_view thing) {
  return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Reads a grid file and the definitions file beside it, if any, into the
// puzzle (a scrambled one unscrambled). False with the file at fault and
// why when a file does not open or cannot be read to its end.
bool ReadPuzzleFiles(platform::FileSystem& files, const std::string& gridName, bool definitions,
                     puzzle::Puzzle& p, std::string& failedFile, std::string& fault,
                     std::ostream& err) {
  puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(files, gridName, definitions);
  // Comes before the error test, so that what the lock settled is told even when the reading then
  // fails.
  ReportSettled(err, gridName, read.settled);
  if (read.error != 0) {
    failedFile = read.failedFile;
    fault = read.gridOpened ? "cannot be read" : "cannot be opened";
    return false;
  }
  p.working = read.grid;
  if (read.definitions) {
    puzzle::DefinitionsFile& d = *read.definitions;
    // The key stands in the definitions file, so the letters can be put right only once both files
    // are read.
    if (d.scrambled) puzzle::UnscrambleGrid(p.working, puzzle::LetterScrambler(d.key));
    p.across = std::move(d.across);
    p.down = std::move(d.down);
  }
  // The grid was assigned directly, so the extent held for the old cells has to be marked stale
  // before it is updated; usedRows is read from the puzzle later.
  p.MarkExtentStale();
  puzzle::UpdateExtent(p);
  return true;
}

// Reads NAME's grid and definitions back and judges them with CheckArrowPuzzle. A puzzle that
// fails is status 1, with the words at fault on the output stream; status 2 is kept for files that
// cannot be opened or read.
int RunCheck(lattice::LatticeState& state, const std::string& name, std::ostream& out,
             std::ostream& err) {
  puzzle::Puzzle p(state.letters);
  const std::string gridName = puzzle::SetExtension(name, 'L');
  std::string failedFile, fault;
  if (!ReadPuzzleFiles(state.files, gridName, true, p, failedFile, fault, err))
    return BadInput(err, failedFile, fault);
  const ArrowPuzzleCheck check = CheckArrowPuzzle(p);
  out << platform::EscapeCp437Name(name) << ": " << check.words << " words";
  if (check.Complete()) {
    out << ", every one with a clue and a clue cell\n";
    return kMakeComplete;
  }
  // Each list is named only when it holds words, so one line can carry one, two or all three
  // findings.
  if (!check.withoutClue.empty()) out << "; without a clue: " << Joined(check.withoutClue);
  if (!check.withoutCell.empty()) out << "; without a clue cell: " << Joined(check.withoutCell);
  if (!check.twice.empty()) out << "; twice: " << Joined(check.twice);
  out << "\n";
  return kMakeNoneFound;
}

// The three files as one set, each complete or none replaced: the grid and
// definitions files and the PDF are written under temporary names and
// replaced together only when all three were written. False, with the name
// of the file at fault, otherwise.
bool WriteFiles(lattice::LatticeState& state, puzzle::Puzzle& p, const output::PrintOptions& o,
                const std::string& name, std::vector<std::string>& warnings, std::string& fault,
                std::ostream& err) {
  platform::FileSystem& files = state.files;
  console::Console& c = state.console;
  // The letter picks the file of the set: for OUT, L gives OUT.RTL, D gives OUT.RTD and P gives
  // OUT.PDF.
  const std::string gridName = puzzle::SetExtension(name, 'L');
  const std::string definitionsName = puzzle::SetExtension(name, 'D');
  const std::string printName = puzzle::SetExtension(name, 'P');
  auto failed = [&](const std::string& file) {
    fault = file;
    return false;
  };
  // All three targets are opened before any is filled, so a name that cannot be opened ends the
  // run before the print is made.
  int error = 0;
  std::unique_ptr<platform::FileReplacement> grid =
      platform::FileReplacement::Begin(files, gridName, &error);
  if (!grid) return failed(gridName);
  std::unique_ptr<platform::FileReplacement> definitions =
      platform::FileReplacement::Begin(files, definitionsName, &error);
  if (!definitions) return failed(definitionsName);
  output::OutputChannel print(c, nullptr, 1);
  if (!print.OpenFile(files, printName, &error)) return failed(printName);

  grid->Write(puzzle::GridFileText(p, nullptr));
  definitions->Write(puzzle::DefinitionsFileText(p, ""));
  output::PrintReport report;
  // Progress is dropped, while warnings are copied into the caller's list; RunLatticeMake prints
  // them once the files are in place.
  report.progress = [](int) {};
  report.warning = [&](std::string_view text) { warnings.emplace_back(text); };
  // The print runs into a capture first; DeliverPages then takes the captured bytes and puts them
  // as PDF pages on the channel opened above.
  output::StreamCapture capture(c);
  output::PrintPuzzleStream(p, state.printer, o, output::FetchPrintTexts(c), report,
                            capture.channel);
  if (!output::DeliverPages(c, files, output::PageFormat::kPdf, capture.Bytes(), print,
                            printName))
    return failed(printName);
  // Takes the pending PDF file out of the channel, so that WritePuzzleFiles can put it in place
  // together with the other two. No file here counts as a failed write.
  std::unique_ptr<platform::FileReplacement> pdf = print.TakeFile();
  if (!pdf) return failed(printName);
  // The call borrows the three pointers; the unique_ptrs here keep owning the replacements and
  // have to live until it returns.
  const puzzle::WrittenPuzzleFiles written =
      puzzle::WritePuzzleFiles(files, gridName, {grid.get(), definitions.get(), pdf.get()});
  ReportSettled(err, gridName, written.settled);
  if (written.error != 0) return failed(written.failedFile);
  return true;
}

}  // namespace

int RunLatticeMake(const std::vector<std::string>& args, platform::FileSystem& files,
                   platform::Clock& clock, const platform::SystemInfo& system, std::ostream& out,
                   std::ostream& err) {
  Arguments a;
  if (const std::string error = ParseArguments(args, a); !error.empty())
    return BadInput(err, {}, error);
  if (a.help) {
    out << kHelp;
    return kMakeComplete;
  }
  // The clock's value goes into the options, so the closing line names it and a later run can
  // repeat the puzzle with --seed.
  if (!a.seedGiven) a.make.seed = clock.NowMilliseconds();

  platform::Screen screen;
  platform::ScriptKeyboard keys;
  // PlaceSolutionWord draws from this generator further down. It gets the same seed as the options
  // of the fill, so a repeated seed covers the solution word's boxes too.
  platform::Random random(a.make.seed);
  console::Console c(screen, keys, clock, console::LatticeFigures());
  lattice::LatticeState state(c, files, system, random);
  if (const std::string fault = LoadWorkDirectory(state, kPrinter); !fault.empty())
    return BadInput(err, {}, fault);
  // The check needs the letter table just loaded but prints nothing, so it leaves before the
  // printer's page format is tested.
  if (!a.check.empty()) return RunCheck(state, a.check, out, err);
  if (output::PageFormatOf(state.printer) != output::PageFormat::kPdf)
    return BadInput(err, std::string(kPrinter) + ".PRT", "does not describe PDF pages");

  output::PrintOptions print;
  print.layout = output::Layout::kArrow;
  print.withTitle = true;
  print.title = puzzle::WithoutFileExtension(a.output);
  print.ownTitle = platform::Utf8ToCp437(a.title);
  print.withSolution = true;
  // Converted before it is upper-cased, because the letter table deals in the single-byte letters
  // of code page 437. The length and letter tests below look at this converted form.
  print.solutionWord = state.letters.UpperCase(platform::Utf8ToCp437(a.solution));
  if (print.solutionWord.size() > kSolutionWordCapacity ||
      (!print.solutionWord.empty() && !state.letters.AllLetters(print.solutionWord)))
    return BadInput(err, {}, "--solution takes a word of the letter table's letters");

  puzzle::Puzzle p(state.letters);
  // The start grid gives letters and blocks alone: definitions are not asked for, since the clues
  // come from the word sets.
  if (std::string failedFile, fault;
      !a.grid.empty() && !ReadPuzzleFiles(files, a.grid, false, p, failedFile, fault, err))
    return BadInput(err, failedFile, fault);
  // Scores are loaded before the words are read, because Build weighs each word against them. A
  // score file that cannot be read ends the run; a bad line in it is only reported.
  for (const words::ScoreFileReading& r : LoadWordScores(state)) {
    if (r.error != 0) return BadInput(err, r.file, "cannot be read");
    for (const std::string& line : words::BadLineReport(r))
      err << "lattice-make: " << platform::EscapeControls(line) << "\n";
  }
  ArrowWords words(state.letters, ArrowClueCell(state.printer), a.keepVulgar);
  // Has to come before Read, whose Build applies the minimum. The object keeps a pointer to these
  // scores and a reference to the letter table, so state must outlive it.
  words.SetMinimum(state.wordScores, a.minScore);
  words.Read(state.wordStore);  // no key can stop the scan here
  // Stops early only if the score left words out. A word set without one usable clue therefore
  // goes on to kNoWords and ends as bad input, status 2, not as a failed search.
  if (const std::string few = TooFewWords(words.List(), a.make);
      words.BelowMinimum() > 0 && !few.empty()) {
    out << "no arrow puzzle " << platform::EscapeControls(print.title) << ": --min-score "
        << a.minScore << " leaves " << few << "\n";
    return kMakeNoneFound;
  }
  fill::ArrowFillProgress quiet;
  const MakeResult made = MakeArrowPuzzle(p, words, clock, a.make, quiet);
  const std::string name = platform::EscapeCp437Name(print.title);
  // Only kMade goes on to the writing. A wrong size, unusable start letters or a lack of words is
  // the user's input and gives status 2; a search that ran out or was stopped gives status 1.
  switch (made.outcome) {
    case MakeOutcome::kMade:
      break;
    case MakeOutcome::kBadSize:
      return BadInput(err, {}, "--size lies outside 3x3 to 50x60");
    case MakeOutcome::kBadLetters:
      return BadInput(err, a.grid,
                      "letters in the first row or column, or cells outside the size: no "
                      "arrow puzzle can be made");
    case MakeOutcome::kNoWords:
      return BadInput(err, {},
                      "no word of the word sets has a clue that fits the clue cell of " +
                          std::string(kPrinter) + ".PRT");
    case MakeOutcome::kNoneFound:
    case MakeOutcome::kStopped:
      out << "no arrow puzzle " << name << " found in " << Seconds(made.milliseconds)
          << " s (seed " << a.make.seed << ", " << Counted(made.patterns, "pattern") << ")\n";
      return kMakeNoneFound;
  }
  // What the check of a written puzzle would find, before anything is written.
  if (!CheckArrowPuzzle(p).Complete()) {
    out << "no complete arrow puzzle " << name << " (seed " << a.make.seed << ")\n";
    return kMakeNoneFound;
  }
  // Needs the filled grid, where the word has to find its letters, and comes before WriteFiles,
  // whose print takes the positions set here. Without --solution the step is skipped.
  if (!print.solutionWord.empty() &&
      !output::PlaceSolutionWord(p, p.usedRows, output::PrintedColumns(p, p.usedRows),
                                 print.solutionWord, random, print.solutionPositions)) {
    out << "the solution word does not fit the puzzle " << name << " (seed " << a.make.seed
        << ")\n";
    return kMakeNoneFound;
  }

  p.fileName = puzzle::SetExtension(a.output, 'L');
  std::vector<std::string> warnings;
  std::string fault;
  if (!WriteFiles(state, p, print, a.output, warnings, fault, err))
    return BadInput(err, fault, "cannot be written");
  // The files are already in place, so a warning is told but leaves the status at 0.
  for (const std::string& w : warnings)
    err << "lattice-make: "
        << platform::EscapeCp437Name(puzzle::SetExtension(a.output, 'P'))
        << ": " << platform::EscapeControls(platform::Cp437ToUtf8(w)) << "\n";
  out << "made " << name << ": " << a.make.rows << " x " << a.make.columns << ", " << made.words
      << " words, " << made.clued << " clued, seed " << a.make.seed << ", "
      << Counted(made.patterns, "pattern") << ", " << Counted(made.rounds, "round") << ", time "
      << Seconds(made.milliseconds) << " s\n";
  return kMakeComplete;
}

}  // namespace make
