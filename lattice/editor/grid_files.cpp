#include "lattice/editor/grid_files.h"

#include <memory>
#include <optional>
#include <string>

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/editor/editor_screen.h"
#include "lattice/interchange/exchange_files.h"
#include "lattice/editor/destination.h"
#include "lattice/puzzle/file_names.h"
#include "lattice/puzzle/grid_file_format.h"
#include "lattice/puzzle/puzzle_files.h"

namespace editor {
namespace {

constexpr int kNotFound = 44;
constexpr int kScrambleQuestion = 61;
constexpr int kKeyPrompt = 62;
constexpr int kUnscrambling = 64;
constexpr int kFileNamePrompt = 87;
constexpr int kWriteError = 98;
constexpr int kLockQuestion = 159;
constexpr int kNotReadable = 222;
constexpr int kSimplified = 223;
constexpr int kEmptyGrid = 224;
constexpr int kDropEntriesQuestion = 231;
constexpr int kLoadPrompt = 232;
constexpr int kCannotOpen = 233;
constexpr int kPairFinished = 235;
constexpr int kForeignPairFile = 240;
constexpr int kSaveUndone = 241;

// The edit file as the configuration keeps it: a grid file without its
// extension, an exchange file (.IPUZ, .PUZ) with it, so that the automatic
// load at entry opens the file last used.
std::string EditFileName(std::string_view name) {
  if (interchange::FormatOfName(name) != interchange::Format::kNone) return std::string(name);
  return puzzle::WithoutFileExtension(name);
}

// The configured edit file follows the grid file last loaded or saved.
void RememberEditFile(editor::Editor& e) {
  config::Settings& settings = e.app.settings;
  std::string base = EditFileName(e.puzzle.fileName);
  if (base == EditFileName(settings.editFile)) return;
  base.resize(std::min(base.size(), config::kFileNameCapacity));
  settings.editFile = std::move(base);
  settings.configChanged = true;
}

// The message box holds `name` followed by message n; a beep and a wait.
void ShowAfterName(editor::Editor& e, const std::string& name, int n) {
  console::Console& c = e.console();
  std::string text = name;
  if (console::FetchMessage(c, n)) text += c.messageText;
  editor::ShowBoxText(e, text);
  console::BeepAndWait(c);
}

// Why a file did not open or read, after its name.
void ReportUnopened(editor::Editor& e, const std::string& name, int error) {
  if (error == platform::doserr::kFileNotFound || error == platform::doserr::kPathNotFound) {
    ShowAfterName(e, name, kNotFound);
    return;
  }
  e.console().messageText = std::to_string(error);
  ShowAfterName(e, name, kCannotOpen);
}

// Asks for the grid file to load, over a listing of the grid files of the
// name's directory, until one opens; null when the user gave no name. With
// autoLoad the configured edit file is tried first without asking. A name
// that does not open is reported with the reason.
std::unique_ptr<platform::InputFile> OpenGridFile(editor::Editor& e, std::string& name) {
  editor::EditorState& s = e.puzzle;
  console::Console& c = e.console();
  for (;;) {
    name = puzzle::SetExtension(name, 'L');
    c.screen.GotoXY(1, 1);
    console::ListFiles(c, e.app.files,
                       console::listing::kNoExtensions + console::listing::kListAndFill,
                       puzzle::kGridColumns, name, {1, 1});
    editor::ShowBoxMessage(e, kLoadPrompt);
    if (s.autoLoad)
      console::Write(c, name);
    else
      editor::EditInMessageBox(e, name, kDestinationNameLength | console::kEditExisting);
    if (name.empty()) return nullptr;
    name = puzzle::SetExtension(console::UpperAscii(name), 'L');
    int error = 0;
    if (std::unique_ptr<platform::InputFile> file = e.app.files.OpenRead(name, &error)) return file;
    ReportUnopened(e, name, error);
    editor::CloseMessageBox(e);
    s.autoLoad = false;
  }
}

// A puzzle loaded from a file with entries is locked on the user's word,
// or at once with its scramble key.
void OfferLock(editor::Editor& e, bool anyEntry, bool scrambled, const std::string& key) {
  editor::EditorState& s = e.puzzle;
  if (!anyEntry) return;
  bool lock = scrambled;
  if (!lock && !s.autoLoad) {
    editor::ShowBoxMessage(e, kLockQuestion);
    lock = console::AskYesNo(e.console());
  }
  if (lock) {
    puzzle::LockPuzzle(s);
    if (scrambled) s.lockWord = key.substr(0, puzzle::kLockWordCapacity);
  }
}

// The side panel and the configured edit file after a load.
void ShowLoadedPuzzle(editor::Editor& e) {
  editor::EditorState& s = e.puzzle;
  editor::ShowFreeMemory(e);
  s.MarkExtentStale();
  editor::UpdateExtent(s);
  editor::ShowExtent(e);
  RememberEditFile(e);
}

// Message 223 and a wait when the format did not carry everything.
void ReportSimplifications(editor::Editor& e, const interchange::Simplifications& notes) {
  if (!notes.Any()) return;
  editor::ShowBoxMessage(e, kSimplified);
  console::BeepAndWait(e.console());
}

// Loads a puzzle of an exchange format: its grid and its clues as entries,
// as if typed. A file that is refused leaves the puzzle as it was.
void LoadExchangeFile(editor::Editor& e, platform::InputFile& file, const std::string& name,
                      interchange::Format format) {
  editor::EditorState& s = e.puzzle;
  interchange::ImportedPuzzle p;
  interchange::Simplifications notes;
  std::string fault;
  if (!interchange::ReadExchangeFile(file, format, *s.letters, p, notes, fault)) {
    ShowAfterName(e, name, kNotReadable);
    return;
  }
  editor::ClearPuzzle(e);
  editor::ClearGrid(s);
  interchange::AdoptPuzzle(p, s);
  s.fileName = name;
  editor::ShowFileName(e);
  ReportSimplifications(e, notes);
  OfferLock(e, !s.across.empty() || !s.down.empty(), false, "");
  ShowLoadedPuzzle(e);
}

// Takes the definitions file read beside the grid just loaded. A scramble
// key unscrambles the grid and locks the puzzle.
void TakeDefinitions(editor::Editor& e, puzzle::DefinitionsFile d) {
  editor::EditorState& s = e.puzzle;
  console::Console& c = e.console();
  if (d.scrambled) {
    editor::ShowBoxMessage(e, kUnscrambling);
    puzzle::UnscrambleGrid(s.working, puzzle::LetterScrambler(d.key));
  }
  for (int i = 0; i < d.refusedLines; ++i) console::Beep(c);
  const bool anyEntry = !d.across.empty() || !d.down.empty();
  s.across = std::move(d.across);
  s.down = std::move(d.down);
  editor::OrderEntriesAndReport(e);
  OfferLock(e, anyEntry, d.scrambled, d.key);
}

// What the reader or writer of `gridName` found left by interrupted saves:
// a save finished (message 235) or undone (241), a pair file that is not a
// save of this puzzle and stays as it is (240).
void ShowSettledSaves(editor::Editor& e, const std::string& gridName,
                      const platform::FileSetReport& settled) {
  if (settled.finished > 0) ShowAfterName(e, gridName, kPairFinished);
  if (settled.rolledBack > 0) ShowAfterName(e, gridName, kSaveUndone);
  for (const std::string& pairFile : settled.refused)
    ShowAfterName(e, pairFile, kForeignPairFile);
}

// Sends text line by line, each line ended by OutNewLine.
void SendLines(output::OutputChannel& out, std::string_view text) {
  for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;
       text.remove_prefix(end + 2)) {
    out.OutText(text.substr(0, end));
    out.OutNewLine();
  }
  out.OutText(text);
}

// The scramble key for a save: empty for none.
std::string AskScrambleKey(editor::Editor& e) {
  editor::ShowBoxMessage(e, kScrambleQuestion);
  if (!console::AskYesNo(e.console())) return {};
  editor::ShowBoxMessage(e, kKeyPrompt);
  std::string key;
  editor::EditInMessageBox(e, key, static_cast<int>(puzzle::kSavedKeyCapacity));
  return key;
}

}  // namespace

