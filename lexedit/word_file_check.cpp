/*
 * Questions the user, then reads letter files line by line, either judging their entries or
 * counting lines. In the check, Check takes one letter at a time and sends its findings through
 * CheckOutput, which keeps the screen and the report file in step. In correction mode the entries
 * read also flow into a copy file, which takes the word file's place only when one of them stands
 * out of order; the letter is then read again from its first line. The count runs apart from this,
 * on a plain line reader.
 */
#include "lexedit/word_file_check.h"

#include <memory>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/wordfile/entry_order.h"
#include "common/wordfile/entry_reader.h"
#include "common/wordfile/word_file_names.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_insertion.h"
#include "lexedit/extract_file.h"
#include "lexedit/letter_scan.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kCountTotal = 28;
constexpr int kCapitalAfterAbbreviation = 32;
constexpr int kUnknownAbbreviation = 33;
constexpr int kEmptyLine = 34;
constexpr int kCountLines = 41;
constexpr int kNoEquals = 61;
constexpr int kBlankBesideEquals = 62;
constexpr int kOutOfOrder = 63;
constexpr int kAbbreviationPossible = 64;
constexpr int kCorrectionQuestion = 67;
constexpr int kCheckHeading = 68;
constexpr int kRewritten = 75;
constexpr int kReinserted = 76;
constexpr int kReportQuestion = 100;
constexpr int kReportFilePrompt = 101;
constexpr int kReportPause = 102;
constexpr int kLetterFileMissing = 107;

// The first line of a message, as fetched.
std::string MessageText(console::Console& c, int message) {
  c.messageText.clear();
  console::FetchMessage(c, message);
  return c.messageText;
}

// What the check writes: to the screen and, when one is open, to the report
// file, each ending an unfinished line before a fault report.
class CheckOutput {
 public:
  CheckOutput(console::Console& c, std::unique_ptr<platform::OutputFile> report)
      : c_(c), report_(std::move(report)) {}
  ~CheckOutput() {
    if (report_) report_->Close();
  }

  bool Reporting() const { return report_ != nullptr; }

  void Write(const std::string& text) {
    c_.screen.WriteGlyphs(text);
    if (report_) report_->Write(text);
    if (!text.empty()) atLineStart_ = false;
  }
  void EndLine() {
    console::EndLine(c_);
    if (report_) report_->Write("\r\n");
    atLineStart_ = true;
  }
  // Ends the line just when something stands on it, so a fault after the file name or a row of
  // marks starts at the left, and a second fault adds no blank line.
  void StartLine() {
    if (!atLineStart_) EndLine();
  }

  // "n<message>", and with a line "-> <line>" below.
  void Fault(long number, int message, const std::string* line = nullptr) {
    console::Beep(c_);
    StartLine();
    Write(std::to_string(number) + MessageText(c_, message));
    EndLine();
    if (line) {
      Write("-> " + *line);
      EndLine();
    }
  }
  // "n<message> <line>" in the report file alone.
  void ReportOnly(long number, int message, const std::string& line) {
    // Needs an open report, so AbbreviationFault asks Reporting() first. The text brings its own
    // line end, so atLineStart_ stays as it is.
    report_->Write(std::to_string(number) + MessageText(c_, message) + " " + line + "\r\n");
  }

 private:
  console::Console& c_;
  std::unique_ptr<platform::OutputFile> report_;
  bool atLineStart_ = true;
};

// What a pass over one letter leads to. kRestart reads the same letter again because the word file
// on disk has changed, here or by another program; kEnd stops the whole check, not just the
// letter.
enum class Outcome { kNextLetter, kRestart, kEnd };

class Check {
 public:
  Check(LexeditState& state, CheckOutput& out, bool correction)
      : state_(state), c_(state.console), out_(out), correction_(correction) {}

  // False when the check ended early.
  bool Letter(char letter) {
    for (;;) {
      const Outcome outcome = LetterOnce(letter);
      if (outcome != Outcome::kRestart) return outcome == Outcome::kNextLetter;
    }
  }

