/*
 * Passes each clock and mouse button question to the platform backend at the moment of the call
 * and keeps no state; without a pointer device the button counts as up.
 */
#include "engine/Clock.h"

#include "engine/platform/Backend.h"
#include "engine/platform/PointerState.h"
#include "engine/platform/SystemClock.h"

int64_t Clock::Now() { return platform::Get().clock->Now(); }

uint32_t Clock::Milliseconds() { return platform::Get().clock->Milliseconds(); }

void Clock::Sleep(uint32_t ms) { platform::Get().clock->Sleep(ms); }

bool IsLeftButtonDown() {
  platform::PointerState* pointer = platform::Get().pointer;
  return pointer && pointer->IsLeftButtonDown();
}
