/*
 * Gathers entry lines into one text buffer and indexes them by word for binary search. Add stores
 * a line with up to two references to it, and Finish sorts the references; Of and Words rely on
 * that order, so Finish must follow the last Add, as it does in Read. The views both return point
 * into the buffer and may dangle once more lines are added.
 */
#include "lattice/words/clue_entries.h"

#include <algorithm>

#include "common/wordfile/word_file_names.h"
#include "lattice/words/scan.h"

namespace words {
namespace {

// The most that the one-byte Ref::wordLength can hold; longer words get no reference.
constexpr std::size_t kLongestWord = 255;

}  // namespace

bool ClueEntries::Read(WordStore& store) {
  console::Console& c = store.env.console;
  auto visit = [&](std::string_view line) {
    if (store.EntryEquals() == std::string_view::npos) return true;
    if (!store.env.exclusions.Empty() && store.env.exclusions.Hides(line)) return true;
    Add(line, store.env.letters,
        store.Slot(store.current).name.baseName == wordfile::kLexiconBaseName);
    return true;
  };
  auto mark = [&] { return !AbortKeyWaiting(c); };
  const bool completed = ScanLetters(store, 'A', 'Z', false, visit, mark);
  // Runs after an aborted scan too, so the lines read until then can be found.
  Finish();
  return completed;
}

void ClueEntries::Add(std::string_view line, const config::LetterTable& letters, bool own) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) return;
  const std::string_view key = line.substr(0, equals);
  const std::string_view definition = line.substr(equals + 1);
  const auto index = static_cast<std::uint32_t>(lines_.size());
  // Offsets are kept instead of views because appending may move the text.
  const auto at = static_cast<std::uint32_t>(text_.size());
  lines_.push_back({at, static_cast<std::uint16_t>(equals), static_cast<std::uint16_t>(line.size()), own});
  text_.append(line);
  auto refer = [&](std::uint32_t wordAt, std::size_t length, bool named) {
    if (length == 0 || length > kLongestWord) return;
    refs_.push_back({wordAt, static_cast<std::uint8_t>(length), named, index});
  };
  if (InWordSyntax(key)) {
    refer(at, key.size(), true);
    return;
  }
  if (InWordSyntax(definition)) refer(at + static_cast<std::uint32_t>(equals + 1), definition.size(), true);
  // The word the key spells, when it is not the one the entry names.
  const std::string word = SpelledKey(key, letters);
  // A key spelling the very word it names would otherwise list the line twice under that word.
  if (word.empty() || word == definition) return;
  // Must come before the append, as the current size is where the word will start. With "Maul
  // (derb)=MUND" as the first line, MUND is referred to at 12 and MAUL at 16, right behind the
  // line.
  refer(static_cast<std::uint32_t>(text_.size()), word.size(), false);
  text_.append(word);
}

void ClueEntries::Finish() {
  // Stability keeps the references of one word in reading order, which Of passes on.
  std::stable_sort(refs_.begin(), refs_.end(),
                   [&](const Ref& a, const Ref& b) { return WordOf(a) < WordOf(b); });
}

std::vector<WordFileEntry> ClueEntries::Of(std::string_view word) const {
  std::vector<WordFileEntry> out;
  auto first = std::lower_bound(refs_.begin(), refs_.end(), word,
                                [&](const Ref& r, std::string_view w) { return WordOf(r) < w; });
  for (auto it = first; it != refs_.end() && WordOf(*it) == word; ++it) {
    const Line& l = lines_[it->line];
    const std::string_view line(text_.data() + l.at, l.length);
    out.push_back({line.substr(0, l.keyLength), line.substr(l.keyLength + 1u), l.own});
  }
  return out;
}

std::vector<std::string_view> ClueEntries::Words() const {
  std::vector<std::string_view> words;
  // Equal words are neighbours after the sort, so comparing with the last word taken is enough to
  // drop repeats.
  for (const Ref& r : refs_)
    if (r.named && (words.empty() || words.back() != WordOf(r))) words.push_back(WordOf(r));
  return words;
}

std::size_t ClueEntries::MemoryUsed() const {
  return text_.capacity() + lines_.capacity() * sizeof(Line) + refs_.capacity() * sizeof(Ref);
}

// Tests only words that are forward keys or named by an entry; one that is merely spelled by a
// marked key is not reported.
std::vector<std::string> VulgarWords(const ClueEntries& entries, const config::LetterTable& letters) {
  std::vector<std::string> vulgar;
  for (std::string_view word : entries.Words())
    if (IsVulgar(word, entries.Of(word), letters)) vulgar.emplace_back(word);
  return vulgar;
}

}  // namespace words