 private:
  Outcome LetterOnce(char letter) {
    out_.Write(std::string(wordfile::kLexiconBaseName) + letter + " ");
    const std::string name = LetterFileName(state_, letter);
    // Flags 0 keep OpenWordFile silent: the message goes through out_ instead, so that it follows
    // the name in the report as well.
    std::unique_ptr<wordfile::EntryReader> reader = OpenWordFile(state_, name, 0);
    if (!reader) {
      out_.Write(MessageText(c_, filemsg::kCannotOpen));
      out_.EndLine();
      return Outcome::kNextLetter;
    }
    std::unique_ptr<wordfile::WordFileRewrite> rewrite;
    if (correction_) {
      rewrite = CreateCopyFile(state_, name, report::kAll);
      if (!rewrite) {
        reader->Close();
        return Outcome::kEnd;
      }
    }
    const Outcome outcome = Scan(name, *reader, rewrite.get());
    // On kRestart ReplaceWordFile has already closed the reader and used up or deleted the copy,
    // so the next turn of the loop in Letter opens both anew.
    if (outcome != Outcome::kRestart) {
      if (rewrite) {
        DiscardCopyFile(*reader, *rewrite);
      } else {
        reader->Close();
      }
      // Ends the line of name and marks; after a fault, which ended its own line, this leaves a
      // blank line.
      if (outcome == Outcome::kNextLetter) out_.EndLine();
    }
    return outcome;
  }

  // The report of an abbreviation fault, and the pause after it on the
  // screen where no report file takes it; false when the abort letter ends
  // the check there.
  bool AbbreviationFault(long number, int message, const std::string& line) {
    // With a report the fault goes there without a pause; in correction mode the scan goes on at
    // once; otherwise the user must press a key, and only this last way can end the check.
    out_.StartLine();
    if (out_.Reporting()) {
      out_.ReportOnly(number, message, line);
      return true;
    }
    if (correction_) return true;
    console::ShowMessage(c_, kReportPause);
    return !console::IsAbortKey(c_, console::ReadKey(c_));
  }

  Outcome Scan(const std::string& name, wordfile::EntryReader& reader,
               wordfile::WordFileRewrite* rewrite) {
    wordfile::EntryLine line;
    // Copies rather than views, because the next Read fills line again. While either is empty the
    // order check is skipped, as on the first line and after a line without an entry.
    std::string previousKey;
    std::string previousDefinition;
    long number = 0;
    while (reader.Read(line)) {
      ++number;
      // Holds on the first line of each block, so the abort key is looked for even in a short
      // file, while a mark waits until a whole block is read.
      if (number % kLinesPerMark == 1) {
        if (console::AbortKeyWaiting(c_)) return Outcome::kEnd;
        if (number > 1) out_.Write(".");
      }
      // Such a line is not written to the copy: it leaves the file if a later entry of this pass
      // brings on a rewrite, and stays if the copy is discarded.
      if (line.Empty() || line.equals == 0) {
        out_.Fault(number, line.Empty() ? kEmptyLine : kNoEquals, line.Empty() ? nullptr : &line.text);
        previousKey.clear();
        previousDefinition.clear();
        continue;
      }
      const std::string_view key = line.Key();
      const std::string_view definition = line.Definition();
      // The entry is kept as it stands and skips the order check, but the next entry is still
      // compared with it.
      if ((!key.empty() && key.back() == ' ') || (!definition.empty() && definition.front() == ' ')) {
        out_.Fault(number, kBlankBesideEquals, &line.text);
        if (rewrite) rewrite->Writer().Write(line.text);
        previousKey = key;
        previousDefinition = definition;
        continue;
      }
      // Equal entries may follow each other, as only a result below zero is a fault. After BE=z a
      // first BD=w is reported; without correction it becomes the previous entry, so a second BD=w
      // passes.
      if (!previousKey.empty() && !previousDefinition.empty() &&
          wordfile::CompareEntries(key, definition, previousKey, previousDefinition) < 0) {
        out_.Fault(number, kOutOfOrder, &line.text);
        if (rewrite) {
          // The lines dropped so far leave the file; then the entry moves to
          // its place in one rewrite, and the file is read again.
          rewrite->Writer().Write(line.text);
          CopyRest(state_, reader, rewrite->Writer());
          const Replacement replaced = ReplaceWordFile(state_, reader, *rewrite);
          if (replaced == Replacement::kLost) return Outcome::kRestart;
          if (replaced != Replacement::kDone) return Outcome::kEnd;
          console::ShowMessage(c_, kRewritten);
          ReplaceEntry(state_, name, line.text, line.text);
          console::ShowMessage(c_, kReinserted);
          return Outcome::kRestart;
        }
      }
      // Written before the abbreviations are looked at, and from line.text: the shortened text in
      // changed appears in reports but never goes into the file.
      if (rewrite) rewrite->Writer().Write(line.text);
      std::string changed = line.text;
      if (OfferAbbreviations(state_, changed, /*ask=*/false, /*show=*/true) &&
          !AbbreviationFault(number, kAbbreviationPossible, changed))
        return Outcome::kEnd;
      const AbbreviationCheck check = CheckAbbreviations(state_, changed);
      if (!check.Acceptable() &&
          !AbbreviationFault(number, check.capitalAfter ? kCapitalAfterAbbreviation
                                                        : kUnknownAbbreviation,
                             changed))
        return Outcome::kEnd;
      previousKey = key;
      previousDefinition = definition;
    }
    return Outcome::kNextLetter;
  }

