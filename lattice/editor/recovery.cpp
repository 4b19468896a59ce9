#include "lattice/editor/recovery.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"

namespace editor {
namespace {

constexpr int kRecoveryQuestion = 239;
constexpr int kUnreadable = 250;
constexpr int kRenamedAside = 251;

constexpr std::string_view kRecoveryStem = "RECOVER";
constexpr std::string_view kUnreadStem = "UNREAD";
// Numbers tried before giving up: every one of them taken means something
// is badly wrong in the directory.
constexpr int kMostPairs = 999;

std::string NumberedGridName(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number) + ".RTL";
}

std::string DefinitionsNameOf(std::string_view gridName) {
  return puzzle::SetExtension(gridName, 'D');
}

// A grid file that holds nothing: a number taken by a writer that did not
// get to write (a puzzle always has a grid line or a definitions file).
bool EmptyFile(platform::FileSystem& files, const std::string& name) {
  int error = 0;
  std::unique_ptr<platform::InputFile> file = files.OpenRead(name, &error);
  if (!file) return false;
  char byte = 0;
  const bool empty = file->Read(&byte, 1) == 0;
  file->Close();
  return empty;
}

// Takes the first free number of `stem` for a grid file and its
// definitions file, a number where neither name is there yet (a file, a
// directory, a device): the grid file is created empty, in one step with
// the test, so that no other process takes the same number. Returns the
// grid file's name: the one taken, or with *error set the one that failed.
std::string TakeFreeNumber(platform::FileSystem& files, std::string_view stem, int* error) {
  std::string name;
  for (int number = 1; number <= kMostPairs; ++number) {
    name = NumberedGridName(stem, number);
    if (files.Exists(DefinitionsNameOf(name))) continue;
    std::unique_ptr<platform::OutputFile> claim = files.CreateNew(name, error);
    if (!claim) {
      if (*error == platform::doserr::kFileExists || files.ExistsAsNonFile(name)) continue;
      return name;
    }
    *error = claim->Close();
    if (*error != 0) files.Remove(name);
    return name;
  }
  *error = platform::doserr::kFileExists;
  return name;
}

// The one write of a recovery: grid and definitions replaced as a pair.
int WriteRecoveryFiles(platform::FileSystem& files, const std::string& gridName,
                       const EditorState& saved) {
  // Written as one set, which first settles an earlier write cut between
  // its renames, so that it is never finished later over this one.
  return puzzle::WritePuzzleContents(
             files, gridName,
             {{gridName, puzzle::GridFileText(saved, nullptr)},
              {DefinitionsNameOf(gridName), puzzle::DefinitionsFileText(saved, "")}})
      .error;
}

// The number of a recovery grid file name ("RECOVER12.RTL" 12, the
// unnumbered one 0), or -1 for any other name.
int RecoveryNumber(std::string_view name) {
  std::string upper(name);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  std::string_view rest(upper);
  if (!rest.starts_with(kRecoveryStem) || !rest.ends_with(".RTL")) return -1;
  rest = rest.substr(kRecoveryStem.size(), rest.size() - kRecoveryStem.size() - 4);
  if (rest.empty()) return 0;
  if (rest.size() > 6 || rest.front() == '0' ||
      !std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return -1;
  return std::stoi(std::string(rest));
}

// The recovery grid files of the work directory in the order they are
// offered.
std::vector<std::string> RecoveryGridFiles(platform::FileSystem& files) {
  std::vector<std::pair<int, std::string>> found;
  for (const platform::DirEntry& entry : files.List("RECOVER*.RTL")) {
    const int number = RecoveryNumber(entry.name);
    if (!entry.directory && number >= 0) found.emplace_back(number, entry.name);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& [number, name] : found) names.push_back(std::move(name));
  return names;
}

// Renames a recovery pair to the first free UNREAD number; the name its
// grid file got, or empty when it could not be moved. A definitions name
// that is not a file stays where it is.
std::string RenameAside(platform::FileSystem& files, const std::string& gridName) {
  int error = 0;
  const std::string aside = TakeFreeNumber(files, kUnreadStem, &error);
  if (error != 0) return std::string();
  if (files.Rename(gridName, aside) != 0) {
    files.Remove(aside);
    return std::string();
  }
  const std::string definitions = DefinitionsNameOf(gridName);
  if (files.Exists(definitions) && !files.ExistsAsNonFile(definitions))
    files.Rename(definitions, DefinitionsNameOf(aside));
  return aside;
}

// A pair that does not read is said (which file, why) and moved aside,
// so that it is not offered again and again.
void SetAsideUnreadable(Editor& e, const std::string& gridName, const puzzle::PuzzleFiles& read) {
  console::Console& c = e.console();
  std::string text = read.failedFile.empty() ? gridName : read.failedFile;
  c.messageText = std::to_string(read.error);
  if (console::FetchMessage(c, kUnreadable)) text += c.messageText;
  const std::string aside = RenameAside(e.app.files, gridName);
  c.messageText = aside;
  if (!aside.empty() && console::FetchMessage(c, kRenamedAside)) text += c.messageText;
  ShowBoxText(e, text);
  console::BeepAndReadKey(c);
  CloseMessageBox(e);
}

// The pair read becomes the editor's puzzle, unsaved and without a name.
void LoadRecovery(Editor& e, puzzle::PuzzleFiles& read) {
  EditorState& s = e.puzzle;
  ClearPuzzle(e);
  s.working = read.grid;
  if (read.definitions) {
    s.across = std::move(read.definitions->across);
    s.down = std::move(read.definitions->down);
  }
  // Saved under a name of the user's choosing, not over the recovery pair.
  s.fileName.clear();
  ShowFileName(e);
  s.MarkExtentStale();
  UpdateExtent(s);
  ShowExtent(e);
  RedrawGrid(e);
  OrderEntriesAndReport(e);
  s.modified = true;
}

void RemovePair(platform::FileSystem& files, const std::string& gridName) {
  files.Remove(gridName);
  files.Remove(DefinitionsNameOf(gridName));
}

// The line for stderr about a puzzle that could not be kept, in the form
// of the command-line tools' errors (the screen is gone by then).
std::string NotKeptLine(const RecoveryWrite& written) {
  if (written.error == 0) return std::string();
  return written.gridName + ": the unsaved puzzle cannot be written (error " +
         std::to_string(written.error) + ")";
}

}  // namespace

std::string RecoveryGridName(int number) { return NumberedGridName(kRecoveryStem, number); }

RecoveryWrite WriteRecoveryPair(const Editor& e) {
  const EditorState& s = e.puzzle;
  if (!s.modified || s.locked) return {};
  platform::FileSystem& files = e.app.files;
  // What Ctrl-S writes: the grid to its extent, the entries in grid order
  // without those of words no longer in the grid.
  EditorState saved = s;
  if (s.runStart) saved.working = *s.runStart;
  saved.MarkExtentStale();
  UpdateExtent(saved);
  puzzle::OrderEntries(saved);
  RecoveryWrite written;
  written.gridName = TakeFreeNumber(files, kRecoveryStem, &written.error);
  if (written.error != 0) return written;
  written.error = WriteRecoveryFiles(files, written.gridName, saved);
  // The number goes back unless the write got as far as the grid file.
  if (written.error != 0 && EmptyFile(files, written.gridName)) files.Remove(written.gridName);
  return written;
}

bool OfferRecoveryPairs(Editor& e) {
  platform::FileSystem& files = e.app.files;
  console::Console& c = e.console();
  // Writers of the unnumbered pair did not create the grid file first.
  puzzle::SettlePuzzleFiles(files, kUnnumberedRecoveryGridName);
  for (const std::string& gridName : RecoveryGridFiles(files)) {
    puzzle::SettlePuzzleFiles(files, gridName);
    if (files.ExistsAsNonFile(gridName) || !files.Exists(gridName)) continue;
    if (EmptyFile(files, gridName) && !files.Exists(DefinitionsNameOf(gridName))) {
      files.Remove(gridName);  // a number taken by a writer that was cut short
      continue;
    }
    puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(files, gridName);
    if (read.error != 0) {
      SetAsideUnreadable(e, gridName, read);
      continue;
    }
    c.messageText = gridName;
    ShowBoxMessage(e, kRecoveryQuestion);
    const bool load = console::AskYesNo(c);
    CloseMessageBox(e);
    if (load) LoadRecovery(e, read);
    RemovePair(files, gridName);
    if (load) return true;
  }
  return false;
}

RecoveryOnSessionEnd::RecoveryOnSessionEnd(Editor& e) : editor_(e) {
  e.console().keyboard.SetSessionEndHook(
      [&e] { return NotKeptLine(WriteRecoveryPair(e)); });
}

RecoveryOnSessionEnd::~RecoveryOnSessionEnd() {
  editor_.console().keyboard.SetSessionEndHook(nullptr);
}

RecoveryFromRunStart::RecoveryFromRunStart(EditorState& s) : puzzle_(s) {
  puzzle_.runStart = puzzle_.working;
}

RecoveryFromRunStart::~RecoveryFromRunStart() { Accept(); }

void RecoveryFromRunStart::Accept() { puzzle_.runStart.reset(); }

}  // namespace editor
