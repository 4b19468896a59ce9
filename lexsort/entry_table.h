#pragma once
// The entries the sorter holds: each accepted line in full form, its text
// kept in large blocks so that 8000 lines cost a few allocations, and the
// position of its first '=' so the key and definition need no search.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lexsort {

constexpr std::size_t kMaxEntries = 8000;
constexpr std::size_t kMaxEntryLength = 160;

struct Entry {
  const char* text;
  std::uint16_t length;
  std::uint16_t equals;  // index of the first '='

  std::string_view Line() const { return {text, length}; }
  std::string_view Key() const { return {text, equals}; }
  std::string_view Definition() const {
    return {text + equals + 1, static_cast<std::size_t>(length - equals - 1)};
  }
};

class EntryTable {
 public:
  EntryTable() { entries_.reserve(kMaxEntries); }
  // Stores a line of at most kMaxEntryLength characters holding '=' at
  // `equals`. The caller keeps to kMaxEntries.
  void Add(std::string_view line, std::size_t equals);

  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>& entries() { return entries_; }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockUsed_ = kBlockSize;
  std::vector<Entry> entries_;
};

}  // namespace lexsort
