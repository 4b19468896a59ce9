#include "lexedit/find_replace.h"

#include <algorithm>
#include <memory>
#include <set>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/wordfile/entry_reader.h"
#include "lexedit/entry_editing.h"
#include "lexedit/entry_insertion.h"
#include "lexedit/extract_file.h"
#include "lexedit/letter_scan.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kCommandFilePrompt = 73;
constexpr int kRewritten = 75;
constexpr int kReinserted = 76;
constexpr int kDeleteKeysHelp = 84;
constexpr int kDeletePrompt = 103;
constexpr int kSearchPrompt = 104;
constexpr int kReplacementPrompt = 105;
constexpr int kConfirmQuestion = 106;
constexpr int kLetterFileMissing = 107;
constexpr int kReplaceAnswer = 108;
constexpr int kDeleteAnswer = 109;
constexpr int kKeepUnknownQuestion = 110;
constexpr int kAnotherLetterQuestion = 111;

constexpr int kYesKeyLetter = 1;
constexpr int kEndFileKeyLetter = 10;
constexpr int kDeleteKeyLetter = 11;
constexpr int kEditKeyLetter = 12;
constexpr int kReplaceKeyLetter = 13;

constexpr int kTypedCapacity = 79;

enum class Mode { kDelete, kReplace, kCommandFile };

struct Command {
  std::string search;
  std::string replacement;
  bool confirm = true;
};

// How the scan of one letter file ended.
enum class Outcome {
  kNextLetter,  // the file is done (or could not be read): go on
  kAbandoned,   // the abort letter at a question
  kStopped,     // the file could not be copied again after a change
  kAgain,       // another program replaced the file first: scan its version
};

class FindScan {
 public:
  // `forcedConfirm` is the operation's: once the abort letter was pressed
  // during a scan, every further match is asked about.
  FindScan(LexeditState& state, Mode mode, const Command& command, bool& forcedConfirm)
      : state_(state), c_(state.console), mode_(mode), command_(command),
        forcedConfirm_(forcedConfirm), confirm_(command.confirm || forcedConfirm) {
    byNumber_ = mode == Mode::kDelete && !command.search.empty() &&
                std::all_of(command.search.begin(), command.search.end(),
                            [](char ch) { return console::IsDigit(static_cast<unsigned char>(ch)); });
    lineNumber_ = byNumber_ ? LineNumberOf(command.search) : 0;
  }

  // Scans the letters of the range; false when the operation ends early.
  bool ScanRange(LetterRange range) {
    for (char letter = range.first; letter <= range.last; ++letter) {
      if (ScanLetter(letter) != Outcome::kNextLetter) return false;
    }
    return true;
  }

 private:
  void ForceConfirm() { confirm_ = forcedConfirm_ = true; }

  bool Matches(const wordfile::EntryLine& line, long number) const {
    if (byNumber_) return number == lineNumber_;
    if (line.text.find(command_.search) == std::string::npos) return false;
    // A line this command made is not taken again, so that a replacement
    // holding its search text cannot replace for ever.
    return changedLines_.count(line.text) == 0;
  }

  // The answer at a match: a key typed, or key letter 13 unasked.
  unsigned char Answer() {
    if (!confirm_) return console::KeyLetter(c_, kReplaceKeyLetter);
    console::ShowMessage(c_, mode_ == Mode::kDelete ? kDeleteAnswer : kReplaceAnswer);
    const unsigned char key = console::ReadPrintableLetter(c_);
    console::Write(c_, std::string(1, static_cast<char>(key)));
    console::EndLine(c_);
    return key;
  }