  LexeditState& state_;
  console::Console& c_;
  CheckOutput& out_;
  const bool correction_;
};

// Counts the lines of one word file; letter files also report their empty
// lines and lines without "=" at the foot of the screen. -1 when the file
// cannot be opened.
long CountLines(LexeditState& state, const std::string& name, bool letterFile, int row) {
  console::Console& c = state.console;
  int error = 0;
  std::unique_ptr<platform::InputFile> file = state.files.OpenRead(name, &error);
  if (!file) return -1;
  platform::LineReader lines(*file);
  std::string line;
  long count = 0;
  while (lines.ReadLine(line, wordfile::kMaxLineLength)) {
    ++count;
    if (!letterFile || (!line.empty() && line.find('=') != std::string::npos)) continue;
    // The fault borrows row 24: the column is remembered here and the row comes from the caller,
    // so the count still lands beside its file name.
    const int returnColumn = c.screen.CursorColumn();
    c.screen.GotoXY(1, 24);
    c.screen.ClearToEndOfLine();
    console::Beep(c);
    console::Write(c, " *** " + std::to_string(count) +
                          MessageText(c, line.empty() ? kEmptyLine : kNoEquals));
    console::Wait(c, 4);
    c.screen.GotoXY(returnColumn, row);
  }
  file->Close();
  return count;
}

}  // namespace

void CheckWordFiles(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  console::ShowMessage(c, kReportQuestion);
  const bool reporting = console::AskYesNo(c);
  console::EndLine(c);
  std::unique_ptr<platform::OutputFile> report;
  // Stays false with a report, since the correction question is put only when no report is wanted.
  bool correction = false;
  if (reporting) {
    console::ShowMessage(c, kReportFilePrompt);
    const std::string name =
        TextFileName(console::ReadLine(c, static_cast<int>(kFileNameCapacity)));
    if (name.empty()) return;
    int error = 0;
    report = state.files.Create(name, &error);
    if (!report) {
      ReportFile(state, name, filemsg::kCannotCreate, report::kNameAndMessage | report::kBeepAndWait);
      return;
    }
  } else {
    console::ShowMessage(c, kCorrectionQuestion);
    correction = console::AskYesNo(c);
    console::EndLine(c);
  }
  const LetterRange range = ChooseLetters(state);
  console::ShowMessage(c, kCheckHeading);
  CheckOutput out(c, std::move(report));
  Check check(state, out, correction);
  for (char letter = range.first; letter <= range.last; ++letter) {
    if (!check.Letter(letter)) break;
  }
  out.StartLine();
  console::PressKeyPause(c);
}

// Puts the abbreviation file on row 1 and the letters in two columns from row 3, A to M at column
// 1 and N to Z at column 41. The total beside each file is the running sum, to which a missing
// file adds nothing.
void CountEntries(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  long total = 0;
  int column = 1;
  int row = 1;
  const std::string letters = std::string(state.abbreviationsOff ? "" : "@") +
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (char letter : letters) {
    if (letter == 'A') row = 3;
    if (letter == 'N') {
      column = 41;
      row = 3;
    }
    const std::string name = LetterFileName(state, letter);
    c.screen.GotoXY(column, row);
    console::Write(c, std::string(wordfile::kLexiconBaseName) +
                          (letter == wordfile::kAbbreviationMarker ? '_' : letter) + " ");
    const long count = CountLines(state, name, letter != wordfile::kAbbreviationMarker, row);
    if (count < 0) {
      console::ShowMessage(c, kLetterFileMissing);
    } else {
      console::Write(c, console::RightAligned(count, 5));
      console::ShowMessage(c, kCountLines);
      total += count;
    }
    console::ShowMessage(c, kCountTotal);
    console::Write(c, console::RightAligned(total, 6));
    // Keeps the abbreviation lines out of the letters' sum: with 2 of them and 4 lines in A, the
    // row of A shows 4, not 6.
    if (letter == wordfile::kAbbreviationMarker) total = 0;
    ++row;
  }
  console::PressKeyPause(c);
}

}  // namespace lexedit
