/*
 * Runs the dialogue that puts new entries into the word files, either typed or read from an import
 * file. RunEntries prepares the run and repeats OneEntry until it returns kEnd. Each entry passes
 * the same stages: word, look-up of stored lines, question, clue, abbreviations, and storing in
 * both directions. InputRun carries the open files through these stages; when it has a report
 * file, the add and take-clue questions are answered yes, and entries refused by the checks are
 * written there. LookUpWord scans the letter file and stops once the order shows that the word
 * cannot follow.
 */
#include "lexedit/entry_input.h"

#include <memory>

#include "common/console/keys.h"
#include "common/console/messages.h"
#include "common/console/prompts.h"
#include "common/console/text.h"
#include "common/wordfile/folds.h"
#include "lexedit/abbreviations.h"
#include "lexedit/entry_insertion.h"
#include "lexedit/entry_validation.h"
#include "lexedit/extract_file.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kNoExtractFile = 47;
constexpr int kAbbreviationsChecked = 77;
constexpr int kWordsShown = 88;
constexpr int kImportFilePrompt = 89;
constexpr int kTypeInHelp = 90;
constexpr int kNotAWord = 91;
constexpr int kReportQuestion = 100;
constexpr int kReportFilePrompt = 101;
constexpr int kWordPrompt = 117;
constexpr int kAddQuestion = 119;
constexpr int kTakeClueQuestion = 120;
constexpr int kCluePrompt = 121;
constexpr int kUnknownAbbreviations = 122;
constexpr int kExtractFilePrompt = 124;
constexpr int kStoreWithAbbreviations = 126;
constexpr int kLineWithoutWord = 141;
constexpr int kOverwriteQuestion = 54;
constexpr int kListKeyLetter = 7;
constexpr int kAddKeyLetter = 8;
constexpr int kSkipKeyLetter = 9;

// The open files of one S or R run; only R has the import and report files.
struct InputRun {
  bool import = false;
  // Must be declared before importLines, which reads from this file: members are destroyed in
  // reverse order, so the reader goes first.
  std::unique_ptr<platform::InputFile> importFile;
  std::unique_ptr<platform::LineReader> importLines;
  std::unique_ptr<platform::OutputFile> report;

  bool Reporting() const { return report != nullptr; }
  // Does nothing without a report file, so callers need not ask which kind of run this is.
  void Report(const std::string& line) {
    if (report) report->Write(line + "\r\n");
  }
};

enum class Step { kNext, kEnd };

// Shows a question and reads yes (1), no (0) or the abort letter (-1); the
// answer is yes at once when the run writes a report file.
int AnswerOrYes(LexeditState& state, const InputRun& run, int question) {
  console::Console& c = state.console;
  console::ShowMessage(c, question);
  int answer = 1;
  // Writes the yes letter to the screen, so the dialogue looks the same as with a typed answer.
  if (run.Reporting())
    c.screen.WriteChar(c.yesLetter);
  else
    answer = console::ReadYesNoAbortKey(c);
  console::EndLine(c);
  return answer;
}

// Asks for a clue until it passes the definition check.
std::string AskClue(LexeditState& state) {
  for (;;) {
    console::ShowMessage(state.console, kCluePrompt);
    std::string clue = console::ReadLine(state.console, kTypedTextCapacity);
    if (CheckDefinition(state, clue)) return clue;
    console::EndLine(state.console);
  }
}

