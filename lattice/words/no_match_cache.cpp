/*
 * Remembers texts in slots that fill from the front. Lookup can stop at the first free slot
 * because Add takes the first free one and Clear frees them all at once.
 */
#include "lattice/words/no_match_cache.h"

namespace words {

namespace {
constexpr std::uint8_t kNewCounter = 128;
}

bool NoMatchCache::Lookup(std::string_view text) {
  for (Slot& slot : slots_) {
    if (slot.counter == 0) return false;
    if (slot.text == text) {
      if (slot.counter < 255) ++slot.counter;
      return true;
    }
  }
  return false;
}

void NoMatchCache::Add(std::string_view text) {
  if (text.size() > kTextCapacity) return;
  Slot* smallest = &slots_[0];
  for (Slot& slot : slots_) {
    if (slot.counter == 0) {
      slot = {kNewCounter, std::string(text)};
      return;
    }
    // Stops at 1, since 0 would mark the slot as free.
    if (slot.counter > 1) --slot.counter;
    if (slot.counter < smallest->counter) smallest = &slot;
  }
  *smallest = {kNewCounter, std::string(text)};
}

void NoMatchCache::Clear() { slots_ = {}; }

}  // namespace words