  Outcome ScanLetter(char letter) {
    const std::string name = LetterFileName(state_, letter);
    bool restarted = false;
    for (;;) {
      console::Write(c_, std::string(1, letter) + " ");
      std::unique_ptr<wordfile::EntryReader> reader = OpenWordFile(state_, name, 0);
      if (!reader) {
        console::ShowMessage(c_, kLetterFileMissing);
        return Outcome::kNextLetter;
      }
      std::unique_ptr<wordfile::WordFileRewrite> rewrite =
          CreateCopyFile(state_, name, report::kAll);
      if (!rewrite) {
        reader->Close();
        return restarted ? Outcome::kStopped : Outcome::kNextLetter;
      }
      Change change;
      const Outcome outcome = ScanFile(*reader, *rewrite, change);
      restarted = true;
      if (outcome == Outcome::kAgain) continue;
      if (outcome != Outcome::kNextLetter || change.changed.empty()) return outcome;
      // Lines deleted before the change leave the file first, the old line
      // still in it.
      if (change.deletedBefore) {
        rewrite->Writer().Write(change.old);
        CopyRest(state_, *reader, rewrite->Writer());
        const Replacement replaced = ReplaceWordFile(state_, *reader, *rewrite);
        if (replaced == Replacement::kLost) continue;
        if (replaced != Replacement::kDone) return Outcome::kStopped;
      } else {
        DiscardCopyFile(*reader, *rewrite);
      }
      // The changed line goes to the file of its own first letter, and the
      // old one leaves this file only once the new one is in; then this
      // letter is read again.
      console::ShowMessage(c_, kRewritten);
      ReplaceEntry(state_, name, change.old, change.changed);
      console::ShowMessage(c_, kReinserted);
      if (console::AbortKeyWaiting(c_)) ForceConfirm();
    }
  }

  // An edited or replaced line: the line read and its new text.
  struct Change {
    std::string old;
    std::string changed;
    bool deletedBefore = false;  // lines were deleted before it
  };

  // Reads the file to its end or to the first edit or replacement, which is
  // left in `change` with the line and the rest of the file still to be
  // copied.
  Outcome ScanFile(wordfile::EntryReader& reader, wordfile::WordFileRewrite& rewrite,
                   Change& change) {
    wordfile::EntryWriter& writer = rewrite.Writer();
    wordfile::EntryLine line;
    long number = 0;
    bool deleted = false;
    while (reader.Read(line)) {
      if (++number % kLinesPerMark == 0) {
        console::Write(c_, ".");
        if (console::AbortKeyWaiting(c_)) ForceConfirm();
      }
      if (line.Empty()) {
        // Dropped from the copy; it stays unless the file is rewritten.
        ReportFaultyLine(state_, number, true);
        continue;
      }
      if (!Matches(line, number)) {
        writer.Write(line.text);
        continue;
      }
      console::EndLine(c_);
      c_.screen.WriteGlyphs(line.text);
      console::EndLine(c_);
      const unsigned char key = Answer();
      if (console::IsAbortKey(c_, key)) {
        DiscardCopyFile(reader, rewrite);
        console::PressKeyPause(c_);
        return Outcome::kAbandoned;
      }
      if (mode_ == Mode::kDelete && key == console::KeyLetter(c_, kDeleteKeyLetter)) {
        deleted = true;
      } else if (mode_ == Mode::kDelete && key == console::KeyLetter(c_, kEditKeyLetter)) {
        change = {line.text, ReadEditedEntry(state_, kKeepUnknownQuestion), deleted};
        return Outcome::kNextLetter;
      } else if (mode_ != Mode::kDelete && key == console::KeyLetter(c_, kReplaceKeyLetter)) {
        // Cut to what is read back of a line, so that the guard against
        // replacing again holds for the line as the restarted scan meets it.
        std::string replaced = ReplaceFirst(line.text, command_.search, command_.replacement);
        replaced.resize(std::min(replaced.size(), wordfile::kMaxLineLength));
        changedLines_.insert(replaced);
        if (replaced == line.text) {
          writer.Write(line.text);  // nothing changes
          continue;
        }
        c_.screen.WriteGlyphs(replaced);
        console::EndLine(c_);
        change = {line.text, replaced, deleted};
        return Outcome::kNextLetter;
      } else if (mode_ == Mode::kDelete && key == console::KeyLetter(c_, kEndFileKeyLetter)) {
        writer.Write(line.text);
        CopyRest(state_, reader, writer);
        console::EndLine(c_);
        break;
      } else {
        writer.Write(line.text);
      }
    }
    if (deleted) {
      if (ReplaceWordFile(state_, reader, rewrite) == Replacement::kLost) return Outcome::kAgain;
    } else {
      DiscardCopyFile(reader, rewrite);
    }
    console::EndLine(c_);
    return Outcome::kNextLetter;
  }

  LexeditState& state_;
  console::Console& c_;
  const Mode mode_;
  const Command& command_;
  bool& forcedConfirm_;
  bool confirm_;
  bool byNumber_ = false;
  long lineNumber_ = 0;
  std::set<std::string> changedLines_;
};

