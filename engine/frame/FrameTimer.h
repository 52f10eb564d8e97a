#pragma once
#include <cstdint>

// Paces the frames: each wait returns at the next tick of a fixed rate, counted
// from the last Start. A frame that is already past its tick does not wait and
// reports the overrun; the ticks then start again from that moment, so a slow
// frame never causes a burst of catch-up frames.
class FrameTimer {
 public:
  static constexpr int32_t kLate = 0x486600F0;  // success, but the frame overran

  // rate 0: no pacing (every wait returns at once).
  void Start(uint32_t framesPerSecond);
  // 0, or kLate.
  int32_t WaitForNextFrame();

 private:
  uint64_t Deadline() const;
  uint32_t rate_ = 0;
  uint64_t anchor_ = 0;  // monotonic microseconds of tick 0
  uint64_t ticks_ = 0;   // ticks since the anchor that have been waited for
};
