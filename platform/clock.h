#pragma once
// Time as the program sees it: the 18.2 Hz timer tick counter and a delay.
// Every wait goes through a Clock so tests can replace it with VirtualClock.
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Timer ticks since midnight, 18.2 per second (wraps like the BIOS counter).
  virtual std::uint32_t Ticks() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Milliseconds since some fixed start; used to seed the random generator.
  virtual std::uint64_t NowMilliseconds() = 0;
};

class SystemClock : public Clock {
 public:
  std::uint32_t Ticks() override;
  void Delay(int milliseconds) override;
  std::uint64_t NowMilliseconds() override;
};

// Time that moves only when Delay is called: tests never sleep.
class VirtualClock : public Clock {
 public:
  std::uint32_t Ticks() override;
  void Delay(int milliseconds) override { now_ += milliseconds < 0 ? 0 : milliseconds; }
  std::uint64_t NowMilliseconds() override { return now_; }
  void Advance(int milliseconds) { Delay(milliseconds); }

 private:
  std::uint64_t now_ = 0;
};

// Time that moves one millisecond each time it is read (and on Delay): a
// time limit on it is a number of looks at the clock, the same however busy
// the machine is.
class SteppingClock : public Clock {
 public:
  std::uint32_t Ticks() override;
  void Delay(int milliseconds) override { now_ += milliseconds < 0 ? 0 : milliseconds; }
  std::uint64_t NowMilliseconds() override { return now_++; }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace platform
