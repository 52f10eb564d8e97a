#pragma once
#include <SDL.h>

#include <deque>
#include <vector>

#include "engine/platform/EventSource.h"
#include "engine/platform/PointerState.h"

namespace platform::sdl {

class SdlDisplay;

// The left button as the system saw it with the mouse message being handled, so
// that a move queued before a release is not taken for one; between messages,
// the button's state at the moment of the call.
class SdlPointer : public PointerState {
 public:
  bool IsLeftButtonDown() override;
  void SetMessageState(bool leftDown) {
    haveMessageState_ = true;
    leftDown_ = leftDown;
  }

 private:
  bool haveMessageState_ = false;
  bool leftDown_ = false;
};

// SDL's event queue as window messages. SIGINT, SIGTERM and SIGHUP arrive as the
// quit message, so the game still saves when the session ends.
class SdlEvents : public EventSource {
 public:
  SdlEvents(SdlDisplay& display, SdlPointer& pointer);

  bool Poll(WindowMessage& message) override;
  void Post(const WindowMessage& message) override;
  void WaitMs(uint32_t ms) override;
  bool OpenKeyInput() override;
  void CloseKeyInput() override;

  static void InstallSignalHandlers();

 private:
  SdlDisplay& display_;
  SdlPointer& pointer_;
  std::deque<WindowMessage> pending_;
  std::vector<WindowMessage> scratch_;
};

}  // namespace platform::sdl
