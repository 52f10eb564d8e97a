/*
 * Scripted messages wait in a queue ordered by due time, and the virtual clock decides when each
 * may leave it. Push stamps a message with the current time plus its delay, Poll hands over the
 * front one once the clock has reached it, and WaitMs moves the clock towards it. A caller that
 * alternates Poll and WaitMs therefore plays the script through without real delay.
 */
#include "engine/platform/headless/HeadlessEvents.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/headless/HeadlessBackend.h"

namespace platform::headless {

bool HeadlessEvents::Poll(WindowMessage& message) {
  if (queue_.empty() || queue_.front().at > clock_.MonotonicMicros()) return false;
  message = queue_.front().message;
  queue_.pop_front();
  emptyWaits_ = 0;
  switch (message.kind) {
    case Msg::MouseMove:
    case Msg::LButtonDown:
    case Msg::LButtonUp:
    case Msg::LButtonDblClk:
      // The button state changes on delivery, not on queueing, so it matches the messages the
      // caller has already seen.
      pointer_.leftDown = message.leftDown;
      break;
    default:
      break;
  }
  return true;
}

void HeadlessEvents::Post(const WindowMessage& message) { Push(message, 0); }

void HeadlessEvents::WaitMs(uint32_t ms) {
  ++waits;
  uint64_t now = clock_.MonotonicMicros();
  uint64_t until = now + static_cast<uint64_t>(ms) * 1000;
  if (!queue_.empty()) {
    emptyWaits_ = 0;
    // With a message due in 100 ms, a 250 ms wait moves the clock by 100 ms; an overdue one moves
    // it by nothing.
    until = std::min(until, std::max(now, queue_.front().at));
  } else if (++emptyWaits_ > emptyWaitLimit) {
    std::fputs("HeadlessEvents: waited with nothing scripted; sending Quit\n", stderr);
    Push(Msg::Quit);
  }
  clock_.SleepUntilMicros(until);
}

bool HeadlessEvents::OpenKeyInput() {
  if (failKeyInput) return false;
  keyInputOpen = true;
  return true;
}

void HeadlessEvents::CloseKeyInput() { keyInputOpen = false; }

void HeadlessEvents::Push(const WindowMessage& message, uint32_t delayMs) {
  uint64_t at = clock_.MonotonicMicros() + static_cast<uint64_t>(delayMs) * 1000;
  // upper_bound places a message after those with the same due time, so equal times keep their
  // push order.
  auto pos = std::upper_bound(queue_.begin(), queue_.end(), at,
                              [](uint64_t t, const Due& d) { return t < d.at; });
  queue_.insert(pos, Due{at, message});
}

void HeadlessEvents::Push(Msg kind, uint32_t param, uint32_t delayMs) {
  WindowMessage m;
  m.kind = kind;
  m.param = param;
  Push(m, delayMs);
}

void HeadlessEvents::PushMouse(Msg kind, int x, int y, bool leftDown, uint32_t delayMs) {
  WindowMessage m;
  m.kind = kind;
  m.x = x;
  m.y = y;
  m.leftDown = leftDown;
  Push(m, delayMs);
}

void HeadlessEvents::Reset() {
  queue_.clear();
  keyInputOpen = false;
  failKeyInput = false;
  waits = 0;
  emptyWaits_ = 0;
  emptyWaitLimit = 100000;
}

}  // namespace platform::headless
