/*
 * Merges pairs of sorted word files. MergeDirectory asks for the other directory and the files,
 * opens both sides and a copy file for each letter, and lets FileMerge::Run walk them. Equal lines
 * go straight to the copy; at a difference the screen is drawn and a key decides which side
 * advances and whether its line is written. The own file is replaced only after Run has returned
 * true; otherwise the copy is discarded. Each Side holds its current line, with an empty line
 * standing for the end of its file.
 */
#include "lexedit/merge.h"

#include <deque>
#include <memory>
#include <string>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/wordfile/entry_order.h"
#include "common/wordfile/entry_reader.h"
#include "common/wordfile/word_file_names.h"
#include "lexedit/capitals.h"
#include "lexedit/command_line.h"
#include "lexedit/entry_editing.h"
#include "lexedit/extract_file.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kExtractedAbove = 43;
constexpr int kWrittenAbove = 44;
constexpr int kOwnAbove = 45;
constexpr int kOtherAbove = 46;
constexpr int kOtherDirectoryPrompt = 74;
constexpr int kNoExtractFromAbbreviations = 85;
constexpr int kRestTaken = 86;
constexpr int kSortsAfter = 87;
constexpr int kWhichFile = 112;
constexpr int kAnswerPrompt = 113;
constexpr int kKeepUnknownQuestion = 114;
constexpr int kOpenExtractQuestion = 115;
constexpr int kAnotherFileQuestion = 116;

constexpr int kAbandonKeyLetter = 9;
constexpr int kFinishKeyLetter = 14;
constexpr int kExtractKeyLetter = 15;

constexpr int kAnswerRow = 16;
constexpr int kFootRow = 24;
constexpr int kSeparatorWidth = 49;
constexpr unsigned char kSeparatorChar = 196;  // ─

// The last few lines of a kind, for the merge screen.
class History {
 public:
  explicit History(std::size_t size) : size_(size) {}
  void Add(const std::string& line) {
    lines_.push_back(line);
    if (lines_.size() > size_) lines_.pop_front();
  }
  // The line `back` places before the newest (0: the newest); empty when
  // there is none.
  std::string Back(std::size_t back) const {
    return back < lines_.size() ? lines_[lines_.size() - 1 - back] : std::string();
  }

 private:
  std::size_t size_;
  std::deque<std::string> lines_;
};

// One side of the merge: a word file read entry by entry.
struct Side {
  std::unique_ptr<wordfile::EntryReader> reader;
  long counter = 0;
  std::string line;      // empty once the file is exhausted
  bool exhausted = false;
  History before{2};     // the own side's lines read before the current one

  // Files the current line in `before`, then reads the next one. The first call files an empty
  // line, as nothing has been read yet. At the end of the file the line becomes empty, the counter
  // keeps its last value, and later calls no longer read.
  void Next() {
    before.Add(line);
    wordfile::EntryLine entry;
    if (!exhausted && reader->Read(entry)) {
      ++counter;
      line = entry.text;
    } else {
      exhausted = true;
      line.clear();
    }
  }
};

// The merge of one pair of files.
class FileMerge {
 public:
  FileMerge(LexeditState& state, char letter, Side& own, Side& other,
            wordfile::WordFileRewrite& rewrite, History& extracted, long& extractedCount)
      : state_(state), c_(state.console), letter_(letter), own_(own), other_(other),
        writer_(rewrite.Writer()), extracted_(extracted), extractedCount_(extractedCount) {}

  // Walks both files; false when the user abandoned the file.
  bool Run() {
    own_.Next();
    other_.Next();
    // Goes on until both sides are used up: once one is exhausted, its empty line differs from
    // what is left of the other, so those lines still come up for decision one by one.
    while (!(own_.exhausted && other_.exhausted)) {
      if (own_.line == other_.line) {
        Write(own_.line);
        own_.Next();
        other_.Next();
        continue;
      }
      const Step step = Difference();
      if (step == Step::kAbandon) return false;
      if (step == Step::kFinish) break;
    }
    return true;
  }

 private:
  enum class Step { kGoOn, kFinish, kAbandon };

  bool AbbreviationFile() const { return letter_ == wordfile::kAbbreviationMarker; }

  // Skips the empty line of an exhausted side, so answering A or E for that side adds nothing to
  // the copy file.
  void Write(const std::string& line) {
    if (line.empty()) return;
    writer_.Write(line);
    written_.Add(line);
  }

