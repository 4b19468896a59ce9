/*
 * Keeps a sorted vocabulary in linked entries and switches it between two shapes. Outside an edit
 * one list runs through all entries, with an index by first character; BeginEdit cuts it into
 * chains, AddWord inserts and removes there, and EndEdit joins and counts them. Entries come from
 * a pool and return to a free list, so their addresses stay valid for the links and shortcuts.
 * During an edit first_ and the index are empty, so readers must wait for EndEdit.
 */
#include "lattice/words/word_list.h"

#include <algorithm>
#include <cstring>

#include "common/console/wildcard.h"

namespace words {

namespace {
constexpr std::size_t kPrefixes = 256 * 256;

// Byte order of two words; inline, as words are short and a chain walk
// compares many of them.
bool Less(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared unsigned, so that characters from 128 up sort behind the ASCII letters even where
    // char is signed; EndEdit joins the chains in the same order.
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}
}

WordList::WordList() : lastOfPrefix_(kPrefixes, nullptr) { weights.fill(1); }

// The word must not be empty. A one-letter word counts 0 as its second byte, so "A" gives 65 * 256
// = 16640 and "AB" gives 16706; the numbers rise in the same order as the words.
std::size_t WordList::PrefixOf(std::string_view word) {
  const std::size_t first = static_cast<unsigned char>(word[0]);
  const std::size_t second = word.size() > 1 ? static_cast<unsigned char>(word[1]) : 0;
  return first * 256 + second;
}

int WordList::Ready() const {
  if (first_ == nullptr) return msg::kEmptyWordList;
  if (rows < 4) return msg::kTooFewRows;
  if (columns < 4) return msg::kTooFewColumns;
  return 0;
}

WordEntry* WordList::Find(std::string_view word) const {
  if (word.empty()) return nullptr;
  for (WordEntry* e = FirstOf(static_cast<unsigned char>(word[0]));
       e != nullptr && e->text[0] == word[0]; e = e->next)
    if (e->Word() == word) return e;
  return nullptr;
}

bool WordList::Empty() const {
  if (!editing_) return first_ == nullptr;
  return std::all_of(chains_.begin(), chains_.end(), [](const WordEntry* e) { return e == nullptr; });
}

std::size_t WordList::MemoryUsed() const {
  // Freed entries still count, as the pool never shrinks: removing words does not lower the
  // figure.
  return pool_.size() * sizeof(WordEntry) + lastOfPrefix_.size() * sizeof(WordEntry*);
}

// The caller has checked the length against kMaxWordLength, the size of text. A free entry is
// reused first; otherwise the deque grows, which leaves the addresses of older entries unchanged.
WordEntry* WordList::Allocate(std::string_view word) {
  WordEntry* entry;
  if (!free_.empty()) {
    entry = free_.back();
    free_.pop_back();
  } else {
    entry = &pool_.emplace_back();
  }
  entry->next = nullptr;
  entry->use = 0;
  entry->length = static_cast<std::uint8_t>(word.size());
  std::memcpy(entry->text, word.data(), word.size());
  return entry;
}

void WordList::Release(WordEntry* entry) {
  if (entry == hint_) hint_ = nullptr;
  free_.push_back(entry);
}

void WordList::Clear() {
  if (editing_) {
    for (WordEntry*& head : chains_) {
      for (WordEntry* e = head; e != nullptr; e = e->next) free_.push_back(e);
      head = nullptr;
    }
  } else {
    for (WordEntry* e = first_; e != nullptr; e = e->next) free_.push_back(e);
  }
  first_ = nullptr;
  index_.fill(nullptr);
  std::fill(lastOfPrefix_.begin(), lastOfPrefix_.end(), nullptr);
  hint_ = nullptr;
  count_ = 0;
}

void WordList::BeginEdit() {
  if (editing_) return;
  chains_.fill(nullptr);
  std::array<WordEntry*, 256> tails{};
  WordEntry* e = first_;
  while (e != nullptr) {
    WordEntry* next = e->next;
    const unsigned char ch = static_cast<unsigned char>(e->text[0]);
    e->next = nullptr;
    if (tails[ch] == nullptr) {
      chains_[ch] = e;
    } else {
      tails[ch]->next = e;
    }
    tails[ch] = e;
    // The list is ascending, so the last write for a beginning leaves its last entry.
    lastOfPrefix_[PrefixOf(e->Word())] = e;
    e = next;
  }
  first_ = nullptr;
  index_.fill(nullptr);
  hint_ = nullptr;
  editing_ = true;
}

void WordList::EndEdit(const config::LetterTable& letters) {
  if (!editing_) return;
  WordEntry** link = &first_;
  count_ = 0;
  for (int ch = 0; ch < 256; ++ch) {
    WordEntry* head = chains_[ch];
    chains_[ch] = nullptr;
    if (head == nullptr) continue;
    if (!letters.IsLetter(static_cast<unsigned char>(ch))) {
      // The entries are about to be freed, so the 256 beginnings under this character must no
      // longer point at them.
      std::fill_n(lastOfPrefix_.begin() + ch * 256, 256, nullptr);
      for (WordEntry* e = head; e != nullptr;) {
        WordEntry* next = e->next;
        Release(e);
        e = next;
      }
      continue;
    }
    index_[ch] = head;
    *link = head;
    WordEntry* e = head;
    for (; e->next != nullptr; e = e->next) ++count_;
    ++count_;
    // The next chain kept hangs on the last entry of this one; skipped characters leave the link
    // where it was.
    link = &e->next;
  }
  *link = nullptr;
  hint_ = nullptr;
  editing_ = false;
}

bool WordList::RemoveFromChain(unsigned char ch, std::string_view pattern) {
  bool removed = false;
  WordEntry** link = &chains_[ch];
  WordEntry* before = nullptr;
  while (*link != nullptr) {
    WordEntry* e = *link;
    if (console::WildcardMatch(e->Word(), pattern)) {
      const std::size_t prefix = PrefixOf(e->Word());
      if (lastOfPrefix_[prefix] == e) {
        // The entry before takes over only if it begins the same way: removing ABD from ABC, ABD
        // makes ABC the last of AB, but from AAX, ABD it leaves AB without one.
        lastOfPrefix_[prefix] =
            before != nullptr && PrefixOf(before->Word()) == prefix ? before : nullptr;
      }
      *link = e->next;
      Release(e);
      removed = true;
    } else {
      before = e;
      link = &e->next;
    }
  }
  return removed;
}

AddResult WordList::AddWord(std::string_view word, bool remove, int minimum, int maximum,
                            const config::LetterTable& letters) {
  const int length = static_cast<int>(word.size());
  const bool anyChain = remove && !word.empty() && (word[0] == '?' || word[0] == '*');
  // A pattern with "*" stands for words of any length.
  const bool lengthFree = remove && word.find('*') != std::string_view::npos;
  // The 40 character limit stands even for patterns and for a larger maximum, because an entry's
  // text has no more room.
  if (word.empty() || (!lengthFree && (length < minimum || length > maximum)) ||
      length > kMaxWordLength) {
    return AddResult::kRefused;
  }
  const unsigned char first = static_cast<unsigned char>(word[0]);
  if (!letters.AllLetters(word) && !(remove && (anyChain || letters.IsLetter(first)))) {
    return AddResult::kRefused;
  }
  if (!editing_) BeginEdit();
  if (remove) {
    bool removed = false;
    if (anyChain) {
      for (int ch = 'A'; ch < 256; ++ch) {
        if (ch == 'A' || letters.IsLetter(static_cast<unsigned char>(ch))) {
          removed = RemoveFromChain(static_cast<unsigned char>(ch), word) || removed;
        }
      }
    } else {
      removed = RemoveFromChain(first, word);
    }
    return removed ? AddResult::kRemoved : AddResult::kNothingRemoved;
  }
  // The walk starts behind the last word of a smaller beginning, or behind
  // the word inserted last when that is smaller and begins the same way.
  const std::size_t prefix = PrefixOf(word);
  WordEntry** link = &chains_[first];
  // For ABD with AAX and ABC in the chain, the search goes down from AB to AA and starts behind
  // AAX; with no smaller beginning it starts at the chain head.
  for (std::size_t p = prefix; p > first * 256;) {
    if (WordEntry* last = lastOfPrefix_[--p]; last != nullptr) {
      link = &last->next;
      break;
    }
  }
  // Words arriving in sorted order thus go in behind the last one without a walk over those before
  // it.
  if (hint_ != nullptr && PrefixOf(hint_->Word()) == prefix && Less(hint_->Word(), word)) {
    link = &hint_->next;
  }
  while (*link != nullptr && Less((*link)->Word(), word)) link = &(*link)->next;
  if (*link != nullptr && (*link)->Word() == word) {
    hint_ = *link;
    return AddResult::kDuplicate;
  }
  WordEntry* entry = Allocate(word);
  entry->next = *link;
  *link = entry;
  if (entry->next == nullptr || PrefixOf(entry->next->Word()) != prefix) {
    lastOfPrefix_[prefix] = entry;
  }
  hint_ = entry;
  return AddResult::kAdded;
}

// Spaces are dropped first, so "A - C = 2" is read as "A-C=2". Everything is checked before the
// first weight is written, so a refused line changes nothing.
bool WordList::SetLetterWeights(std::string_view line, const config::LetterTable& letters) {
  std::string text;
  for (char ch : line) {
    if (ch != ' ') text.push_back(ch);
  }
  std::size_t pos = 0;
  auto letterAt = [&](std::size_t at, unsigned char& out) {
    if (at >= text.size()) return false;
    out = letters.UpperCase(static_cast<unsigned char>(text[at]));
    return letters.IsLetter(out);
  };
  unsigned char from = 0;
  unsigned char to = 0;
  if (!letterAt(pos++, from)) return false;
  to = from;
  if (pos < text.size() && text[pos] == '-') {
    if (!letterAt(++pos, to) || to < from) return false;
    ++pos;
  }
  if (pos >= text.size() || text[pos] != '=') return false;
  const std::string_view digits = std::string_view(text).substr(pos + 1);
  // Five digits at most keep stoi within int; the value must then also fit allowedCount and the
  // byte it is stored in.
  if (digits.empty() || digits.size() > 5 ||
      !std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return false;
  }
  const int weight = std::stoi(std::string(digits));
  if (weight > letters.allowedCount || weight > 255) return false;
  for (int ch = from; ch <= to; ++ch) {
    if (letters.IsLetter(static_cast<unsigned char>(ch))) weights[ch] = static_cast<std::uint8_t>(weight);
  }
  return true;
}

}  // namespace words
