#pragma once
#include <cstdint>

namespace platform {

// The kinds of window message the frame handles, shaped like the window system
// messages the frame's window procedure was written for.
enum class Msg : uint8_t {
  Create,
  Destroy,      // the window is gone
  Close,        // a close request from outside (not the close command)
  Quit,         // the program is asked to end (ends the pump)
  Size,         // param: 1 minimised, 4 hidden by another window's maximising, others 0
  Activate,     // param: non-zero activated, 0 deactivated
  SetFocus,
  KillFocus,
  KeyDown,      // param: the Windows key code
  KeyUp,
  Char,         // param: the character byte
  SysCommand,   // param: a SysCmd value
  MouseMove,    // x, y in window-client pixels; leftDown: the button's state with it
  LButtonDown,
  LButtonUp,
  LButtonDblClk,
  Minimise,     // the frame's private request to minimise
};

// Commands of Msg::SysCommand.
enum SysCmd : uint32_t {
  SysClose = 1,
  SysMove,
  SysSize,
  SysMaximize,
  SysKeyMenu,
  SysMonitorPower,
  SysOther,
};

struct WindowMessage {
  Msg kind = Msg::Create;
  uint32_t param = 0;
  int x = 0, y = 0;
  bool leftDown = false;
};

// The window's message queue.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Takes the next message off the queue; false when it is empty.
  virtual bool Poll(WindowMessage& message) = 0;
  // Appends a message to the queue.
  virtual void Post(const WindowMessage& message) = 0;
  // Waits at most ms milliseconds for a message to arrive, without taking it.
  virtual void WaitMs(uint32_t ms) = 0;
  // Key input: opened at start-up and while the window is active.
  virtual bool OpenKeyInput() = 0;
  virtual void CloseKeyInput() = 0;
};

}  // namespace platform
