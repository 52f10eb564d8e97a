#pragma once
// The event vocabulary of the whole program and the root of every receiver.

enum EventType {
  MouseMove = 1,
  MouseDown = 2,
  MouseUp = 3,
  Click = 4,  // a completed click; the engine itself never sends it
  Char = 5,
  KeyDown = 6,
  KeyUp = 7,
};

enum NotifyCode {
  ControlClicked = 8,
  FieldEditStarted = 9,
  FieldEditDone = 10,
  FocusChanged = 0x8001,  // parameter 0 focus lost, 1 focus back
  AudioPaused = 0x8002,   // parameter 1 paused, 0 resumed
};

enum EventMask {
  EventMaskMouse = 1,
  EventMaskKeys = 2,
  EventMaskNotify = 4,
  EventMaskAll = 15,
};

enum KeyCode {
  Escape = 1000,
  Backspace = 1001,
  Tab = 1002,
  Enter = 1003,
  Left = 1004,
  Right = 1005,
  Up = 1006,
  Down = 1007,
  PageUp = 1008,
  PageDown = 1009,
  Home = 1010,
  End = 1011,
  Insert = 1012,
  Delete = 1013,
  LeftShift = 1014,
  RightShift = 1015,
  LeftControl = 1016,
  RightControl = 1017,
  F1 = 1018,
  F2 = 1019,
  F3 = 1020,
  F4 = 1021,
  F5 = 1022,
  F6 = 1023,
  F7 = 1024,
  F8 = 1025,
  F9 = 1026,
  F10 = 1027,
};

// Every input receiver. Each operation returns true when it consumed the event.
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual bool OnMouse(EventType /*type*/, int /*x*/, int /*y*/) { return false; }
  virtual bool OnKey(EventType /*type*/, int /*keyCode*/, int /*character*/) { return false; }
  virtual bool OnNotify(NotifyCode /*code*/, int /*parameter*/) { return false; }
};