// The abbreviations of the entry text: offered, checked, and, while unknown
// ones are left, the list shown or an abbreviation added as the user says.
// False when the entry is to be skipped.
bool SettleAbbreviations(LexeditState& state, InputRun& run, std::string& entry,
                         const std::string& word, AbbreviationCheck& check) {
  console::Console& c = state.console;
  // Each round offers and checks again, because an abbreviation added in the previous round may
  // have made the entry acceptable or may now fit one of its words.
  for (;;) {
    OfferAbbreviations(state, entry, true, true);
    check = CheckAbbreviations(state, entry);
    // Only unknown abbreviations hold the entry back here; a capital right after a known one does
    // not.
    if (!check.usesAbbreviations || check.allKnown) return true;
    console::ShowMessage(c, kUnknownAbbreviations);
    if (run.Reporting()) {
      console::EndLine(c);
      // Turns the entry round into the form of an import line: "animal xyz.=CHAT" is reported as
      // "CHAT=animal xyz.".
      run.Report(word + "=" + entry.substr(0, entry.rfind('=')));
      return false;
    }
    unsigned char key = 0;
    do key = console::ReadAnswerLetterOrAbort(c);
    while (key != console::KeyLetter(c, kSkipKeyLetter) &&
           key != console::KeyLetter(c, kAddKeyLetter) &&
           key != console::KeyLetter(c, kListKeyLetter));
    c.screen.WriteChar(key);
    console::EndLine(c);
    if (key == console::KeyLetter(c, kSkipKeyLetter)) return false;
    if (key == console::KeyLetter(c, kListKeyLetter))
      ListAbbreviations(state);
    else
      AddAbbreviation(state);
    c.screen.ClearScreen();
    console::WriteLine(c, entry);
  }
}

// Stores definition=WORD and WORD=definition; the stored entry goes to the
// extract file as well.
void StoreBothWays(LexeditState& state, const std::string& entry) {
  // The word stands after the last "=", so an earlier one stays part of the clue: "a=b=MOT" is
  // turned into "MOT=a=b".
  const std::size_t equals = entry.rfind('=');
  const std::string forward = entry.substr(equals + 1) + "=" + entry.substr(0, equals);
  // Both results are fetched before they are combined; calling InsertEntry inside the condition
  // would skip the second direction whenever the first was stored.
  const bool reverseStored = InsertEntry(state, entry);
  const bool forwardStored = InsertEntry(state, forward);
  if (reverseStored || forwardStored) AppendToExtractFile(state, forward);
}

// One entry of the run; kEnd when the run is over.
Step OneEntry(LexeditState& state, InputRun& run) {
  console::Console& c = state.console;
  console::EndLine(c);
  console::ShowMessage(c, kWordPrompt);

  std::string word;
  std::string fileClue;
  bool atEnd = false;
  if (!run.import) {
    word = console::Trim(console::ReadLine(c, kTypedTextCapacity));
    // In a typed run an empty word is the way to finish.
    if (word.empty()) return Step::kEnd;
  } else {
    std::string line;
    atEnd = !run.importLines->ReadLine(line);
    if (atEnd) return Step::kEnd;
    // The first "=" divides an import line, so "CHAT=a=b" gives the word CHAT and the clue "a=b".
    // Without any "=" the word stays empty and the whole line counts as the clue.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) word = console::Trim(line.substr(0, equals));
    fileClue = console::Trim(equals == std::string::npos ? line : line.substr(equals + 1));
    console::Write(c, word + "   " + std::to_string(word.size()));
    console::ShowMessage(c, kCluePrompt);
    console::WriteLine(c, fileClue);
    // Handled before IsWord and LookUpWord, the latter of which reads word[0].
    if (word.empty()) {
      console::Beep(c);
      console::ShowMessage(c, kLineWithoutWord);
      run.Report("=" + fileClue);
      return Step::kNext;
    }
  }

  // An imported word is only put into capitals, while a typed one is folded, which may turn one
  // character into several.
  word = run.import ? console::UpperAscii(word) : wordfile::ExpandingFoldText(word);
  if (!IsWord(word)) {
    console::Beep(c);
    console::ShowMessage(c, kNotAWord);
    run.Report(word + "=" + fileClue);
    return Step::kNext;
  }

  // Shows what is already stored under the word before the user decides about adding to it.
  LookUpWord(state, word);
  const int add = AnswerOrYes(state, run, kAddQuestion);
  // The abort letter ends the whole run; a plain no only passes over this word.
  if (add < 0) return Step::kEnd;
  if (add == 0) return Step::kNext;

  std::string clue;
  if (!run.import) {
    clue = AskClue(state);
  } else {
    const int take = AnswerOrYes(state, run, kTakeClueQuestion);
    if (take < 0) return Step::kEnd;
    if (take == 0) {
      // AskClue repeats until the clue is valid, so only a clue taken from the file needs a check
      // here.
      clue = AskClue(state);
    } else if (CheckDefinition(state, fileClue)) {
      clue = fileClue;
    } else if (run.Reporting()) {
      // With a report file nobody is asked for a better clue; the line is recorded and the run
      // goes on.
      run.Report(word + "=" + fileClue);
      return Step::kNext;
    } else {
      clue = AskClue(state);
    }
  }
  clue = console::Trim(clue);
  // Tested after trimming, so a clue of blanks also skips the word.
  if (clue.empty()) {
    run.Report(word + "=");
    return Step::kNext;
  }

  std::string entry = clue + "=" + word;
  AbbreviationCheck check;
  if (!SettleAbbreviations(state, run, entry, word, check)) return Step::kNext;
  // Even when all abbreviations are known, the user has the last word on storing an entry that
  // contains some.
  if (check.usesAbbreviations) {
    console::ShowMessage(c, kStoreWithAbbreviations);
    const bool store = console::AskYesNo(c);
    console::EndLine(c);
    if (!store) return Step::kNext;
  }
  StoreBothWays(state, entry);
  return Step::kNext;
}

