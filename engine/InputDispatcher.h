#pragma once
#include <memory>

#include "engine/Input.h"
#include "engine/Types.h"

// Every input event of the program passes through here: it is offered to the
// registered handlers, newest registration first, until one consumes it. A
// registration marked as a stop ends the walk after itself (except for system
// notifications, codes with bit 0x8000), and a capturing handler receives every
// mouse event alone.
//
// Handlers may register, unregister or change the capture while a walk is
// calling them, and walks nest; removed registrations are skipped and freed
// once the outermost walk has ended.
class InputDispatcher {
 public:
  static InputDispatcher* Instance();
  // The dispatcher when one exists, without making one: for handlers that die
  // after the dispatcher may already be gone.
  static InputDispatcher* IfExists() { return instance_; }
  // Deletes the dispatcher (its registrations, never the handlers); a second
  // call does nothing, and Instance() makes a fresh one afterwards.
  static void Destroy();

  // Moves the handler to the front with this mask and stop flag.
  void Register(EventHandler* handler, int mask, bool stop);
  // Removes the handler's registration whatever the mask; the capture stays.
  void Unregister(EventHandler* handler, int mask = 0);
  void SetStop(EventHandler* handler);
  void SetCapture(EventHandler* handler);
  void ReleaseCapture();
  // Ends the capture only when this handler holds it (for handlers that die).
  void ReleaseCaptureOf(EventHandler* handler);
  EventHandler* GetCapture() const;

  bool DispatchMouse(EventType type, int x, int y);
  bool DispatchKey(EventType type, int keyCode, int character);
  bool DispatchNotify(NotifyCode code, int parameter);

  // The pointer's current position over the main window, in back-buffer pixels.
  static Point GetMousePosition();

 private:
  struct Impl;
  InputDispatcher();
  ~InputDispatcher();
  void Enter();
  bool Leave(bool consumed);

  std::unique_ptr<Impl> impl_;
  static InputDispatcher* instance_;
};
