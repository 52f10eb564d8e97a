#pragma once
#include <cstdint>

namespace platform {

// Wall clock, millisecond tick and monotonic time.
class SystemClock {
 public:
  virtual ~SystemClock() = default;
  // Calendar seconds since 1970 (time(NULL)), 64-bit so nothing wraps in 2038.
  virtual int64_t Now() = 0;
  // The 32-bit millisecond tick; it wraps after about 49.7 days.
  virtual uint32_t Milliseconds() = 0;
  // Monotonic microseconds for frame pacing; never goes back.
  virtual uint64_t MonotonicMicros() = 0;
  // Suspends the thread for ms milliseconds.
  virtual void Sleep(uint32_t ms) = 0;
  // Suspends the thread until the monotonic clock reads at least `micros`.
  virtual void SleepUntilMicros(uint64_t micros) = 0;
};

}  // namespace platform
