#include "lexedit/entry_insertion.h"

#include <memory>

#include "common/console/console.h"
#include "common/console/messages.h"
#include "common/wordfile/entry_order.h"
#include "common/wordfile/folds.h"
#include "lexedit/word_files.h"

namespace lexedit {
namespace {

constexpr int kAlreadyThere = 60;
constexpr int kEntryInserted = 81;
constexpr int kNotALetter = 83;

enum class Outcome { kInserted, kNotInserted, kLost };

// Second character of a text through the sort fold (ß as S).
unsigned char FoldedSecond(std::string_view text) {
  return wordfile::SortFold(static_cast<unsigned char>(text[1]));
}

// One pass of the insertion over the letter file as it is now.
Outcome InsertOnce(LexeditState& state, const std::string& entry, const std::string& folded,
                   const std::string& name) {
  console::Console& c = state.console;
  constexpr int kFlags = report::kEndLine | report::kNameAndMessage;
  std::unique_ptr<wordfile::EntryReader> reader = OpenOrCreateWordFile(state, name, kFlags);
  if (!reader) return Outcome::kNotInserted;
  std::unique_ptr<wordfile::WordFileRewrite> rewrite = CreateCopyFile(state, name, kFlags);
  if (!rewrite) {
    reader->Close();
    return Outcome::kNotInserted;
  }
  wordfile::EntryWriter& writer = rewrite->Writer();

  // Lines whose second letter comes before the new entry's are copied
  // without a whole-line comparison; empty lines among them are dropped.
  wordfile::EntryLine line;
  std::string previous;
  bool current = false;
  while (reader->Read(line)) {
    if (line.Empty()) continue;
    if (line.text.size() < 2 || folded.size() < 2 || FoldedSecond(line.text) >= folded[1]) {
      current = true;
      break;
    }
    writer.Write(line.text);
    previous = line.text;
  }

  // From here every line is compared with the new entry.
  bool inserted = false;
  while (current) {
    const int order = wordfile::CompareEntryLines(entry, line.text);
    if (order == 0) {
      DiscardCopyFile(*reader, *rewrite);
      c.messageText = line.text;
      console::ShowMessage(c, kAlreadyThere);
      return Outcome::kNotInserted;
    }
    if (order < 0) {
      if (!previous.empty()) console::WriteLine(c, previous);
      console::WriteLine(c, entry);
      console::WriteLine(c, line.text);
      writer.Write(entry);
      writer.Write(line.text);
      inserted = true;
      break;
    }
    writer.Write(line.text);
    previous = line.text;
    current = reader->Read(line);
  }
  if (!inserted) {
    // The new entry is the last of the file.
    if (!previous.empty()) console::WriteLine(c, previous);
    console::WriteLine(c, entry);
    writer.Write(entry);
  }
  while (reader->Read(line))
    if (!line.Empty()) writer.Write(line.text);

  switch (ReplaceWordFile(state, *reader, *rewrite)) {
    case Replacement::kDone: return Outcome::kInserted;
    case Replacement::kLost: return Outcome::kLost;
    case Replacement::kFailed: break;
  }
  return Outcome::kNotInserted;
}

}  // namespace

bool InsertEntry(LexeditState& state, const std::string& entry) {
  console::Console& c = state.console;
  const std::string folded = wordfile::SortFoldText(entry);
  // Whatever comes here lands in a file named after its first letter; a
  // character that is no letter would name a file outside the word set.
  if (folded.empty() || folded[0] < 'A' || folded[0] > 'Z') {
    console::Beep(c);
    console::WriteLine(c, entry);
    console::ShowMessage(c, kNotALetter);
    return false;
  }
  const std::string name = LetterFileName(state, folded[0]);
  // When another program replaced the file meanwhile, the insertion is
  // done again on its version.
  for (int attempt = 0; attempt < kRewriteAttempts; ++attempt) {
    switch (InsertOnce(state, entry, folded, name)) {
      case Outcome::kInserted:
        console::ShowMessage(c, kEntryInserted);
        return true;
      case Outcome::kNotInserted: return false;
      case Outcome::kLost: break;
    }
  }
  return false;
}

}  // namespace lexedit