void ShowExtractFileState(LexeditState& state) {
  console::Console& c = state.console;
  c.screen.ClearScreen();
  if (state.extract.IsOpen()) {
    console::ShowMessage(c, kExtractFilePrompt);
    console::WriteLine(c, state.extract.name);
  } else {
    console::ShowMessage(c, kNoExtractFile);
  }
}

// Import file and, if wanted, report file; false when the run cannot start.
bool OpenImportFiles(LexeditState& state, InputRun& run) {
  console::Console& c = state.console;
  constexpr int kFlags = report::kNameAndMessage | report::kBeepAndWait;
  console::ShowMessage(c, kImportFilePrompt);
  const std::string importName = TextFileName(console::ReadLine(c, kFileNameCapacity));
  int error = 0;
  // An empty name is not opened at all and ends in the same report as a file that cannot be
  // opened.
  if (!importName.empty()) run.importFile = state.files.OpenRead(importName, &error);
  if (!run.importFile) {
    ReportFile(state, importName, filemsg::kCannotOpen, kFlags);
    return false;
  }
  run.importLines = std::make_unique<platform::LineReader>(*run.importFile);
  console::ShowMessage(c, kReportQuestion);
  const bool wanted = console::AskYesNo(c);
  console::EndLine(c);
  if (!wanted) return true;
  console::ShowMessage(c, kReportFilePrompt);
  const std::string reportName = TextFileName(console::ReadLine(c, kFileNameCapacity));
  // No name means no report file, and the import then runs with questions.
  if (reportName.empty()) return true;
  if (state.files.Exists(reportName)) {
    console::Write(c, reportName);
    console::ShowMessage(c, kOverwriteQuestion);
    const bool overwrite = console::AskYesNo(c);
    console::EndLine(c);
    // Keeping the old report file ends the import; nothing failed.
    if (!overwrite) {
      // The run ends before RunEntries reaches its own Close, so the import file is closed here.
      run.importFile->Close();
      return false;
    }
  }
  run.report = state.files.Create(reportName, &error);
  if (!run.report) {
    ReportFile(state, reportName, filemsg::kCannotCreate, kFlags);
    run.importFile->Close();
    return false;
  }
  return true;
}