void LoadPuzzle(editor::Editor& e) {
  editor::EditorState& s = e.puzzle;
  if (!editor::ConfirmDiscard(e)) return;
  std::string name = s.autoLoad ? e.app.settings.editFile : "T";
  std::unique_ptr<platform::InputFile> file = OpenGridFile(e, name);
  if (!file) {
    editor::CloseMessageBox(e);
    editor::RedrawGrid(e);
    return;
  }
  if (const interchange::Format format = interchange::FormatOfName(name);
      format != interchange::Format::kNone) {
    LoadExchangeFile(e, *file, name, format);
    file->Close();
    editor::RedrawGrid(e);
    editor::CloseMessageBox(e);
    return;
  }
  file->Close();
  // Both files are read before the puzzle changes: one that cannot be read
  // to its end is named and the puzzle stays as it was.
  puzzle::PuzzleFiles read = puzzle::ReadPuzzleFiles(e.app.files, name);
  ShowSettledSaves(e, name, read.settled);
  if (read.error != 0) {
    ReportUnopened(e, read.failedFile, read.error);
    editor::CloseMessageBox(e);
    editor::RedrawGrid(e);
    return;
  }
  editor::ClearPuzzle(e);
  s.working = read.grid;
  s.fileName = name;
  editor::ShowFileName(e);

  if (read.definitions) {
    TakeDefinitions(e, std::move(*read.definitions));
    ShowLoadedPuzzle(e);
  } else {
    console::Console& c = e.console();
    std::string text = puzzle::SetExtension(s.fileName, 'D');
    if (console::FetchMessage(c, kNotFound)) text += c.messageText;
    editor::ShowBoxText(e, text);
    console::PressKeyPause(c);
    s.MarkExtentStale();
    editor::UpdateExtent(s);
    editor::ShowExtent(e);
  }
  editor::RedrawGrid(e);
  editor::CloseMessageBox(e);
}

