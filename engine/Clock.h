#pragma once
#include <cstdint>

// Static helpers over the system clocks (through the platform backend).
class Clock {
 public:
  // Calendar seconds since 1970. Held in 64 bits so nothing wraps in 2038.
  static int64_t Now();
  // The 32-bit millisecond tick; it wraps after about 49.7 days.
  static uint32_t Milliseconds();
  static uint32_t Centiseconds() { return Milliseconds() / 10; }
  // An absolute millisecond deadline; wraps with the tick (unsigned arithmetic).
  static uint32_t DeadlineMs(uint32_t ms) { return Milliseconds() + ms; }
  static int64_t DeadlineSeconds(int64_t seconds) { return Now() + seconds; }
  static void Sleep(uint32_t ms);
};

// True while the left mouse button is physically held down, asked at the moment of the call.
bool IsLeftButtonDown();
