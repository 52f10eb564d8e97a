/*
 * Implements the system clock interface on POSIX calls and holds no state, so instances are
 * interchangeable.
 */
#pragma once
#include "engine/platform/SystemClock.h"

namespace platform::posix {

class PosixClock : public SystemClock {
 public:
  int64_t Now() override;
  uint32_t Milliseconds() override;
  uint64_t MonotonicMicros() override;
  void Sleep(uint32_t ms) override;
  void SleepUntilMicros(uint64_t micros) override;
};

}  // namespace platform::posix
