/*
 * Start sets an anchor; each wait sleeps until the deadline counted from it, or moves the anchor
 * when that has passed.
 */
#include "engine/frame/FrameTimer.h"

#include "engine/platform/Backend.h"
#include "engine/platform/SystemClock.h"

void FrameTimer::Start(uint32_t framesPerSecond) {
  rate_ = framesPerSecond;
  anchor_ = platform::Get().clock->MonotonicMicros();
  ticks_ = 0;
}

// Counting from the anchor keeps rounding from adding up: at rate 30 the deadlines are 33333,
// 66666 and 100000. A rate of 0 must not get here.
uint64_t FrameTimer::Deadline() const { return anchor_ + (ticks_ + 1) * 1000000u / rate_; }

int32_t FrameTimer::WaitForNextFrame() {
  if (rate_ == 0) return 0;
  platform::SystemClock& clock = *platform::Get().clock;
  uint64_t now = clock.MonotonicMicros();
  uint64_t deadline = Deadline();
  if (now > deadline) {
    anchor_ = now;
    ticks_ = 0;
    return kLate;
  }
  clock.SleepUntilMicros(deadline);
  ++ticks_;
  return 0;
}
