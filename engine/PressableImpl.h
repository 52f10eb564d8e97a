#pragma once
#include "engine/Input.h"
#include "engine/Types.h"

class Sound;
class StripImage;
class Window;

// The record behind every clickable control (buttons and check boxes): its hit
// rectangle relative to the listener window, and the press state machine the
// InputDispatcher drives. A click needs the button to go down inside and come
// up inside; the press may wander out and back in between, and a release
// outside cancels it. Moves are never consumed, so the window below sees them.
class PressableImpl : public EventHandler {
 public:
  enum State { Normal = 0, Hover = 1, Pressed = 2 };

  PressableImpl(int id, StripImage* image, int x, int y, Window* listener);
  ~PressableImpl() override;
  PressableImpl(const PressableImpl&) = delete;
  PressableImpl& operator=(const PressableImpl&) = delete;

  bool OnMouse(EventType type, int x, int y) override;

  // Registers for mouse events (or unregisters), then back to normal, disarmed.
  void SetActive(bool on);
  // With a picture, the rectangle becomes its first frame at (x, y); without,
  // the rectangle is shifted by (x, y). The stored position stays.
  void Move(int x, int y);
  // The first frame's size with a picture, else the rectangle's.
  int FrameWidth() const;
  int FrameHeight() const;
  // The hit rectangle in screen pixels.
  Rect ScreenRect() const;

  int id;
  Point position;
  Rect rect;
  Window* listener;  // not owned; may be null
  bool active = false;
  int state = Normal;
  bool armed = false;
  StripImage* image;            // may be null
  Sound* clickSound = nullptr;  // not owned
  Sound* hoverSound = nullptr;  // not owned

 protected:
  // The completed click. Returns true when the control has finished with the
  // event: the caller then returns at once without touching the record, which
  // the listener may have deleted. False goes on to SettleState.
  virtual bool OnClicked(int stateBefore) = 0;
  // After an event inside: pressed while armed, else hover; entering hover from
  // normal plays the hover sound once.
  void SettleState(int stateBefore);
  static void PlayOnce(Sound* sound);
};
