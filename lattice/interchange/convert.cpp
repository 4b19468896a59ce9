/*
 * Runs a conversion in stages: arguments, kinds of file, letter table, reading into one Puzzle,
 * making the output in memory, and writing. A fault in an earlier stage ends the run before
 * WriteFiles, so a refused input leaves the target alone. Reading and making the output add to the
 * same Simplifications, which become one line after a successful write. Faults found from reading
 * onward travel as a Failure and are printed in one place.
 */
#include "lattice/interchange/convert.h"

#include <cctype>
#include <memory>
#include <optional>

#include "lattice/interchange/exchange_files.h"
#include "lattice/config/tool_letter_table.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"
#include "platform/dos_name.h"
#include "platform/escaped_text.h"
#include "platform/file_replacement.h"

namespace interchange {
namespace {

constexpr std::string_view kUsage =
    "usage: lattice-convert [--table FILE.LCT] IN OUT\n"
    "Converts a puzzle between the grid file NAME.RTL (with its definitions\n"
    "file NAME.RTD), NAME.ipuz and NAME.puz, by the names' extensions.\n"
    "  --table FILE.LCT  the letter table that says what a letter of the grid\n"
    "                    is (GERMAN.LCT reads an umlaut as its letter); default:\n"
    "                    the table LATTICE.CFG in the current directory names,\n"
    "                    without one the letters A to Z\n"
    "Exit status: 0 converted (what the target format cannot carry is named\n"
    "on one line), 2 refused (one line names the file and the fault).\n";

enum class Kind { kUnknown, kGridFile, kIpuz, kPuz };

// The exchange formats are asked for first; what remains is compared in upper case, so "p.rtl" is
// a grid file. Either name of the pair, .RTL or .RTD, stands for both files.
Kind KindOfName(std::string_view name) {
  switch (FormatOfName(name)) {
    case Format::kIpuz: return Kind::kIpuz;
    case Format::kPuz: return Kind::kPuz;
    case Format::kNone: break;
  }
  std::string extension(name.substr(puzzle::WithoutFileExtension(name).size()));
  // The cast matters: toupper is undefined for the negative values a plain char may have above
  // 0x7F.
  for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return extension == ".RTL" || extension == ".RTD" ? Kind::kGridFile : Kind::kUnknown;
}

// The name is that of the file at fault, which may differ from the argument: P.RTL on the command
// line can fail as P.RTD.
struct Failure {
  std::string name;
  std::string fault;
};

// A message line about a file; names and faults may hold bytes of the
// command line and of the files read.
void FileLine(std::ostream& err, std::string_view name, std::string_view text) {
  err << platform::EscapeCp437Name(name) << ": "
      << platform::EscapeControls(text) << "\n";
}

// What the lock of a grid file's set found left by interrupted saves.
void ReportSettled(std::ostream& err, const std::string& gridName,
                   const platform::FileSetReport& settled) {
  for (const auto& [name, text] : puzzle::SettledNotes(gridName, settled))
    FileLine(err, name, text);
}

// Reads the grid file and, when there is one, its definitions file. A
// definitions file that is there but cannot be read (not a regular file,
// no permission, a read error) refuses the conversion.
std::optional<Failure> ReadGridFiles(platform::FileSystem& files, std::string_view name,
                                     puzzle::Puzzle& s, int& droppedEntries, std::ostream& err) {
  // IN may name the definitions file, so the grid's name is derived from it.
  const std::string gridName = puzzle::SetExtension(name, 'L');
  puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(files, gridName);
  // Reported ahead of the error check, so the notes also appear when the read itself fails.
  ReportSettled(err, gridName, read.settled);
  if (read.error != 0)
    return Failure{read.failedFile, read.gridOpened ? "cannot be read" : "cannot be opened"};
  s.working = read.grid;
  // No definitions means there was no such file; the puzzle then simply has no clues.
  if (read.definitions) {
    puzzle::DefinitionsFile& definitions = *read.definitions;
    // One bad line refuses the whole file, since going on would lose a clue unnoticed.
    if (definitions.refusedLines > 0)
      return Failure{puzzle::SetExtension(name, 'D'),
                     std::to_string(definitions.refusedLines) +
                         " lines are neither entries nor section lines"};
    // The mark and the key stand in the definitions file, so the letters can be restored only
    // after it is read. This must precede OrderEntries, which works on the finished grid.
    if (definitions.scrambled)
      puzzle::UnscrambleGrid(s.working, puzzle::LetterScrambler(definitions.key));
    s.across = std::move(definitions.across);
    s.down = std::move(definitions.down);
  }
  // The grid was assigned directly, so its extent is worked out anew before the entries are
  // ordered.
  s.MarkExtentStale();
  puzzle::UpdateExtent(s);
  droppedEntries = puzzle::OrderEntries(s);
  return std::nullopt;
}

// Writes all files or none: the grid and definitions files as one set.
std::optional<Failure> WriteFiles(platform::FileSystem& files,
                                  const std::vector<std::pair<std::string, std::string>>& contents,
                                  std::ostream& err) {
  // Two entries mean the grid and definitions pair. The grid file must come first, as its name
  // stands for the set.
  if (contents.size() == 2) {
    const puzzle::WrittenPuzzleFiles written =
        puzzle::WritePuzzleContents(files, contents[0].first, contents);
    ReportSettled(err, contents[0].first, written.settled);
    if (written.error != 0) return Failure{written.failedFile, "cannot be written"};
    return std::nullopt;
  }
  for (const auto& [name, bytes] : contents) {
    int error = 0;
    std::unique_ptr<platform::FileReplacement> out =
        platform::FileReplacement::Begin(files, name, &error);
    // A failed Write skips Commit, so the new bytes never take the place of the old file.
    if (!out || out->Write(bytes) != 0 || out->Commit() != 0)
      return Failure{name, "cannot be written"};
  }
  return std::nullopt;
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, platform::FileSystem& files,
               std::ostream& out, std::ostream& err) {
  // Help is given only when it is the sole argument; beside others, "--help" is an unknown option.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  std::vector<std::string> names;
  std::string tableName;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--table") {
      // An empty name is refused because an empty `tableName` means that no table was given. The
      // next argument is taken even if it starts with "-", and the last --table wins.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        err << "lattice-convert: --table needs a file name (see --help)\n";
        return 2;
      }
      tableName = platform::DosNameFromHost(args[++i]);
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      FileLine(err, "lattice-convert", "unknown option " + args[i] + " (see --help)");
      return 2;
    } else {
      // Named on disk as the rest of the suite names it: code page 437.
      names.push_back(platform::DosNameFromHost(args[i]));
    }
  }
  if (names.size() != 2) {
    err << "lattice-convert: expects IN and OUT (see --help)\n";
    return 2;
  }
  const std::string& in = names[0];
  const std::string& target = names[1];
  const Kind inKind = KindOfName(in);
  const Kind outKind = KindOfName(target);
  // IN comes first, so it is the one named when both kinds are unknown.
  for (const auto& [name, kind] : {std::pair{in, inKind}, std::pair{target, outKind}})
    if (kind == Kind::kUnknown) {
      FileLine(err, name, "unknown kind of file (.RTL, .ipuz or .puz)");
      return 2;
    }
  if (!puzzle::HasBaseName(target)) {
    FileLine(err, target, "needs a name before the extension (not a folder, not a hidden name)");
    return 2;
  }

  config::LetterTable letters;
  std::string tableFile;
  std::string tableFault;
  // The fault may concern a table the configuration names, so the file's name comes back with it.
  if (!config::LoadToolLetterTable(files, tableName, letters, tableFile, tableFault)) {
    FileLine(err, tableFile, tableFault);
    return 2;
  }
  puzzle::Puzzle s(letters);
  PuzzleInfo info;
  Simplifications notes;
  std::optional<Failure> failure;
  int droppedEntries = 0;
  if (inKind == Kind::kGridFile) {
    failure = ReadGridFiles(files, in, s, droppedEntries, err);
    // The title is made from the file name here; an exchange file brings its own info.
    info.title = TitleOfName(in);
  } else {
    ImportedPuzzle p;
    // Stands when OpenRead gives no file, as ReadExchangeFile is then not called to set a fault.
    std::string fault = "cannot be opened";
    int error = 0;
    std::unique_ptr<platform::InputFile> file = files.OpenRead(in, &error);
    if (file && ReadExchangeFile(*file, inKind == Kind::kPuz ? Format::kPuz : Format::kIpuz,
                                 letters, p, notes, fault)) {
      AdoptPuzzle(p, s);
      info = p.info;
    } else {
      failure = Failure{in, fault};
    }
    // Closed on success and on failure alike, before any output is written.
    if (file) file->Close();
  }

  // Holds the complete output by file name, so a fault while making it comes before the first
  // write.
  std::vector<std::pair<std::string, std::string>> contents;
  if (!failure && outKind == Kind::kGridFile) {
    // Both entries are added even without clues, grid first, as WriteFiles expects.
    contents.emplace_back(puzzle::SetExtension(target, 'L'), puzzle::GridFileText(s, nullptr));
    contents.emplace_back(puzzle::SetExtension(target, 'D'), puzzle::DefinitionsFileText(s, ""));
  } else if (!failure) {
    std::string bytes;
    std::string fault;
    // A fault here lies in the puzzle, not in the target, so IN is named: an empty grid is
    // reported for EMPTY.RTL.
    if (ExchangeFileBytes(outKind == Kind::kPuz ? Format::kPuz : Format::kIpuz, s, info, bytes,
                          notes, fault))
      contents.emplace_back(target, std::move(bytes));
    else
      failure = Failure{in, fault};
  }
  if (!failure) failure = WriteFiles(files, contents, err);
  if (failure) {
    FileLine(err, failure->name, failure->fault);
    return 2;
  }
  if (droppedEntries > 0)
    notes.droppedClues += droppedEntries;
  // Simplifications are no failure: the line names the target and the status stays 0.
  if (notes.Any()) FileLine(err, target, notes.Summary());
  return 0;
}

}  // namespace interchange
