#pragma once
// The one pseudo-random generator of a program: seeded from the clock at
// start, or with a fixed seed by tests.
#include <cstdint>
#include <random>

#include "platform/clock.h"

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // A number in 0 .. n-1 (0 when n <= 0).
  int Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
  }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

// The generator a program starts with: seeded from the clock.
inline Random RandomFromClock(Clock& clock) { return Random(clock.NowMilliseconds()); }

}  // namespace platform
