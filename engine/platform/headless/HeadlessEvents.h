#pragma once
#include <cstdint>
#include <deque>

#include "engine/platform/EventSource.h"
#include "engine/platform/headless/VirtualClock.h"

namespace platform::headless {

class HeadlessPointer;

// A scripted message queue on the virtual clock. Each message is due at a moment
// of the clock; waiting moves the clock to the next one due (or by the whole
// wait), so a minimised frame's 250 ms waits pass in no time.
class HeadlessEvents : public EventSource {
 public:
  HeadlessEvents(VirtualClock& clock, HeadlessPointer& pointer) : clock_(clock), pointer_(pointer) {}

  bool Poll(WindowMessage& message) override;
  void Post(const WindowMessage& message) override;
  void WaitMs(uint32_t ms) override;
  bool OpenKeyInput() override;
  void CloseKeyInput() override;

  // Queues a message due after delayMs of the clock (0: at once).
  void Push(const WindowMessage& message, uint32_t delayMs = 0);
  void Push(Msg kind, uint32_t param = 0, uint32_t delayMs = 0);
  // A mouse message in client pixels; the pointer's button state goes with it.
  void PushMouse(Msg kind, int x, int y, bool leftDown, uint32_t delayMs = 0);
  bool Empty() const { return queue_.empty(); }
  void Reset();

  bool keyInputOpen = false;
  bool failKeyInput = false;
  int waits = 0;
  // With nothing queued, a frame that waits for ever (minimised, no restore in
  // the script) would hang the test; after this many empty waits a Quit arrives.
  int emptyWaitLimit = 100000;

 private:
  struct Due {
    uint64_t at;
    WindowMessage message;
  };
  VirtualClock& clock_;
  HeadlessPointer& pointer_;
  std::deque<Due> queue_;
  int emptyWaits_ = 0;
};

}  // namespace platform::headless
