/*
 * Files a word and its clue as two entries in the letter files of one word set. Insert picks the
 * file by the folded first letter of the entry's key; InsertOnce copies that sorted file line by
 * line into a rewrite, adds the entry at its place and swaps the copy in. A swap refused with a
 * sharing violation makes Insert start again from a fresh read.
 */
#include "lattice/words/own_dictionary.h"

#include "common/wordfile/entry_order.h"
#include "common/wordfile/entry_reader.h"
#include "common/wordfile/folds.h"
#include "common/wordfile/rewrite.h"
#include "common/wordfile/word_file_names.h"
#include "lattice/words/word_store.h"

namespace words {
namespace {

// Times an insertion is done again after another program replaced the file.
constexpr int kAttempts = 5;

enum class Insertion { kInserted, kKnown, kLost, kFailed };

Insertion InsertOnce(platform::FileSystem& fs, const std::string& name, const std::string& entry) {
  // A missing letter file is created empty, so that its first entry takes the same path of reading
  // and replacing.
  if (!fs.Exists(name)) {
    int error = 0;
    if (auto created = fs.CreateNew(name, &error)) created->Close();
  }
  int error = 0;
  std::unique_ptr<wordfile::EntryReader> reader = wordfile::EntryReader::Open(fs, name, &error);
  if (!reader) return Insertion::kFailed;
  std::unique_ptr<wordfile::WordFileRewrite> rewrite =
      wordfile::WordFileRewrite::Begin(fs, name, true, &error);
  if (!rewrite) return Insertion::kFailed;
  bool written = false;
  wordfile::EntryLine line;
  while (reader->Read(line)) {
    // Blank lines are copied but take no part in the order. RAUPE=Blattfresser is written before
    // ROSE=Blume, the first line that sorts behind it.
    if (!written && !line.text.empty()) {
      const int order = wordfile::CompareEntryLines(line.text, entry);
      if (order == 0) {
        reader->Close();
        rewrite->Discard();
        return Insertion::kKnown;
      }
      if (order > 0) {
        rewrite->Writer().Write(entry);
        written = true;
      }
    }
    rewrite->Writer().Write(line.text);
  }
  if (!written) rewrite->Writer().Write(entry);
  // A read error ends the loop just as the end of the file does. Without this check a copy cut
  // short would replace the full file.
  const bool readFailed = reader->Failed();
  reader->Close();
  if (readFailed || rewrite->Close() != 0) {
    rewrite->Discard();
    return Insertion::kFailed;
  }
  const int replaced = rewrite->Replace(reader->Stamp());
  if (replaced == 0) return Insertion::kInserted;
  rewrite->Discard();
  return replaced == platform::doserr::kSharingViolation ? Insertion::kLost : Insertion::kFailed;
}

Insertion Insert(platform::FileSystem& fs, const WordSetName& own, const std::string& key,
                 const std::string& definition) {
  const std::string folded = wordfile::SortFoldText(key);
  // Only the letters A to Z have a file here, so a clue starting with a digit is refused.
  if (folded.empty() || folded[0] < 'A' || folded[0] > 'Z') return Insertion::kFailed;
  const std::string name = wordfile::WordFileName(own.directory, folded[0], own.baseName);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const Insertion done = InsertOnce(fs, name, key + "=" + definition);
    if (done != Insertion::kLost) return done;
  }
  return Insertion::kFailed;
}

}  // namespace

std::optional<WordSetName> OwnDictionary(const WordStore& store) {
  for (int n = 1; n <= store.count; ++n)
    if (store.Slot(n).name.baseName == wordfile::kLexiconBaseName) return store.Slot(n).name;
  return std::nullopt;
}

OwnClueOutcome KeepOwnClue(platform::FileSystem& fs, const WordSetName& own,
                           std::string_view word, std::string_view clue) {
  const Insertion forward = Insert(fs, own, std::string(word), std::string(clue));
  if (forward == Insertion::kFailed) return OwnClueOutcome::kFailed;
  // If this second insertion fails, the forward entry stays in its file; a later call finds it
  // known and adds just the reverse one.
  const Insertion reverse = Insert(fs, own, std::string(clue), std::string(word));
  if (reverse == Insertion::kFailed) return OwnClueOutcome::kFailed;
  return forward == Insertion::kKnown && reverse == Insertion::kKnown ? OwnClueOutcome::kKnown
                                                                      : OwnClueOutcome::kAdded;
}

}  // namespace words
