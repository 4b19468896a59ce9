/*
 * Copies each line into fixed blocks that stay in place as more are added, so the text pointers in
 * the entries hold while the table lives.
 */
#include "lexsort/entry_table.h"

#include <cstring>

namespace lexsort {

void EntryTable::Add(std::string_view line, std::size_t equals) {
  // blockUsed_ starts at kBlockSize, so the first line already allocates a block.
  if (blockUsed_ + line.size() > kBlockSize) {
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
    blockUsed_ = 0;
  }
  char* text = blocks_.back().get() + blockUsed_;
  std::memcpy(text, line.data(), line.size());
  blockUsed_ += line.size();
  entries_.push_back(
      {text, static_cast<std::uint16_t>(line.size()), static_cast<std::uint16_t>(equals)});
}

}  // namespace lexsort
