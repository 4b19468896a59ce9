/*
 * Keeps the numbered list of word sets: adds, removes, swaps and replaces them, and reads or
 * writes the list as a path list file. A typed line or a start-up argument goes through
 * WordSetMenu to RunCommand, which picks the operation. The word sets lie in slots 1 to
 * store.count without gaps. Before abbreviations are loaded, store.current is set to the slot
 * concerned, and the outcome is read from the shared error flag. The path list functions pass the
 * list name on through settings.databasePaths, so it must be set before the file name is built.
 */
#include "lattice/words/word_set_menu.h"

#include <utility>

#include "common/console/file_listing.h"
#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "platform/file_replacement.h"
#include "platform/files.h"

namespace words {
namespace {

constexpr int kCommandLength = 60;
constexpr int kFileNameLength = 80;
constexpr int kAbbreviationLinesPerPage = 22;
// A longer name can be typed, up to kFileNameLength, but RememberPathListName cuts it to this many
// characters.
constexpr std::size_t kPathListNameCapacity = 15;
constexpr std::string_view kPathListExtension = ".PTH";

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A word set number of the list, or 0.
int WordSetNumber(const WordStore& store, char ch) {
  // Slots count from 1, which leaves 0 free to mean "no such word set". With three sets '3' gives
  // 3, while '0', '4' and 'x' give 0.
  const int n = ch - '0';
  return IsDigit(ch) && n >= 1 && n <= store.count ? n : 0;
}

bool Known(const WordStore& store, const WordSetName& name) {
  for (int n = 1; n <= store.count; ++n) {
    if (store.Slot(n).name == name) return true;
  }
  return false;
}

// Closes the gap by moving the later slots down one: removing 1 of 3 moves 2 to 1 and 3 to 2, then
// clears slot 3. The count drops last because the loop and the clearing still need the old one. n
// must be within 1..count, and the caller has to call WordSetsChanged.
void RemoveWordSet(WordStore& store, int n) {
  store.ReleaseAbbreviations(n);
  for (int k = n; k < store.count; ++k) store.Slot(k) = std::move(store.Slot(k + 1));
  store.Slot(store.count) = WordSetSlot{};
  store.CloseWordFile();
  --store.count;
}

// Replaces word set n; puts the old one back when the new one's
// abbreviations cannot be loaded.
void ReplaceWordSet(WordStore& store, int n, std::string_view spec) {
  console::Console& c = store.env.console;
  const WordSetName name = store.Split(spec);
  // The check covers slot n too, so replacing a set by itself is refused, before anything has been
  // released.
  if (Known(store, name)) {
    console::Beep(c);
    return;
  }
  store.CloseWordFile();
  store.ReleaseAbbreviations(n);
  // Only the name is kept for going back; the old abbreviations are already released and have to
  // be loaded again from their file.
  const WordSetName old = std::exchange(store.Slot(n).name, name);
  store.current = n;
  store.LoadAbbreviations();
  if (store.env.errorFlag == 0) return;
  console::Beep(c);
  store.Slot(n).name = old;
  store.current = n;
  store.LoadAbbreviations();
  // Reached when the old set fails to load as well. It is then removed, but a sole word set keeps
  // its slot with an empty name, so that the count does not fall to 0.
  if (store.env.errorFlag == 0) return;
  if (store.count > 1) {
    RemoveWordSet(store, n);
  } else {
    store.Slot(n).name = {};
    console::Beep(c);
  }
}

// Carries out one command; true when the list of word sets changed.
bool RunCommand(WordStore& store, const std::string& command, bool interactive) {
  console::Console& c = store.env.console;
  // L and S return false, so neither makes the menu ask before it is left. ReadPathList calls
  // WordSetsChanged itself.
  if (command == "L") {
    LoadPathList(store, interactive);
    return false;
  }
  if (command == "S") {
    SavePathList(store);
    return false;
  }
  // Needs a command that is not empty, which WordSetMenu sees to. Whatever does not start with a
  // digit is taken as a word set to add, so a name with a leading digit cannot be added by
  // command.
  if (!IsDigit(command[0])) {
    const AddWordSetResult result = AddWordSet(store, command);
    // A refused set has already beeped inside AddWordSet; only the failed load still needs its
    // beep.
    if (result == AddWordSetResult::kAbbreviationsFailed) console::Beep(c);
    return result == AddWordSetResult::kAdded;
  }
  const int n = WordSetNumber(store, command[0]);
  // With three sets, "2" removes set 2, "2-3" swaps two sets and "2=C/" replaces one. "0", "2-4"
  // and "2x3" fall through to the beep, as does "1" when it would remove the last set.
  if (command.size() == 1 && n != 0 && store.count > 1) {
    RemoveWordSet(store, n);
  } else if (command.size() == 3 && command[1] == '-' && n != 0 &&
             WordSetNumber(store, command[2]) != 0) {
    store.CloseWordFile();
    std::swap(store.Slot(n), store.Slot(WordSetNumber(store, command[2])));
  } else if (command.size() > 2 && command[1] == '=' && n != 0) {
    ReplaceWordSet(store, n, command.substr(2));
  } else {
    console::Beep(c);
    return false;
  }
  store.WordSetsChanged();
  return true;
}

// The path list name typed after a listing of the path lists; empty when
// the user gave none. Remembered as the configured path list.
std::string AskPathListName(WordStore& store) {
  console::Console& c = store.env.console;
  c.screen.ClearScreen();
  console::ListFiles(c, store.env.files, console::listing::kNoExtensions + console::listing::kList,
                     79, store.env.configDirectory + "*" + std::string(kPathListExtension));
  console::EndLine(c);
  if (console::FetchMessage(c, msg::kFileNamePrompt)) console::Write(c, c.messageText);
  // The configured name is offered for editing, so Return alone accepts it; to give no name the
  // user must rub it out.
  return console::ReadLine(c, kFileNameLength, store.env.settings.databasePaths);
}

void RememberPathListName(WordStore& store, std::string_view name) {
  std::string cut = store.env.letters.UpperCase(console::WithoutExtension(name));
  // The min matters: resize to the full capacity would pad a short name with NUL characters, which
  // would end up in the file name.
  cut.resize(std::min(cut.size(), kPathListNameCapacity));
  config::Settings& settings = store.env.settings;
  // The configuration is marked as changed only for a different name, so using the same list again
  // causes no needless save.
  if (cut != settings.databasePaths) {
    settings.databasePaths = cut;
    settings.configChanged = true;
  }
}

// Built from the configured name, not from what was typed: call RememberPathListName first.
std::string PathListFileName(const WordStore& store) {
  return store.env.configDirectory + store.env.settings.databasePaths + std::string(kPathListExtension);
}

void ForgetPathListName(WordStore& store) {
  if (store.env.settings.databasePaths.empty()) return;
  store.env.settings.databasePaths.clear();
  store.env.settings.configChanged = true;
}

void ReleaseAllAbbreviations(WordStore& store) {
  // Runs over all slots, not just up to count, because LoadWordSetsAtStartUp has already set the
  // count to 0 when it gets here.
  for (int n = 1; n <= kMaxWordSets; ++n) store.ReleaseAbbreviations(n);
}

// Reads the path list file and adds its word sets; the error flag is left
// non-zero when the file could not be read.
void ReadPathList(WordStore& store, bool interactive) {
  console::Console& c = store.env.console;
  const std::string fileName = PathListFileName(store);
  int error = 0;
  std::unique_ptr<platform::InputFile> file = store.env.files.OpenRead(fileName, &error);
  if (!file) {
    // A failed open that gives no error code still has to leave the flag non-zero, since callers
    // take 0 as success.
    store.env.errorFlag = static_cast<std::uint16_t>(error != 0 ? error : platform::doserr::kFileNotFound);
    // The next prompt then does not offer a name that could not be opened.
    ForgetPathListName(store);
    if (interactive) {
      console::ShowMessage(c, msg::kNothingFound);
      console::WriteLine(c, fileName);
    } else {
      console::WriteLine(c, fileName + " ???");
      console::Beep(c);
    }
    return;
  }
  ReleaseAllAbbreviations(store);
  store.CloseWordFile();
  // With the count at 0, AddWordSet fills from slot 1 and its duplicate check does not see the
  // sets of the old list.
  store.count = 0;
  store.WordSetsChanged();
  platform::LineReader lines(*file);
  std::string line;
  while (lines.ReadLine(line)) {
    if (line.empty()) continue;
    if (AddWordSet(store, store.env.letters.UpperCase(line)) != AddWordSetResult::kAdded) {
      console::Beep(c);
    }
  }
  // A word set of the list that could not be added has been reported; only
  // a list that could not be read stops the caller.
  store.env.errorFlag = 0;
  // ReadLine returning false ends the loop at a read error as well as at the end of the file, so
  // the two are told apart here. This must follow the clearing of the flag, or the error would be
  // lost.
  if (lines.Failed()) {
    store.env.errorFlag = platform::doserr::kReadFault;
    if (interactive) {
      console::ShowMessage(c, msg::kReadError);
    } else {
      console::Beep(c);
    }
  }
  if (file->Close() != 0) {
    store.env.errorFlag = platform::doserr::kReadFault;
    if (interactive) {
      console::ShowMessage(c, msg::kCloseError);
    } else {
      console::Beep(c);
    }
  }
}

}  // namespace

AddWordSetResult AddWordSet(WordStore& store, std::string_view spec) {
  console::Console& c = store.env.console;
  if (store.count >= kMaxWordSets) {
    console::Beep(c);
    return AddWordSetResult::kRefused;
  }
  const WordSetName name = store.Split(spec);
  if (Known(store, name)) {
    console::Beep(c);
    return AddWordSetResult::kRefused;
  }
  store.CloseWordFile();
  // The set has to stand in its slot, with current pointing there, before its abbreviations are
  // loaded. If that fails, the slot is cleared and the count taken back, so the next set added
  // gets the same slot.
  ++store.count;
  store.Slot(store.count) = WordSetSlot{name, {}};
  store.current = store.count;
  store.LoadAbbreviations();
  AddWordSetResult result = AddWordSetResult::kAdded;
  if (store.env.errorFlag != 0) {
    store.Slot(store.count) = WordSetSlot{};
    --store.count;
    result = AddWordSetResult::kAbbreviationsFailed;
  }
  store.WordSetsChanged();
  return result;
}

void WordSetMenu(WordStore& store, bool interactive, std::string_view command) {
  console::Console& c = store.env.console;
  bool changed = false;
  for (;;) {
    std::string line(command);
    if (interactive) {
      c.screen.ClearScreen();
      c.messageText = store.env.settings.databasePaths;
      console::ShowMessage(c, msg::kWordSetMenuTitle);
      for (int n = 1; n <= store.count; ++n) console::WriteLine(c, store.Describe(n));
      console::ShowMessage(c, msg::kWordSetMenuCommands);
      line = console::ReadLine(c, kCommandLength);
    }
    if (line.empty()) {
      // Without changes an empty line leaves at once. After a change the user must confirm, and
      // any answer but yes shows the menu again.
      if (!interactive || !changed) return;
      console::ShowMessage(c, msg::kLeaveChangedWordSets);
      if (console::AskYesNo(c)) return;
      continue;
    }
    if (RunCommand(store, store.env.letters.UpperCase(line), interactive)) changed = true;
    if (!interactive) return;
  }
}

void LoadPathList(WordStore& store, bool interactive) {
  console::Console& c = store.env.console;
  ReleaseAllAbbreviations(store);
  for (;;) {
    const std::string name =
        interactive ? AskPathListName(store) : store.env.settings.databasePaths;
    if (name.empty()) return;
    RememberPathListName(store, name);
    store.env.errorFlag = 0;
    ReadPathList(store, interactive);
    // In a dialogue a failure leads to a new prompt until a list loads or no name is given. At
    // start-up there is one try, and the error flag carries the result to the caller.
    if (store.env.errorFlag == 0 || !interactive) return;
    console::PressKeyPause(c);
  }
}

void SavePathList(WordStore& store) {
  console::Console& c = store.env.console;
  for (;;) {
    const std::string name = AskPathListName(store);
    if (name.empty()) return;
    RememberPathListName(store, name);
    const std::string fileName = PathListFileName(store);
    if (store.env.files.Exists(fileName)) {
      c.messageText = fileName;
      if (console::FetchMessage(c, msg::kFileExists)) console::Write(c, c.messageText);
      // Declining to replace the file asks for another name; giving none there ends the save.
      if (!console::AskYesNo(c)) continue;
    }
    int error = 0;
    // The lines go to a replacement that takes the place of the old file only at Commit. A failed
    // write leaves the loop without it, and the old path list stays as it was.
    std::unique_ptr<platform::FileReplacement> file =
        platform::FileReplacement::Begin(store.env.files, fileName, &error);
    bool failed = file == nullptr;
    if (failed) {
      console::Write(c, fileName);
      console::ShowMessage(c, msg::kCreateError);
      // Only a failed create drops the name; after a write or commit error it is offered again.
      ForgetPathListName(store);
    } else {
      for (int n = 1; n <= store.count && !failed; ++n) {
        const WordSetName& set = store.Slot(n).name;
        // Directory and base name are joined as in "ONE/LATTICE", a form that AddWordSet can split
        // again when the list is read.
        if (file->Write(set.directory + set.baseName + "\r\n") != 0) {
          console::ShowMessage(c, msg::kWriteError);
          failed = true;
        }
      }
      if (!failed && file->Commit() != 0) {
        console::ShowMessage(c, msg::kCloseError);
        failed = true;
      }
    }
    if (!failed) return;
    console::PressKeyPause(c);
  }
}

void ShowAbbreviations(WordStore& store) {
  console::Console& c = store.env.console;
  c.screen.ClearScreen();
  if (store.env.abbreviationsOff) {
    console::ShowMessage(c, msg::kAbbreviationsOff);
    console::PressKeyPause(c);
    return;
  }
  console::ShowMessage(c, msg::kAbbreviationLetterPrompt);
  unsigned char letter = console::ReadLetter(c);
  // '@' comes directly before 'A' in ASCII, so one range check admits both the letters and the
  // sign for "all letters".
  while (c.extended || letter < '@' || letter > 'Z') {
    console::Beep(c);
    letter = console::ReadLetter(c);
  }
  console::WriteLine(c, letter == '@' ? std::string("A-Z") : std::string(1, static_cast<char>(letter)));
  const char from = letter == '@' ? 'A' : static_cast<char>(letter);
  const char to = letter == '@' ? 'Z' : static_cast<char>(letter);
  int lines = 0;
  // Counts a written line; false when the user aborted at a page pause.
  auto counted = [&]() {
    // The pause comes with the 22nd line. The count starts again at 0 for the next page, whichever
    // letter or word set the listing has reached.
    if (++lines < kAbbreviationLinesPerPage) return true;
    lines = 0;
    console::PressKeyPause(c);
    if (c.lastLetter == c.abortLetter) return false;
    c.screen.ClearScreen();
    return true;
  };
  for (char ch = from; ch <= to; ++ch) {
    for (int n = 1; n <= store.count; ++n) {
      console::WriteLine(c, store.Describe(n));
      if (!counted()) return;
      for (const Abbreviation& a : store.Slot(n).abbreviations.byLetter[ch - 'A']) {
        // The negative width puts the key at the left of 20 columns: "a." is followed by 18
        // spaces.
        console::WriteLine(c, "   " + console::Fit(a.key, -20) + " - " + a.expansion);
        if (!counted()) return;
      }
    }
    console::ShowMessage(c, msg::kAbbreviationLetterEnd);
    if (!counted()) return;
  }
  console::PressKeyPause(c);
}

void LoadWordSetsAtStartUp(WordStore& store, const std::vector<std::string>& specs) {
  const WordSetName& first = store.Slot(1).name;
  // A default base name without a directory in slot 1 means that no word set was named. A named
  // one wins over the configured path list.
  if (!store.env.settings.databasePaths.empty() && first.baseName == store.env.baseName &&
      first.directory.empty()) {
    store.count = 0;
    LoadPathList(store, false);
    return;
  }
  store.current = 1;
  store.LoadAbbreviations();
  // specs[0] belongs to slot 1, which the caller has already filled, so the loop starts at 1. Each
  // further entry runs as a menu command, and the first error ends the loop.
  for (std::size_t k = 1; k < specs.size() && store.env.errorFlag == 0; ++k) {
    WordSetMenu(store, false, specs[k]);
  }
}

}  // namespace words