  // A line of the screen: its number right-aligned in 5 columns, a mark and
  // the line.
  void NumberedLine(int row, long number, const char* mark, const std::string& line) {
    c_.screen.GotoXY(1, row);
    console::Write(c_, console::RightAligned(number, 5) + mark);
    c_.screen.WriteGlyphs(line);
  }
  void Separator(int row, int message) {
    c_.screen.GotoXY(1, row);
    console::Write(c_, std::string(kSeparatorWidth, static_cast<char>(kSeparatorChar)) + " ");
    console::ShowMessage(c_, message);
  }

  void ShowScreen() {
    c_.screen.ClearScreen();
    // Rows 1 to 3, the newest at the bottom: after five extracts rows 1 to 3 show numbers 3, 4 and
    // 5; after one, only row 3 is filled.
    for (long back = 2; back >= 0; --back) {
      if (extractedCount_ > back)
        NumberedLine(static_cast<int>(3 - back), extractedCount_ - back, ": ",
                     extracted_.Back(static_cast<std::size_t>(back)));
    }
    Separator(4, kExtractedAbove);
    for (long back = 3; back >= 1; --back) {
      if (own_.counter > back)
        NumberedLine(static_cast<int>(8 - back), own_.counter - back, ": ",
                     written_.Back(static_cast<std::size_t>(back - 1)));
    }
    Separator(8, kWrittenAbove);
    for (long back = 2; back >= 1; --back) {
      if (own_.counter > back)
        NumberedLine(static_cast<int>(11 - back), own_.counter - back, ": ",
                     own_.before.Back(static_cast<std::size_t>(back - 1)));
    }
    NumberedLine(11, own_.counter, "> ", own_.line);
    Separator(12, kOwnAbove);
    NumberedLine(13, other_.counter, "> ", other_.line);
    Separator(14, kOtherAbove);
  }

  // A refusal at the foot of the screen.
  void Refuse(int message) {
    c_.screen.GotoXY(1, kFootRow);
    c_.screen.ClearToEndOfLine();
    console::Beep(c_);
    console::ShowMessage(c_, message);
  }
  // Message 87 for a line that may not be taken yet: false after the pause.
  bool InOrder(const std::string& line, const std::string& against) {
    // Keeps a line from being passed ahead of a smaller one on the other side, which would put the
    // result out of order. AC=3 against AB=2 is refused; if either line is empty, its side being
    // exhausted, there is nothing to compare and the answer is true.
    if (line.empty() || against.empty() || wordfile::CompareEntryLines(line, against) <= 0)
      return true;
    Refuse(kSortsAfter);
    console::Wait(c_, 4);
    return false;
  }

  unsigned char AnswerKey() {
    c_.screen.GotoXY(1, kAnswerRow);
    console::ShowMessage(c_, kAnswerPrompt);
    // Wipes the echo of the previous key, which a refused answer leaves behind the prompt on this
    // fixed row.
    c_.screen.ClearToEndOfLine();
    const unsigned char key = console::ReadPrintableLetter(c_);
    console::Write(c_, std::string(1, static_cast<char>(key)));
    return key;
  }

  // The other line to the extract file; true when it was written.
  bool Extract() {
    // Opening the file does not extract the line: the result is false whatever the answer, so the
    // difference is drawn again and the user has to press the extract key once more.
    if (!state_.extract.IsOpen()) {
      console::EndLine(c_);
      console::Beep(c_);
      console::ShowMessage(c_, kOpenExtractQuestion);
      if (console::AskYesNo(c_)) {
        OpenExtractFile(state_);
        c_.screen.ClearScreen();
      }
      return false;
    }
    ++extractedCount_;
    extracted_.Add(other_.line);
    return AppendToExtractFile(state_, other_.line);
  }

