/*
 * Manages the single extract file held in `state.extract`. Opening closes any file already there,
 * then appends to or creates the named one; entries are validated before they are written, and
 * closing empties the state again.
 */
#include "lexedit/extract_file.h"

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "lexedit/entry_validation.h"
#include "lexedit/lexedit_state.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kExtractFilePrompt = 124;
constexpr int kExtractClosed = 51;
constexpr int kAppendQuestion = 52;
constexpr int kCannotAppend = 53;
constexpr int kOverwriteQuestion = 54;
constexpr int kExtractOpened = 55;
constexpr int kCloseFailed = 95;
constexpr int kOpenedPauseSeconds = 2;

}  // namespace

// The cut comes after the extension, so the result never exceeds 60 characters: 58 typed without a
// "." end in ".T". An empty name stays empty, which the caller takes as a cancel.
std::string TextFileName(std::string name) {
  if (!name.empty() && name.find('.') == std::string::npos) name += ".TXT";
  return name.substr(0, kFileNameCapacity);
}

void CloseExtractFile(LexeditState& state) {
  ExtractFile& extract = state.extract;
  if (!extract.IsOpen()) return;
  console::Console& c = state.console;
  console::ShowMessage(c, kExtractClosed);
  console::WriteLine(c, extract.name);
  if (extract.file->Close() != 0) console::ShowMessage(c, kCloseFailed);
  // Done even when closing failed, so that the name and the file are always forgotten together.
  extract.file.reset();
  extract.name.clear();
}

void OpenExtractFile(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  console::ShowMessage(c, kExtractFilePrompt);
  const std::string name = TextFileName(console::ReadLine(c, kFileNameCapacity));
  if (name.empty()) return;
  // From here on the former extract file is gone: a refused overwrite or a failed open leaves none
  // open, while the empty name above keeps it.
  CloseExtractFile(state);
  int error = 0;
  std::unique_ptr<platform::OutputFile> file;
  if (state.files.Exists(name)) {
    console::Write(c, name);
    console::ShowMessage(c, kAppendQuestion);
    if (console::AskYesNo(c)) {
      console::EndLine(c);
      file = state.files.Append(name, &error);
      if (!file) {
        ReportFile(state, name, kCannotAppend, report::kNameAndMessage | report::kBeepAndWait);
        return;
      }
    } else {
      console::EndLine(c);
      console::Write(c, name);
      console::ShowMessage(c, kOverwriteQuestion);
      const bool overwrite = console::AskYesNo(c);
      console::EndLine(c);
      if (!overwrite) return;
    }
  }
  // Still null for a new name or an accepted overwrite; a file opened for appending must not be
  // created anew.
  if (!file) file = state.files.Create(name, &error);
  if (!file) {
    ReportFile(state, name, filemsg::kCannotCreate,
               report::kNameAndMessage | report::kBeepAndWait);
    return;
  }
  state.extract.file = std::move(file);
  state.extract.name = name;
  c.messageText = name;
  console::ShowMessage(c, kExtractOpened);
  console::Wait(c, kOpenedPauseSeconds);
}

bool AppendToExtractFile(LexeditState& state, const std::string& entry) {
  if (!state.extract.IsOpen()) return false;
  std::string line;
  // With the swap on, "animal=CHAT" is written as "CHAT=animal". A false result may also mean that
  // no file is open or that the write failed.
  if (!ValidateEntry(state, entry, true, line)) return false;
  return state.extract.file->Write(line + "\r\n") == 0;
}

}  // namespace lexedit
