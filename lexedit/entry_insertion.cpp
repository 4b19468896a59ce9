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

// How one pass over a letter file ended.
enum class Outcome {
  kDone,      // the file holds the new entry (or no longer the line dropped)
  kThere,     // the entry was there already (message 60); a line to drop
              // has left the file all the same
  kFailed,    // reported; the file is as it was
  kLost,      // another program replaced the file first: do it again
};

// Second character of a text through the sort fold (ß as S).
unsigned char FoldedSecond(std::string_view text) {
  return wordfile::SortFold(static_cast<unsigned char>(text[1]));
}

// The letter file of a text's first folded letter; empty (after a beep and
// message 83) when that is no letter, which would name a file outside the
// word set.
std::string LetterFileOf(LexeditState& state, const std::string& entry,
                         const std::string& folded) {
  if (!folded.empty() && folded[0] >= 'A' && folded[0] <= 'Z')
    return LetterFileName(state, folded[0]);
  console::Beep(state.console);
  console::WriteLine(state.console, entry);
  console::ShowMessage(state.console, kNotALetter);
  return {};
}

Outcome FromReplacement(Replacement replaced, Outcome done) {
  switch (replaced) {
    case Replacement::kDone: return done;
    case Replacement::kLost: return Outcome::kLost;
    case Replacement::kFailed: break;
  }
  return Outcome::kFailed;
}

// Runs a pass again while another program replaces the file first.
template <typename Pass>
Outcome Repeated(Pass pass) {
  for (int attempt = 0; attempt < kRewriteAttempts; ++attempt)
    if (const Outcome outcome = pass(); outcome != Outcome::kLost) return outcome;
  return Outcome::kFailed;
}

// One pass of the insertion over the letter file as it is now. `drop`, when
// given, is a line (exactly as read) that leaves the file in the same
// rewrite: it is passed over as if it were not there.
Outcome InsertOnce(LexeditState& state, const std::string& entry, const std::string& folded,
                   const std::string& name, const std::string* drop) {
  console::Console& c = state.console;
  constexpr int kFlags = report::kEndLine | report::kNameAndMessage;
  std::unique_ptr<wordfile::EntryReader> reader = OpenOrCreateWordFile(state, name, kFlags);
  if (!reader) return Outcome::kFailed;
  std::unique_ptr<wordfile::WordFileRewrite> rewrite = CreateCopyFile(state, name, kFlags);
  if (!rewrite) {
    reader->Close();
    return Outcome::kFailed;
  }
  wordfile::EntryWriter& writer = rewrite->Writer();
  bool dropped = drop == nullptr;
  auto next = [&](wordfile::EntryLine& line) {
    while (reader->Read(line)) {
      if (dropped || line.text != *drop) return true;
      dropped = true;
    }
    return false;
  };

  // Lines whose second letter comes before the new entry's are copied
  // without a whole-line comparison; empty lines among them are dropped.
  wordfile::EntryLine line;
  std::string previous;
  bool current = false;
  while (next(line)) {
    if (line.Empty()) continue;
    if (line.text.size() < 2 || folded.size() < 2 || FoldedSecond(line.text) >= folded[1]) {
      current = true;
      break;
    }
    writer.Write(line.text);
    previous = line.text;
  }

  // From here every line is compared with the new entry.
  Outcome done = Outcome::kDone;
  bool written = false;
  while (current) {
    const int order = wordfile::CompareEntryLines(entry, line.text);
    if (order == 0) {
      c.messageText = line.text;
      console::ShowMessage(c, kAlreadyThere);
      if (drop == nullptr) {
        DiscardCopyFile(*reader, *rewrite);
        return Outcome::kThere;
      }
      writer.Write(line.text);
      done = Outcome::kThere;
      written = true;
      break;
    }
    if (order < 0) {
      if (!previous.empty()) console::WriteLine(c, previous);
      console::WriteLine(c, entry);
      console::WriteLine(c, line.text);
      writer.Write(entry);
      writer.Write(line.text);
      written = true;
      break;
    }
    writer.Write(line.text);
    previous = line.text;
    current = next(line);
  }
  if (!written) {
    // The new entry is the last of the file.
    if (!previous.empty()) console::WriteLine(c, previous);
    console::WriteLine(c, entry);
    writer.Write(entry);
  }
  while (next(line))
    if (!line.Empty()) writer.Write(line.text);
  return FromReplacement(ReplaceWordFile(state, *reader, *rewrite), done);
}

// One pass that takes the line `drop` (exactly as read) out of a letter
// file; every other line stays as it is.
Outcome DropOnce(LexeditState& state, const std::string& name, const std::string& drop) {
  constexpr int kFlags = report::kEndLine | report::kNameAndMessage;
  std::unique_ptr<wordfile::EntryReader> reader = OpenWordFile(state, name, kFlags);
  if (!reader) return Outcome::kFailed;
  std::unique_ptr<wordfile::WordFileRewrite> rewrite = CreateCopyFile(state, name, kFlags);
  if (!rewrite) {
    reader->Close();
    return Outcome::kFailed;
  }
  wordfile::EntryLine line;
  bool dropped = false;
  while (reader->Read(line)) {
    if (!dropped && line.text == drop) {
      dropped = true;
    } else {
      rewrite->Writer().Write(line.text);
    }
  }
  if (!dropped) {
    DiscardCopyFile(*reader, *rewrite);
    return Outcome::kDone;
  }
  return FromReplacement(ReplaceWordFile(state, *reader, *rewrite), Outcome::kDone);
}

}  // namespace

bool InsertEntry(LexeditState& state, const std::string& entry) {
  const std::string folded = wordfile::SortFoldText(entry);
  const std::string name = LetterFileOf(state, entry, folded);
  if (name.empty()) return false;
  // When another program replaced the file meanwhile, the insertion is
  // done again on its version.
  const Outcome outcome =
      Repeated([&] { return InsertOnce(state, entry, folded, name, nullptr); });
  if (outcome != Outcome::kDone) return false;
  console::ShowMessage(state.console, kEntryInserted);
  return true;
}

bool ReplaceEntry(LexeditState& state, const std::string& oldFileName, const std::string& old,
                  const std::string& entry) {
  const std::string folded = wordfile::SortFoldText(entry);
  const std::string name = LetterFileOf(state, entry, folded);
  if (name.empty()) return false;
  const bool sameFile = name == oldFileName;
  const Outcome outcome = Repeated(
      [&] { return InsertOnce(state, entry, folded, name, sameFile ? &old : nullptr); });
  if (outcome == Outcome::kFailed) return false;
  if (!sameFile && Repeated([&] { return DropOnce(state, oldFileName, old); }) != Outcome::kDone)
    return false;
  if (outcome == Outcome::kDone) console::ShowMessage(state.console, kEntryInserted);
  return true;
}

}  // namespace lexedit
