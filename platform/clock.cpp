/*
 * Turns real or simulated time into milliseconds and timer ticks. All three clocks share one
 * conversion, so tests see the same tick arithmetic as the real clock. The real one takes its
 * ticks from the local time of day, the simulated ones from their own counter.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {
// The PC timer counts 1,573,040 ticks (0x1800B0) a day, about 18.2 a second.
constexpr std::uint64_t kTicksPerDay = 0x1800B0;
constexpr std::uint64_t kMillisecondsPerDay = 86'400'000;

std::uint32_t TicksFromMilliseconds(std::uint64_t millisecondsOfDay) {
  // Multiplying before dividing keeps the precision: 1000 ms gives 18, and the largest product,
  // about 1.4e14, fits 64 bits.
  return static_cast<std::uint32_t>(millisecondsOfDay % kMillisecondsPerDay * kTicksPerDay /
                                    kMillisecondsPerDay);
}
}  // namespace

std::uint32_t SystemClock::Ticks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm holds whole seconds, so the milliseconds come from the same instant, now.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::uint64_t ofDay =
      (static_cast<std::uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
      static_cast<std::uint64_t>(millis);
  return TicksFromMilliseconds(ofDay);
}

void SystemClock::Delay(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint64_t SystemClock::NowMilliseconds() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::uint32_t VirtualClock::Ticks() { return TicksFromMilliseconds(now_); }

// Reading ticks does not move now_; NowMilliseconds and Delay do.
std::uint32_t SteppingClock::Ticks() { return TicksFromMilliseconds(now_); }

}  // namespace platform