namespace {

// Writes the puzzle in an exchange format to the channel opened on `name`.
// An export leaves the working file and the configured edit file as they
// are: the format cannot hold everything, so the grid and definitions
// files stay the ones that Ctrl-S and the next start use. Only a puzzle
// loaded from such a file has it as its working file.
void SaveExchangeFile(editor::Editor& e, output::OutputChannel& out, const std::string& name,
                      interchange::Format format) {
  editor::EditorState& s = e.puzzle;
  console::Console& c = e.console();
  if (!s.locked) puzzle::OrderEntries(s);
  std::string bytes;
  std::string fault;
  interchange::Simplifications notes;
  const interchange::PuzzleInfo info{interchange::TitleOfName(name), ""};
  if (!interchange::ExchangeFileBytes(format, s, info, bytes, notes, fault)) {
    out.DiscardOutput();
    editor::ShowBoxMessage(e, kEmptyGrid);
    console::BeepAndWait(c);
  } else {
    out.OutText(bytes);
    if (out.CloseOutput()) {
      if (name == s.fileName) s.modified = false;
      ReportSimplifications(e, notes);
    } else {
      editor::ShowBoxMessage(e, kWriteError);
      console::BeepAndWait(c);
    }
  }
  editor::CloseMessageBox(e);
}

// A save drops the entries of words no longer in the grid: asks first,
// saying how many. False when the user keeps them (and may undo).
bool ConfirmDroppingEntries(editor::Editor& e) {
  puzzle::Puzzle ordered = e.puzzle;
  const int dropped = puzzle::OrderEntries(ordered);
  if (dropped == 0) return true;
  console::Console& c = e.console();
  c.messageText = std::to_string(dropped);
  editor::ShowBoxMessage(e, kDropEntriesQuestion);
  const bool yes = console::AskYesNo(c);
  editor::CloseMessageBox(e);
  return yes;
}

}  // namespace

void SavePuzzle(editor::Editor& e) {
  editor::EditorState& s = e.puzzle;
  console::Console& c = e.console();
  if (!s.locked && !ConfirmDroppingEntries(e)) return;
  output::OutputChannel grid(c, e.app.printerPorts, e.app.settings.printerPort);
  const std::string name =
      ChooseDestination(e, grid, 'L', kFileNamePrompt, s.locked ? "" : s.fileName);
  if (name.empty()) return;
  if (const interchange::Format format = interchange::FormatOfName(name);
      format != interchange::Format::kNone) {
    SaveExchangeFile(e, grid, name, format);
    return;
  }
  if (grid.toFile) ShowSettledSaves(e, name, puzzle::SettlePuzzleFiles(e.app.files, name));
  const std::string key =
      !s.locked && e.app.settings.offerScramble ? AskScrambleKey(e) : std::string();

  s.MarkExtentStale();
  editor::UpdateExtent(s);
  std::optional<puzzle::LetterScrambler> scrambler;
  if (!key.empty()) scrambler.emplace(key);
  SendLines(grid, puzzle::GridFileText(s, scrambler ? &*scrambler : nullptr));

  // The definitions go beside the grid file, or to the printer after it.
  // The two files are replaced together: when either cannot be written
  // completely, both keep their old content.
  output::OutputChannel definitions(c, e.app.printerPorts, e.app.settings.printerPort);
  output::OutputChannel* definitionsOut = &grid;
  bool written = grid.outputOk;
  if (!s.locked) {
    puzzle::OrderEntries(s);
    if (grid.toFile) {
      int error = 0;
      definitionsOut = &definitions;
      if (!definitions.OpenFile(e.app.files, puzzle::SetExtension(name, 'D'), &error)) written = false;
    }
    SendLines(*definitionsOut, puzzle::DefinitionsFileText(s, key));
    written = written && definitionsOut->outputOk;
  }
  if (grid.toFile) {
    // Both files complete before either replaces its old content.
    if (definitionsOut != &grid)
      written = written && grid.CloseOutputPair(definitions);
    else
      written = written && grid.CloseOutput();
    if (written) {
      s.modified = false;
      if (!s.locked) {
        s.fileName = name;
        editor::ShowFileName(e);
        RememberEditFile(e);
      }
    }
  }
  if (!written) {
    editor::ShowBoxMessage(e, kWriteError);
    console::BeepAndWait(c);
  }
  editor::CloseMessageBox(e);
}

}  // namespace editor
