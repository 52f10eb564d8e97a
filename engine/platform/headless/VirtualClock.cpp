/*
 * One advance moves calendar and monotonic time together, and the millisecond tick is derived from
 * the latter plus an offset.
 */
#include "engine/platform/headless/VirtualClock.h"

namespace platform::headless {

int64_t VirtualClock::Now() { return nowSeconds_; }

uint32_t VirtualClock::Milliseconds() {
  return static_cast<uint32_t>(monotonicMicros_ / 1000) + tickOffsetMs_;
}

uint64_t VirtualClock::MonotonicMicros() { return monotonicMicros_; }

void VirtualClock::Sleep(uint32_t ms) { AdvanceMs(ms); }

void VirtualClock::SleepUntilMicros(uint64_t micros) {
  if (micros > monotonicMicros_) AdvanceMicros(micros - monotonicMicros_);
}

void VirtualClock::SetNow(int64_t seconds) {
  nowSeconds_ = seconds;
  // Dropping the fraction makes the next second arrive a full 1000000 microseconds later.
  subSecondMicros_ = 0;
}

void VirtualClock::AdvanceMicros(uint64_t micros) {
  monotonicMicros_ += micros;
  subSecondMicros_ += micros;
  // With 700000 held over, adding 500000 gives one second and leaves 200000.
  nowSeconds_ += static_cast<int64_t>(subSecondMicros_ / 1000000);
  subSecondMicros_ %= 1000000;
}

void VirtualClock::SetMilliseconds(uint32_t ms) {
  // Unsigned wrap-around makes this work even when ms is below the elapsed time.
  tickOffsetMs_ = ms - static_cast<uint32_t>(monotonicMicros_ / 1000);
}

void VirtualClock::Reset() { *this = VirtualClock(); }

}  // namespace platform::headless
