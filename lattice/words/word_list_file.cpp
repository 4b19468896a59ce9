/*
 * Loads and saves the word list as text: a size line, a line saying whether words may repeat,
 * letter weights up to an empty line, then words up to a second empty line. ReadWordListLines
 * parses this and returns the first fault, which ReadWordListFile turns into a report;
 * WordListFileLines produces the same layout. LoadWordList frames the reading with PrepareEdit and
 * FinishEdit, and a file loaded or saved becomes the configured one.
 */
#include "lattice/words/word_list_file.h"

#include <algorithm>
#include <memory>

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "lattice/words/word_list_edit.h"
#include "lattice/words/word_set_menu.h"
#include "platform/file_replacement.h"
#include "platform/files.h"

namespace words {
namespace {

constexpr int kNameLength = 60;
constexpr int kDotEvery = 100;

// File names are upper case, with the extension of word list files.
std::string WithWordListExtension(std::string_view name) {
  return console::UpperAscii(console::WithoutExtension(name)) + std::string(kWordListExtension);
}

// The name typed after a listing of the word list files; empty to cancel.
std::string AskWordListName(WordStore& store) {
  console::Console& c = store.env.console;
  c.screen.ClearScreen();
  console::ListFiles(c, store.env.files, console::listing::kNoExtensions + console::listing::kList,
                     79, "*" + std::string(kWordListExtension));
  console::EndLine(c);
  if (console::FetchMessage(c, msg::kFileNamePrompt)) console::Write(c, c.messageText);
  return console::ReadLine(c, kNameLength);
}

// The last word list file becomes the configured one.
void RememberWordListFile(WordStore& store, const WordList& list) {
  config::Settings& settings = store.env.settings;
  if (console::SameName(list.lastFile, settings.ipFile)) return;
  // The setting holds the name without its extension and cut to its capacity; LoadWordList puts
  // the extension back. An unchanged name does not mark the configuration as changed.
  settings.ipFile = console::WithoutExtension(list.lastFile).substr(0, config::kFileNameCapacity);
  settings.configChanged = true;
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The "x" must be the third character, so the rows need a leading zero while the columns may be
// one digit: "07x12" gives 7 and 12, "07x5" gives 7 and 5, "7x12" is refused. Rows run from 4 to
// 50, columns from 4 to 60, and the outputs change only on success.
bool ParseSize(std::string_view line, int& rows, int& columns) {
  if (line.size() < 4 || line[2] != 'x') return false;
  const std::string_view r = line.substr(0, 2);
  const std::string_view k = line.substr(3, 2);
  if (!AllDigits(r) || !AllDigits(k)) return false;
  const int rowValue = std::stoi(std::string(r));
  const int columnValue = std::stoi(std::string(k));
  if (rowValue < 4 || rowValue > 50 || columnValue < 4 || columnValue > 60) return false;
  rows = rowValue;
  columns = columnValue;
  return true;
}

// Reads an open word list file into the list, reporting a line that does
// not fit; true when the file was complete and correct.
bool ReadWordListFile(WordStore& store, WordList& list, platform::InputFile& file) {
  console::Console& c = store.env.console;
  const WordListReading r =
      ReadWordListLines(file, store.env.letters, list, [&c] { console::Write(c, "."); });
  switch (r.fault) {
    case WordListFault::kNone:
      return true;
    case WordListFault::kSize:
    case WordListFault::kEinmal:
      // A wrong size or einmal line is shown; the rest of the file is ignored.
      c.screen.WriteGlyphs(r.line);
      console::EndLine(c);
      break;
    case WordListFault::kWeight:
      ReportRefused(store, r.line);
      break;
    case WordListFault::kWord:
      ReportAddResult(store, r.added, r.line);
      break;
    // No single line is to blame here; LoadWordList follows with its general message.
    case WordListFault::kIncomplete:
    case WordListFault::kReadError:
      break;
  }
  return false;
}

}  // namespace

// Settings and words go into the list as the lines come, so a fault leaves in place what was read
// before it. AddWord opens an edit if none is open, and joining the chains with EndEdit is the
// caller's part.
WordListReading ReadWordListLines(platform::InputFile& file, const config::LetterTable& letters,
                                  WordList& list, const std::function<void()>& hundredLines) {
  enum State { kSize, kEinmal, kWeights, kWords, kDone };
  State state = kSize;
  WordListReading r;
  platform::LineReader reader(file);
  std::string line;
  while (state != kDone && reader.ReadLine(line)) {
    if (++r.lineNumber % kDotEvery == 0 && hundredLines) hundredLines();
    switch (state) {
      case kSize:
        if (ParseSize(line, list.rows, list.columns)) state = kEinmal;
        else r.fault = WordListFault::kSize;
        break;
      case kEinmal:
        if (line == "einmal" || line == "1" || line == "mehrmals" || line == "N") {
          list.einmal = line == "einmal" || line == "1";
          state = kWeights;
        } else {
          r.fault = WordListFault::kEinmal;
        }
        break;
      case kWeights:
        if (line.empty()) state = kWords;
        else if (!list.SetLetterWeights(line, letters)) r.fault = WordListFault::kWeight;
        break;
      case kWords:
        if (line.empty()) {
          // The second empty line ends the list; whatever follows it is not read.
          state = kDone;
          break;
        }
        line = letters.UpperCase(line);
        r.added = list.AddWord(line, false, 2, kMaxWordLength, letters);
        // A duplicate counts as a fault too and stops the reading; r.added tells the caller which
        // report fits.
        if (r.added != AddResult::kAdded) r.fault = WordListFault::kWord;
        break;
      case kDone:
        break;
    }
    if (r.fault != WordListFault::kNone) {
      r.line = line;
      return r;
    }
  }
  // A read error takes precedence over a missing end; a file that stops before the second empty
  // line is incomplete even if all its words were taken.
  if (reader.Failed()) r.fault = WordListFault::kReadError;
  else if (state != kDone) r.fault = WordListFault::kIncomplete;
  return r;
}

// First is null during an edit, so the words appear only when the chains have been joined.
std::vector<std::string> WordListFileLines(const WordList& list, const config::LetterTable& letters) {
  std::vector<std::string> lines;
  std::string rows = std::to_string(list.rows);
  // ParseSize expects two digits for the rows: 7 becomes "07".
  if (rows.size() < 2) rows.insert(rows.begin(), '0');
  lines.push_back(rows + "x" + std::to_string(list.columns));
  lines.push_back(list.einmal ? "1" : "N");
  for (int ch = 0; ch < 256; ++ch) {
    if (letters.IsLetter(static_cast<unsigned char>(ch))) {
      lines.push_back(std::string(1, static_cast<char>(ch)) + "=" + std::to_string(list.weights[ch]));
    }
  }
  lines.emplace_back();
  for (const WordEntry* e = list.First(); e != nullptr; e = e->next) lines.emplace_back(e->Word());
  lines.emplace_back();
  return lines;
}

void LoadWordList(WordStore& store, WordList& list, bool autoLoad) {
  console::Console& c = store.env.console;
  for (;;) {
    std::string name = autoLoad ? store.env.settings.ipFile : AskWordListName(store);
    if (name.empty()) return;
    name = WithWordListExtension(name);
    int error = 0;
    std::unique_ptr<platform::InputFile> file = store.env.files.OpenRead(name, &error);
    if (!file) {
      console::Write(c, name);
      console::ShowMessage(c, msg::kNotFound);
      // Another round would try the same configured name again and never end.
      if (autoLoad) return;
      console::BeepAndWait(c);
      continue;
    }
    // Reset before the reading, so that letters the file does not name keep weight 0 and a bad
    // size line leaves sizes that Ready refuses.
    list.SetAllWeights(0);
    list.rows = list.columns = 0;
    list.Clear();
    list.lastFile = name;
    PrepareEdit(store, list);
    if (!ReadWordListFile(store, list, *file)) {
      console::ShowMessage(c, msg::kWordListFileFault);
      console::BeepAndReadKey(c);
    }
    file->Close();
    // Reached after a fault as well: the chains must be joined before the words read so far can be
    // used.
    FinishEdit(store, list);
    RememberWordListFile(store, list);
    return;
  }
}

void SaveWordList(WordStore& store, WordList& list) {
  console::Console& c = store.env.console;
  if (const int ready = list.Ready(); ready != 0) {
    console::ShowMessage(c, ready);
    console::BeepAndReadKey(c);
    return;
  }
  for (;;) {
    std::string name = list.lastFile;
    if (name.empty()) {
      name = AskWordListName(store);
    } else {
      console::WriteLine(c, name);
    }
    if (name.empty()) return;
    name = WithWordListExtension(name);
    if (store.env.files.Exists(name)) {
      c.messageText = name;
      console::ShowMessage(c, msg::kFileExists);
      if (!console::AskYesNo(c)) {
        // With the name dropped, the next round asks for another instead of offering the same file
        // again.
        list.lastFile.clear();
        continue;
      }
    }
    int error = 0;
    std::unique_ptr<platform::FileReplacement> file =
        platform::FileReplacement::Begin(store.env.files, name, &error);
    if (!file) {
      console::Beep(c);
      return;
    }
    const std::vector<std::string> lines = WordListFileLines(list, store.env.letters);
    std::string content;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      content += lines[k];
      content += "\r\n";
      if ((k + 1) % kDotEvery == 0) console::Write(c, ".");
    }
    file->Write(content);
    if (file->Commit() != 0) {  // the old file stays as it was
      console::ShowMessage(c, msg::kWriteError);
      console::BeepAndReadKey(c);
      return;
    }
    // Reached only after a successful commit, so a failed save does not make its name the
    // configured one.
    list.lastFile = name;
    RememberWordListFile(store, list);
    return;
  }
}

}  // namespace words