// Shows a prompt and reads a typed text.
std::string Typed(console::Console& c, int prompt) {
  console::ShowMessage(c, prompt);
  return console::ReadLine(c, kTypedCapacity);
}

// D and T: commands typed, each over one letter or all, until the user
// stops. The confirmation asked for T holds for the whole operation.
void RunTypedOperation(LexeditState& state, Mode mode) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  Command command;
  bool single = false;
  bool forcedConfirm = false;
  for (;;) {
    if (!single) {
      command.search = Typed(c, mode == Mode::kDelete ? kDeletePrompt : kSearchPrompt);
      if (mode == Mode::kReplace) {
        command.replacement = Typed(c, kReplacementPrompt);
        console::ShowMessage(c, kConfirmQuestion);
        command.confirm = console::AskYesNo(c);
        console::EndLine(c);
      }
    }
    if (command.search.empty()) break;
    const LetterRange range = ChooseLetters(state);
    single = range.single;
    if (mode == Mode::kDelete) console::ShowMessage(c, kDeleteKeysHelp);
    if (!FindScan(state, mode, command, forcedConfirm).ScanRange(range)) return;
    if (!single) break;
    console::ShowMessage(c, kAnotherLetterQuestion);
    const bool another = console::AskYesNo(c);
    console::EndLine(c);
    if (!another) return;
  }
  console::PressKeyPause(c);
}

// One line of the command file, shown after its prompt; false at the end.
bool CommandLine(console::Console& c, platform::LineReader& lines, int prompt, std::string& text) {
  if (!lines.ReadLine(text, wordfile::kMaxLineLength)) return false;
  if (prompt != 0) console::ShowMessage(c, prompt);
  c.screen.WriteGlyphs(text);
  console::EndLine(c);
  return true;
}

// The next command of the file. A command cut short by the end of the file
// has no replacement text and is not run; one without its confirmation line
// asks at each match.
bool NextCommand(console::Console& c, platform::LineReader& lines, Command& command) {
  if (!CommandLine(c, lines, kSearchPrompt, command.search)) return false;
  if (!CommandLine(c, lines, kReplacementPrompt, command.replacement)) return false;
  std::string confirmation;
  command.confirm = !CommandLine(c, lines, kConfirmQuestion, confirmation) ||
                    (!confirmation.empty() &&
                     static_cast<unsigned char>(confirmation[0]) == console::KeyLetter(c, kYesKeyLetter));
  return true;
}

}  // namespace

std::string ReplaceFirst(std::string_view line, std::string_view search,
                         std::string_view replacement) {
  std::string result(line);
  const std::size_t at = result.find(search);
  if (!search.empty() && at != std::string::npos) result.replace(at, search.size(), replacement);
  return result;
}

long LineNumberOf(std::string_view search) {
  if (search.empty() || search.size() > 9) return 0;
  long number = 0;
  for (char ch : search) {
    if (!console::IsDigit(static_cast<unsigned char>(ch))) return 0;
    number = number * 10 + (ch - '0');
  }
  return number;
}

void FindToDeleteOrEdit(LexeditState& state) { RunTypedOperation(state, Mode::kDelete); }

void FindAndReplace(LexeditState& state) { RunTypedOperation(state, Mode::kReplace); }

void ReplaceFromCommandFile(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  console::ShowMessage(c, kCommandFilePrompt);
  const std::string name = console::ReadLine(c, static_cast<int>(kFileNameCapacity));
  int error = 0;
  std::unique_ptr<platform::InputFile> file =
      name.empty() ? nullptr : state.files.OpenRead(name, &error);
  if (!file) {
    ReportFile(state, name, filemsg::kCannotOpen, report::kNameAndMessage | report::kBeepAndWait);
    return;
  }
  platform::LineReader lines(*file);
  Command command;
  bool forcedConfirm = false;
  bool completed = true;
  while (completed && NextCommand(c, lines, command)) {
    if (!command.search.empty())
      completed = FindScan(state, Mode::kCommandFile, command, forcedConfirm)
                      .ScanRange(LetterRange::All());
    console::EndLine(c);
  }
  file->Close();
  if (completed) console::PressKeyPause(c);
}

}  // namespace lexedit