void RunEntries(LexeditState& state, InputRun& run) {
  console::Console& c = state.console;
  // Comes first because it clears the screen, which would wipe out the prompts and help that
  // follow.
  ShowExtractFileState(state);
  if (run.import && !OpenImportFiles(state, run)) return;
  if (!run.import) console::ShowMessage(c, kTypeInHelp);
  if (!state.abbreviationsOff) console::ShowMessage(c, kAbbreviationsChecked);
  // The body is empty: OneEntry does the work and its result decides whether to go on.
  while (OneEntry(state, run) == Step::kNext) {
  }
  if (!run.import) return;
  run.importFile->Close();
  if (run.report) {
    run.report->Close();
    // Keeps the last lines on the screen until a key is pressed.
    console::PressKeyPause(c);
  }
}

// The key as the look-up compares it, and the position (from 1) of the
// first character an expansion produced, 2 when there was none.
std::string LookUpKey(std::string_view line, std::size_t& expandedAt) {
  std::string key;
  expandedAt = 0;
  for (char ch : line) {
    if (ch == '=' || ch == ' ' || ch == ':' || ch == '/' || ch == '\'' || ch == '-' || ch == ',')
      break;
    // Folds one character at a time, since only then does a result longer than one reveal an
    // expansion.
    const std::string folded = wordfile::ExpandingFoldText(std::string_view(&ch, 1));
    // Noted before the result is appended: if the third character expands after two plain ones,
    // key.size() is 2 and the position is 3. Later expansions do not change it.
    if (folded.size() > 1 && expandedAt == 0) expandedAt = key.size() + 1;
    key += folded;
  }
  if (expandedAt == 0) expandedAt = 2;
  return key;
}

// Whether key has passed word in the order the letter file keeps.
bool HasPassed(const std::string& word, const std::string& key, std::size_t p) {
  // With too few characters to compare, the answer is no and the scan simply reads on.
  if (key.size() < p || word.size() < p) return false;
  const auto at = [](const std::string& text, std::size_t position) {
    return static_cast<unsigned char>(text[position - 1]);
  };
  // Compares one position only: for word "CHAT" and p = 2, a key "CIEL" has passed because H comes
  // before I.
  if (!(at(word, p) < at(key, p))) return false;
  // From position 3 on, the second letter must have passed as well; for p = 2 that was just
  // compared.
  return p < 3 || at(word, 2) < at(key, 2);
}

}  // namespace

void LookUpWord(LexeditState& state, const std::string& word) {
  console::Console& c = state.console;
  // The word must not be empty; OneEntry makes sure of that before the call. Its first character
  // selects the file.
  const std::string name = LetterFileName(state, word[0]);
  std::unique_ptr<wordfile::EntryReader> reader =
      OpenWordFile(state, name, report::kEndLine | report::kNameAndMessage);
  if (!reader) return;
  wordfile::EntryLine line;
  bool found = false;
  std::size_t p = 2;
  while (reader->Read(line) && !line.Empty()) {
    std::size_t expandedAt = 2;
    const std::string key = LookUpKey(line.text, expandedAt);
    if (key == word) {
      // The first matching line fixes the position used for the stop test from then on, so later
      // matches do not move it.
      if (!found) p = expandedAt;
      found = true;
      console::WriteLine(c, line.text);
      continue;
    }
    // Until a match is found, each line is judged at its own expansion position.
    if (HasPassed(word, key, found ? p : expandedAt)) break;
  }
  reader->Close();
  if (found) {
    console::ShowMessage(c, kWordsShown);
    return;
  }
  console::Write(c, "   " + word + " (" + std::to_string(word.size()) + ")");
  console::ShowMessage(c, filemsg::kCannotOpen);
}

void TypeInEntries(LexeditState& state) {
  InputRun run;
  RunEntries(state, run);
}

void ImportEntries(LexeditState& state) {
  InputRun run;
  run.import = true;
  RunEntries(state, run);
}

}  // namespace lexedit
