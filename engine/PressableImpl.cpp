/*
 * Turns mouse events into the Normal, Hover and Pressed states of a control and calls OnClicked
 * when a press and its release both land on it. The control's rectangle is relative to the
 * listener window, so OnMouse subtracts that window's origin and ScreenRect adds it.
 */
#include "engine/PressableImpl.h"

#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "engine/Window.h"

PressableImpl::PressableImpl(int controlId, StripImage* picture, int x, int y, Window* listenerWindow)
    : id(controlId), position(x, y), listener(listenerWindow), image(picture) {}

PressableImpl::~PressableImpl() {
  if (InputDispatcher* d = InputDispatcher::IfExists()) {
    d->Unregister(this, EventMaskMouse);
    d->ReleaseCaptureOf(this);
  }
}

void PressableImpl::SetActive(bool on) {
  // Registering again moves the control to the front of the dispatcher, ahead of older handlers.
  if (on)
    InputDispatcher::Instance()->Register(this, EventMaskMouse, false);
  else
    InputDispatcher::Instance()->Unregister(this, EventMaskMouse);
  active = on;
  state = Normal;
  armed = false;
}

void PressableImpl::Move(int x, int y) {
  if (image) {
    Rect frame;
    image->GetFrameRect(0, frame);
    rect = Rect(x, y, x + frame.Width(), y + frame.Height());
  } else {
    // Without a picture x and y are offsets, not a position: left 10 moved by 5 becomes 15.
    rect = Rect(rect.left + x, rect.top + y, rect.right + x, rect.bottom + y);
  }
}

int PressableImpl::FrameWidth() const {
  if (!image) return rect.Width();
  Rect frame;
  image->GetFrameRect(0, frame);
  return frame.right;
}

int PressableImpl::FrameHeight() const {
  if (!image) return rect.Height();
  Rect frame;
  image->GetFrameRect(0, frame);
  return frame.bottom;
}

Rect PressableImpl::ScreenRect() const {
  Rect origin;
  if (listener) listener->GetRect(origin);
  return Rect(rect.left + origin.left, rect.top + origin.top, rect.right + origin.left,
              rect.bottom + origin.top);
}

void PressableImpl::PlayOnce(Sound* sound) {
  if (sound) sound->Play(false);
}

void PressableImpl::SettleState(int stateBefore) {
  state = armed ? Pressed : Hover;
  // Coming from Pressed back to Hover stays silent; only entering from Normal plays the sound.
  if (hoverSound && stateBefore == Normal && state == Hover) PlayOnce(hoverSound);
}

bool PressableImpl::OnMouse(EventType type, int x, int y) {
  const int before = state;
  if (listener) {
    Rect origin;
    listener->GetRect(origin);
    x -= origin.left;
    y -= origin.top;
  }
  if (!rect.Contains(x, y)) {
    state = Normal;
    // Leaving with the button held keeps the control armed, so coming back shows it pressed; a
    // release outside disarms it.
    if (type == MouseUp) armed = false;
    return false;
  }
  bool consumed = true;
  switch (type) {
    case MouseMove:
      // Moves are passed on so that handlers further back can update their own hover state.
      consumed = false;
      break;
    case MouseDown:
      armed = true;
      break;
    case MouseUp:
      // When OnClicked returns true, no member is touched afterwards and the state stays as
      // OnClicked left it.
      if (armed && OnClicked(before)) return true;
      break;
    case Click:
      if (OnClicked(before)) return true;
      break;
    default:
      break;
  }
  SettleState(before);
  return consumed;
}
