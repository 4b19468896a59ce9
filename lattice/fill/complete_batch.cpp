/*
 * Tells lattice-fill beforehand why a grid or a list cannot give a complete fill, and afterwards
 * puts the result into one line. Both checks extract the slots from the grid themselves and answer
 * with an empty string when they find no obstacle, so they can be called in either order before
 * the fill.
 */
#include "lattice/fill/complete_batch.h"

#include "lattice/fill/slot_fill.h"

namespace fill {

std::string CompleteFillRefusal(const FillContext& f) {
  const SlotPattern p = ExtractSlots(f.grid, f.letters, f.rows, f.columns);
  if (p.slots.empty())
    return "no run of two or more white cells inside the " + std::to_string(f.rows) + " x " +
           std::to_string(f.columns) + " puzzle size: nothing to fill";
  return {};
}

std::string TooFewWordsForSlots(const FillContext& f) {
  const SlotPattern p = ExtractSlots(f.grid, f.letters, f.rows, f.columns);
  std::vector<int> slots(words::kMaxWordLength + 1, 0);
  // Slots beyond kMaxWordLength are passed over; counting them would index past the vector.
  for (const Slot& s : p.slots)
    if (!p.Complete(s) && s.length() <= words::kMaxWordLength) ++slots[static_cast<std::size_t>(s.length())];
  std::vector<int> available(words::kMaxWordLength + 1, 0);
  for (const words::WordEntry* e = f.list.First(); e != nullptr; e = e->next) ++available[e->length];
  for (std::size_t length = 2; length < slots.size(); ++length) {
    // Two open slots of five letters need two such words with the einmal flag, but one without it,
    // as a word may then repeat.
    const int needed = slots[length] == 0 ? 0 : f.list.einmal ? slots[length] : 1;
    if (available[length] < needed)
      return std::to_string(available[length]) + " words of " + std::to_string(length) +
             " letters for " + std::to_string(slots[length]) + " slots of that length";
  }
  return {};
}

bool CompleteFillSummary(const CompleteFillResult& r, std::string& summary) {
  const char* outcome = r.outcome == CompleteOutcome::kFilled  ? "filled"
                        : r.outcome == CompleteOutcome::kNoFill ? "no fill exists"
                        : r.memoryExhausted                     ? "stopped at the memory limit"
                                                                : "stopped at the time limit";
  // The peak is rounded up to whole MB: 1,048,577 bytes print as 2.
  summary = std::string("engine complete: ") + outcome + ", slots " + std::to_string(r.filled) +
            "/" + std::to_string(r.slots) + ", decisions " + std::to_string(r.decisions) +
            ", backtracks " + std::to_string(r.backtracks) + ", restarts " +
            std::to_string(r.restarts) + ", memory " +
            std::to_string((r.peakBytes + (1 << 20) - 1) >> 20) + " MB";
  return r.outcome == CompleteOutcome::kFilled;
}

}  // namespace fill
