/*
 * Calendar time comes from the system's wall clock, while ticks and deadlines use CLOCK_MONOTONIC,
 * which calendar changes do not move.
 */
#include "engine/platform/posix/PosixClock.h"

#include <cerrno>
#include <ctime>

namespace platform::posix {

int64_t PosixClock::Now() { return static_cast<int64_t>(std::time(nullptr)); }

uint32_t PosixClock::Milliseconds() {
  return static_cast<uint32_t>(MonotonicMicros() / 1000);
}

uint64_t PosixClock::MonotonicMicros() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

void PosixClock::Sleep(uint32_t ms) {
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // nanosleep writes the unslept remainder back into ts, so an interrupted sleep resumes for only
  // that long.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

void PosixClock::SleepUntilMicros(uint64_t micros) {
  timespec ts{static_cast<time_t>(micros / 1000000u), static_cast<long>(micros % 1000000u) * 1000L};
  // This call returns its error instead of setting errno; the absolute deadline needs no adjusting
  // on a retry.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

}  // namespace platform::posix
