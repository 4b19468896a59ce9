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

bool CompleteFillSummary(const CompleteFillResult& r, std::string& summary) {
  const char* outcome = r.outcome == CompleteOutcome::kFilled  ? "filled"
                        : r.outcome == CompleteOutcome::kNoFill ? "no fill exists"
                        : r.memoryExhausted                     ? "stopped at the memory limit"
                                                                : "stopped at the time limit";
  summary = std::string("engine complete: ") + outcome + ", slots " + std::to_string(r.filled) +
            "/" + std::to_string(r.slots) + ", decisions " + std::to_string(r.decisions) +
            ", backtracks " + std::to_string(r.backtracks) + ", restarts " +
            std::to_string(r.restarts) + ", memory " +
            std::to_string((r.peakBytes + (1 << 20) - 1) >> 20) + " MB";
  return r.outcome == CompleteOutcome::kFilled;
}

}  // namespace fill
