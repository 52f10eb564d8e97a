#pragma once
#include "engine/platform/SystemClock.h"

namespace platform::headless {

// A clock that moves only when told to (or when something sleeps on it), so
// tests can spend hours of wall-clock time in an instant.
class VirtualClock : public SystemClock {
 public:
  int64_t Now() override;
  uint32_t Milliseconds() override;
  uint64_t MonotonicMicros() override;
  void Sleep(uint32_t ms) override;
  void SleepUntilMicros(uint64_t micros) override;

  // Sets the calendar time; the millisecond tick and monotonic time are untouched.
  void SetNow(int64_t seconds);
  // Moves every clock forward by the given time.
  void AdvanceMicros(uint64_t micros);
  void AdvanceMs(uint64_t ms) { AdvanceMicros(ms * 1000); }
  void AdvanceSeconds(uint64_t s) { AdvanceMicros(s * 1000000); }
  // Sets the millisecond tick (for tests of its wrap).
  void SetMilliseconds(uint32_t ms);
  // Resets to the defaults below.
  void Reset();

  static constexpr int64_t kDefaultNow = 1'800'000'000;  // a fixed day in 2027

 private:
  int64_t nowSeconds_ = kDefaultNow;
  uint64_t subSecondMicros_ = 0;
  uint64_t monotonicMicros_ = 0;
  uint32_t tickOffsetMs_ = 0;
};

}  // namespace platform::headless
