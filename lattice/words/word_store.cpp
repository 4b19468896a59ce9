/*
 * Reads word set files through one shared line reader and keeps the abbreviation lists loaded from
 * them. OpenLetterFile positions the reader, ReadEntryLine hands out lines and moves on to the
 * next word set at the end of a file, and CloseWordFile ends the scan. These calls share the open
 * letter, the current word set and the remembered key, so two scans cannot be interleaved. Loading
 * abbreviations uses the same reader and drops a letter scan in progress, while expanding and
 * checking work on the lists in memory.
 */
#include "lattice/words/word_store.h"

#include <cstring>

#include "common/console/keys.h"
#include "common/console/messages.h"

namespace words {

WordSetName WordStore::Split(std::string_view spec) {
  return SplitWordSetSpec(env.files, spec, env.baseName, env.letters.upcaseIn);
}

void WordStore::SetWordSetSlot(int n, std::string_view spec) {
  Slot(n).name = Split(spec);
}

std::string WordStore::Describe(int n) const {
  const WordSetName& name = Slot(n).name;
  return std::to_string(n) + ": " + name.directory + name.baseName + "?.DAT";
}

std::string WordStore::FileName(char letter) const {
  const WordSetName& name = Slot(current).name;
  return name.directory + name.baseName + (letter == kAbbreviationFile ? '_' : letter) + ".DAT";
}

void WordStore::ReportLine(std::string_view text, int message) {
  console::Console& c = env.console;
  if (patternSearchRunning) c.screen.GotoXY(1, 24);
  console::Write(c, text);
  console::ShowMessage(c, message);
}

void WordStore::ShowProgress(char letter) {
  if (progressPosition == -1) return;
  console::Console& c = env.console;
  // A position of 0x050A gives column 10, row 5.
  if (progressPosition != 0) c.screen.GotoXY(progressPosition & 0xFF, (progressPosition >> 8) & 0xFF);
  std::string text = std::to_string(current) + letter;
  if (progressPosition != 0) text += ' ';
  console::Write(c, text);
}

bool WordStore::OpenOne(char letter, bool report, bool* empty) {
  // Set before the open, so the name is there for the message when the open fails and for
  // reopening the same file later.
  openFileName_ = FileName(letter);
  ShowProgress(letter);
  const int error = input_.Open(env.files, openFileName_);
  env.errorFlag = static_cast<std::uint16_t>(error);
  if (error != 0) {
    if (report) ReportLine(openFileName_, msg::kNotFound);
    return false;
  }
  openLetter_ = letter;
  // The abbreviation file never counts as empty; otherwise OpenLetterFile would go on to the next
  // word set instead of staying with the current one.
  if (empty) *empty = letter != kAbbreviationFile && input_.AtEnd();
  return true;
}

void WordStore::OpenLetterFile(char letter, bool report) {
  rememberedKey_.clear();
  report_ = report;
  // The shortcut needs a single word set: with several, the open file may belong to a later one,
  // while a new scan has to begin at the first.
  if (openLetter_ == letter && count == 1) {
    // The same file again: read it from its start.
    ShowProgress(letter);
    const int error = input_.Open(env.files, openFileName_);
    if (error != 0) {
      env.errorFlag = static_cast<std::uint16_t>(error);
      if (report) ReportLine(openFileName_, msg::kNotFound);
      openLetter_ = kNoFileOpen;
      current = 1;
    }
    return;
  }
  // A letter scan starts at word set 1 (unless it stays in one word set);
  // the abbreviation file is that of the current word set.
  CloseFile(singleFileScan || letter == kAbbreviationFile);
  for (;;) {
    bool empty = false;
    const bool opened = OpenOne(letter, report, &empty);
    if (!opened && letter == kAbbreviationFile) return;
    // At the last word set the loop ends even without a usable file. If that file is missing,
    // openLetter_ stays kNoFileOpen and the next ReadEntryLine returns an empty view.
    if ((opened && !empty) || singleFileScan || current >= count) return;
    // The word set must be kept here. Resetting it to 1 before the increment would make the loop
    // try sets 1 and 2 forever when three are in use and neither has entries.
    CloseFile(true);
    ++current;
  }
}

std::string_view WordStore::ReadEntryLine() {
  // Cleared first, so that every early return leaves EntryEquals at npos.
  equals_ = std::string_view::npos;
  if (openLetter_ == kNoFileOpen) {
    rememberedKey_.clear();
    current = 1;
    return {};
  }
  // This is a loop because the next file that opens may be empty as well; missing files are passed
  // over by the inner loop.
  while (input_.AtEnd()) {
    rememberedKey_.clear();
    if (openLetter_ == kAbbreviationFile || singleFileScan) return {};
    // Copied because CloseFile sets openLetter_ back to kNoFileOpen.
    const char letter = openLetter_;
    bool opened = false;
    while (!opened && current < count) {
      ++current;
      CloseFile(true);
      opened = OpenOne(letter, report_, nullptr);
    }
    if (!opened) return {};
  }
  std::string_view raw;
  input_.ReadLine(raw);
  // Lines of the abbreviation file go out as they are: a leading "=" is not completed there and no
  // "=" position is recorded.
  if (openLetter_ == kAbbreviationFile || raw.empty()) {
    rememberedKey_.clear();
    return raw;
  }
  if (raw[0] == '=') {
    // After "AAL=Fisch" the line "=schlangenartig" becomes "AAL=schlangenartig" with equals_ 3.
    // The key stays remembered, so further compact lines can follow. With no key remembered,
    // "=orphan" comes back unchanged with equals_ 0. The joined line is cut at kMaxText, and if
    // the key alone fills that, no "=" is added and equals_ stays npos.
    line_ = rememberedKey_;
    line_.append(raw.substr(0, kMaxText - std::min(kMaxText, line_.size())));
    if (rememberedKey_.size() < line_.size()) equals_ = rememberedKey_.size();
    return line_;
  }
  const void* equals = std::memchr(raw.data(), '=', raw.size());
  if (equals != nullptr) {
    equals_ = static_cast<std::size_t>(static_cast<const char*>(equals) - raw.data());
    rememberedKey_.assign(raw.data(), equals_);
  } else {
    // A line without "=" ends the run of compact lines, so a following "=..." does not pick up an
    // older key.
    rememberedKey_.clear();
  }
  return raw;
}

void WordStore::CloseFile(bool keepCurrent) {
  rememberedKey_.clear();
  if (input_.IsOpen() && input_.Close() != 0) ReportLine(openFileName_ + ": ", msg::kCloseError);
  openLetter_ = kNoFileOpen;
  if (!keepCurrent) current = 1;
}

void WordStore::CloseWordFile() { CloseFile(singleFileScan); }

void WordStore::ReleaseAbbreviations(int n) { Slot(n).abbreviations.Clear(); }

namespace {

// A fault of the abbreviation file: the message with the file name, the
// line, a beep and a key.
void ReportAbbreviationFault(console::Console& c, const std::string& fileName, int message,
                             std::string_view line) {
  console::Write(c, " *** ");
  c.messageText = fileName;
  console::ShowMessage(c, message);
  c.screen.WriteGlyphs(line);
  console::EndLine(c);
  console::BeepAndReadKey(c);
}

int FaultMessage(AbbreviationLine::Fault fault) {
  switch (fault) {
    case AbbreviationLine::Fault::kKeyTooLong: return msg::kAbbreviationTooLong;
    case AbbreviationLine::Fault::kExpansionTooLong: return msg::kExpansionTooLong;
    default: return msg::kBadAbbreviationLine;
  }
}

}  // namespace

void WordStore::LoadAbbreviations() {
  console::Console& c = env.console;
  if (env.abbreviationsOff) {
    env.errorFlag = 0;
    return;
  }
  // With this off, the CloseWordFile calls below put current back to 1, so word set 1 is current
  // after loading, whichever set was loaded.
  singleFileScan = false;
  OpenLetterFile(kAbbreviationFile, true);
  if (env.errorFlag != 0) {
    // Kept aside so that the caller sees the error of the open, whatever the key wait and the
    // close do to the flag.
    const std::uint16_t error = env.errorFlag;
    console::BeepAndReadKey(c);
    CloseWordFile();
    env.errorFlag = error;
    return;
  }
  // Bound before the file is closed, since closing changes current and Slot(current) would then
  // name another word set.
  AbbreviationLists& lists = Slot(current).abbreviations;
  lists.Clear();
  for (;;) {
    const std::string line(ReadEntryLine());
    if (line.empty()) break;
    AbbreviationLine parsed = ParseAbbreviationLine(line);
    if (parsed.fault != AbbreviationLine::Fault::kNone) {
      ReportAbbreviationFault(c, openFileName_, FaultMessage(parsed.fault), line);
      // A malformed line ends the loading with error 1, but the entries read before it stay in the
      // lists.
      env.errorFlag = 1;
      break;
    }
    std::string sortKey = env.letters.ToAscii(parsed.key, false);
    // The check keeps the index below within 0 to 25, for example "C" giving 2. A line that fails
    // it is shown and skipped, and loading goes on.
    if (sortKey.empty() || sortKey[0] < 'A' || sortKey[0] > 'Z') {
      console::ShowMessage(c, msg::kAbbreviationNotAZ);
      c.screen.WriteGlyphs(line);
      console::EndLine(c);
      console::BeepAndReadKey(c);
      continue;
    }
    std::vector<Abbreviation>& list = lists.byLetter[sortKey[0] - 'A'];
    auto at = list.begin();
    bool duplicate = false;
    // The list is ascending by sort key, so the walk can stop at the first larger one. It passes
    // over equal sort keys because different abbreviations may share one; only an identical key is
    // a duplicate. The entry loaded first wins, and a differing expansion is merely shown.
    for (; at != list.end() && at->sortKey <= sortKey; ++at) {
      if (at->key != parsed.key) continue;
      duplicate = true;
      if (at->expansion != parsed.expansion) {
        console::WriteLine(c, parsed.key + " = " + at->expansion + ", <> " + parsed.expansion);
        console::BeepAndReadKey(c);
      }
      break;
    }
    if (!duplicate) {
      list.insert(at, Abbreviation{std::move(parsed.key), std::move(parsed.expansion),
                                   std::move(sortKey)});
    }
  }
  const std::uint16_t error = env.errorFlag;
  CloseWordFile();
  env.errorFlag = error;
}

bool WordStore::ExpandAbbreviations(std::string& text) {
  if (env.abbreviationsOff || count == 0) return false;
  const bool expanded = words::ExpandAbbreviations(text, Slot(current).abbreviations, Forms());
  if (expanded) abbreviationExpanded = true;
  return expanded;
}

void WordStore::ShortenAbbreviatedWords(std::string& text) {
  if (env.abbreviationsOff || count == 0) return;
  words::ShortenAbbreviatedWords(text, Slot(current).abbreviations, Forms());
}

AbbreviationCheck WordStore::CheckAbbreviations(std::string_view text) {
  if (env.abbreviationsOff) return {};
  console::Console& c = env.console;
  return words::CheckAbbreviations(text, Slot(current).abbreviations, Forms(),
                                   [&c](std::string_view key) {
                                     console::Beep(c);
                                     c.messageText = std::string(key);
                                     console::ShowMessage(c, msg::kUnknownAbbreviation);
                                   });
}

// Failures remembered for the old word sets say nothing about the new ones, so they are dropped
// along with the reading position.
void WordStore::WordSetsChanged() {
  current = 1;
  lastFailedPattern.clear();
  noMatchCache.Clear();
}

const CharForms& WordStore::Forms() {
  const config::LetterTable& t = env.letters;
  std::string source;
  source.reserve(1024);
  for (const std::string* value : {&t.allowed, &t.toAsciiIn, &t.toAsciiOut, &t.toAllowedIn,
                                   &t.toAllowedOut}) {
    source += *value;
    // The line break keeps the values apart: without it, "AB" followed by "" and "A" followed by
    // "B" would look like the same table.
    source += '\n';
  }
  // The forms are rebuilt only when one of the five strings differs, so a changed letter table is
  // noticed without anyone announcing it. The rebuild overwrites forms_, so a reference returned
  // earlier then shows the new forms.
  if (!formsBuilt_ || source != formsSource_) {
    forms_ = BuildCharForms(t);
    formsSource_ = std::move(source);
    formsBuilt_ = true;
  }
  return forms_;
}

}  // namespace words