  // Asks until one answer settles the difference. Refused and unknown keys repeat only the prompt,
  // without a new drawing, so a refusal stays readable at the foot of the screen.
  Step Difference() {
    ShowScreen();
    for (;;) {
      const unsigned char key = AnswerKey();
      const bool extractKey = key == console::KeyLetter(c_, kExtractKeyLetter);
      const bool editKey = key == 'N' || key == 'M';
      // The abbreviation file has no entry lines: nothing there can be
      // extracted, and no typed entry line could replace one of its lines.
      if (AbbreviationFile() && extractKey) {
        Refuse(kNoExtractFromAbbreviations);
        continue;
      }
      if (AbbreviationFile() && editKey) {
        console::Beep(c_);
        continue;
      }
      if (key == 'A' || key == '1') {
        // The check covers 1 as well, which drops the own line instead of writing it.
        if (!InOrder(own_.line, other_.line)) continue;
        if (key == 'A') Write(own_.line);
        own_.Next();
        return Step::kGoOn;
      }
      if (key == 'E' || key == '2' || extractKey) {
        if (!InOrder(other_.line, own_.line)) continue;
        if (key == 'E') Write(other_.line);
        // The other side advances only after the line has reached the extract file; until then it
        // stays up for decision.
        if (extractKey && !Extract()) {
          ShowScreen();
          continue;
        }
        other_.Next();
        return Step::kGoOn;
      }
      // The typed line replaces the current one and neither side advances, so Run compares the two
      // again. An edit that makes them equal is therefore taken once, without another question.
      if (editKey) {
        console::EndLine(c_);
        (key == 'N' ? own_ : other_).line =
            ReadEditedEntry(state_, kKeepUnknownQuestion, letter_);
        return Step::kGoOn;
      }
      if (key == console::KeyLetter(c_, kFinishKeyLetter)) {
        console::EndLine(c_);
        console::ShowMessage(c_, kRestTaken);
        // Starts with the current own line and copies the rest of the own file; what remains on
        // the other side is not taken.
        for (; !own_.exhausted; own_.Next()) Write(own_.line);
        return Step::kFinish;
      }
      if (key == console::KeyLetter(c_, kAbandonKeyLetter)) return Step::kAbandon;
    }
  }

  LexeditState& state_;
  console::Console& c_;
  const char letter_;
  Side& own_;
  Side& other_;
  wordfile::EntryWriter& writer_;
  History& extracted_;
  long& extractedCount_;
  History written_{3};
};

// The files of the merge: "@" the abbreviation file, "&" it and every
// letter file, a letter its letter file; empty for any other key.
std::string FilesOf(unsigned char key) {
  if (key == wordfile::kAbbreviationMarker) return "@";
  if (key == '&') return "@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
  return {};
}

}  // namespace

void MergeDirectory(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  console::ShowMessage(c, kOtherDirectoryPrompt);
  std::string typed = console::ReadLine(c, static_cast<int>(kFileNameCapacity));
  if (typed.empty()) return;
  for (char& ch : typed) ch = static_cast<char>(Capital(static_cast<unsigned char>(ch)));
  const std::string otherPrefix = DirectoryPrefix(typed);

  // Declared outside the loops, so the extract numbering and the last lines shown carry on from
  // file to file.
  History extracted(3);
  long extractedCount = 0;
  constexpr int kFlags = report::kEndLine | report::kNameAndMessage;
  for (;;) {
    console::ShowMessage(c, kWhichFile);
    const unsigned char key = console::ReadPrintableLetter(c);
    console::Write(c, std::string(1, static_cast<char>(key)));
    console::EndLine(c);
    const std::string files = FilesOf(key);
    if (files.empty()) return;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const char letter = files[i];
      const std::string ownName = LetterFileName(state, letter);
      Side own;
      own.reader = OpenWordFile(state, ownName, kFlags);
      // When one of the two files or the copy cannot be opened, this letter is passed over and an
      // & run goes on with the next one. The readers opened so far are closed first.
      if (!own.reader) continue;
      Side other;
      other.reader = OpenWordFile(state, wordfile::WordFileName(otherPrefix, letter), kFlags);
      if (!other.reader) {
        own.reader->Close();
        continue;
      }
      std::unique_ptr<wordfile::WordFileRewrite> rewrite =
          CreateCopyFile(state, ownName, kFlags, letter != wordfile::kAbbreviationMarker);
      if (!rewrite) {
        own.reader->Close();
        other.reader->Close();
        continue;
      }
      console::EndLine(c);
      console::WriteLine(c, ownName);
      const bool keep =
          FileMerge(state, letter, own, other, *rewrite, extracted, extractedCount).Run();
      other.reader->Close();
      // Abandoning ends the whole command, even in the middle of an & run; files already replaced
      // keep their merged contents.
      if (!keep) {
        DiscardCopyFile(*own.reader, *rewrite);
        console::PressKeyPause(c);
        return;
      }
      // Another program's version that came in between is merged again.
      if (ReplaceWordFile(state, *own.reader, *rewrite) == Replacement::kLost) --i;
    }
    if (files.size() > 1) {
      console::PressKeyPause(c);
      return;
    }
    c.screen.GotoXY(1, kFootRow);
    console::Beep(c);
    console::ShowMessage(c, kAnotherFileQuestion);
    if (!console::AskYesNo(c)) return;
    c.screen.ClearScreen();
  }
}

}  // namespace lexedit
