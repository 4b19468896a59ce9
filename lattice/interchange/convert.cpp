#include "lattice/interchange/convert.h"

#include <cctype>
#include <memory>
#include <optional>

#include "lattice/interchange/exchange_files.h"
#include "lattice/output/file_names.h"
#include "lattice/output/grid_file_format.h"
#include "platform/file_replacement.h"
#include "platform/pair_replacement.h"

namespace interchange {
namespace {

constexpr std::string_view kUsage =
    "usage: lattice-convert IN OUT\n"
    "Converts a puzzle between the grid file NAME.RTL (with its definitions\n"
    "file NAME.RTD), NAME.ipuz and NAME.puz, by the names' extensions.\n"
    "Exit status: 0 converted (what the target format cannot carry is named\n"
    "on one line), 2 refused (one line names the file and the fault).\n";

enum class Kind { kUnknown, kGridFile, kIpuz, kPuz };

Kind KindOfName(std::string_view name) {
  switch (FormatOfName(name)) {
    case Format::kIpuz: return Kind::kIpuz;
    case Format::kPuz: return Kind::kPuz;
    case Format::kNone: break;
  }
  std::string extension(name.substr(output::WithoutFileExtension(name).size()));
  for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return extension == ".RTL" || extension == ".RTD" ? Kind::kGridFile : Kind::kUnknown;
}

struct Failure {
  std::string name;
  std::string fault;
};

// Reads the grid file and, when there is one, its definitions file.
std::optional<Failure> ReadGridFiles(platform::FileSystem& files, std::string_view name,
                                     editor::EditorState& s, int& droppedEntries) {
  const std::string gridName = output::SetExtension(name, 'L');
  int error = 0;
  std::unique_ptr<platform::InputFile> file = files.OpenRead(gridName, &error);
  if (!file) return Failure{gridName, "cannot be opened"};
  output::ReadGridFile(*file, s.working);
  file->Close();
  const std::string definitionsName = output::SetExtension(name, 'D');
  if (std::unique_ptr<platform::InputFile> d = files.OpenRead(definitionsName, &error)) {
    output::DefinitionsFile definitions = output::ReadDefinitionsFile(*d);
    d->Close();
    if (definitions.refusedLines > 0)
      return Failure{definitionsName, std::to_string(definitions.refusedLines) +
                                          " lines are neither entries nor section lines"};
    if (definitions.scrambled)
      output::UnscrambleGrid(s.working, output::LetterScrambler(definitions.key));
    s.across = std::move(definitions.across);
    s.down = std::move(definitions.down);
  }
  s.MarkExtentStale();
  editor::UpdateExtent(s);
  droppedEntries = editor::OrderEntries(s);
  return std::nullopt;
}

// Writes all files or none.
std::optional<Failure> WriteFiles(platform::FileSystem& files,
                                  const std::vector<std::pair<std::string, std::string>>& contents) {
  std::vector<std::unique_ptr<platform::FileReplacement>> out;
  for (const auto& [name, bytes] : contents) {
    int error = 0;
    out.push_back(platform::FileReplacement::Begin(files, name, &error));
    if (!out.back() || out.back()->Write(bytes) != 0 || out.back()->Close() != 0)
      return Failure{name, "cannot be written"};
  }
  if (out.size() == 2) {  // grid and definitions
    if (platform::CommitPair(*out[0], *out[1]) != 0)
      return Failure{contents[0].first, "cannot be written"};
    return std::nullopt;
  }
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i]->Commit() != 0) return Failure{contents[i].first, "cannot be written"};
  return std::nullopt;
}

// A save of the grid file pair of `name` that a killed process left between
// its two renames is finished before the pair is read or written.
void FinishInterruptedSave(platform::FileSystem& files, const std::string& name,
                           std::ostream& err) {
  const std::string grid = output::SetExtension(name, 'L');
  if (platform::FinishInterruptedPair(files, grid) > 0)
    err << grid << ": an interrupted save of the grid and definitions was completed\n";
}

}  // namespace

int RunConvert(const std::vector<std::string>& args, platform::FileSystem& files,
               std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.size() != 2) {
    err << "lattice-convert: expects IN and OUT (see --help)\n";
    return 2;
  }
  const std::string& in = args[0];
  const std::string& target = args[1];
  const Kind inKind = KindOfName(in);
  const Kind outKind = KindOfName(target);
  for (const auto& [name, kind] : {std::pair{in, inKind}, std::pair{target, outKind}})
    if (kind == Kind::kUnknown) {
      err << name << ": unknown kind of file (.RTL, .ipuz or .puz)\n";
      return 2;
    }

  if (inKind == Kind::kGridFile) FinishInterruptedSave(files, in, err);
  if (outKind == Kind::kGridFile) FinishInterruptedSave(files, target, err);

  const config::LetterTable letters = config::CapitalLetterTable();
  editor::EditorState s(letters);
  PuzzleInfo info;
  Simplifications notes;
  std::optional<Failure> failure;
  int droppedEntries = 0;
  if (inKind == Kind::kGridFile) {
    failure = ReadGridFiles(files, in, s, droppedEntries);
    info.title = TitleOfName(in);
  } else {
    ImportedPuzzle p;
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
    if (file) file->Close();
  }

  std::vector<std::pair<std::string, std::string>> contents;
  if (!failure && outKind == Kind::kGridFile) {
    contents.emplace_back(output::SetExtension(target, 'L'), output::GridFileText(s, nullptr));
    contents.emplace_back(output::SetExtension(target, 'D'), output::DefinitionsFileText(s, ""));
  } else if (!failure) {
    std::string bytes;
    std::string fault;
    if (ExchangeFileBytes(outKind == Kind::kPuz ? Format::kPuz : Format::kIpuz, s, info, bytes,
                          notes, fault))
      contents.emplace_back(target, std::move(bytes));
    else
      failure = Failure{in, fault};
  }
  if (!failure) failure = WriteFiles(files, contents);
  if (failure) {
    err << failure->name << ": " << failure->fault << "\n";
    return 2;
  }
  if (droppedEntries > 0)
    notes.droppedClues += droppedEntries;
  if (notes.Any()) err << target << ": " << notes.Summary() << "\n";
  return 0;
}

}  // namespace interchange
