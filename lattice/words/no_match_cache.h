#pragma once
// Patterns for which a search of the word files found nothing, so that a
// pattern asked again is answered without reading a file. 50 slots, each a
// counter (0 = free) and a text; new texts start at 128, hits raise the
// counter, a full cache gives up the slot with the smallest counter.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace words {

class NoMatchCache {
 public:
  static constexpr std::size_t kSlots = 50;
  static constexpr std::size_t kTextCapacity = 60;

  // Whether the text is cached; a hit raises its counter (at most 255).
  bool Lookup(std::string_view text);
  // Caches a text (texts over 60 characters are not kept).
  void Add(std::string_view text);
  void Clear();

 private:
  struct Slot {
    std::uint8_t counter = 0;
    std::string text;
  };
  std::array<Slot, kSlots> slots_;
};

}  // namespace words
