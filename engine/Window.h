#pragma once
#include <vector>

#include "engine/Input.h"
#include "engine/Types.h"

class Control;

// The base of every full screen and dialog: an active flag, a rectangle in
// screen pixels and a list of child controls, with a fixed update and draw
// template that screens fill in through the virtual slots.
//
// The window does not own its children: removing one only deactivates it, and
// screens delete theirs with DeleteChildren in their destructors.
class Window : public EventHandler {
 public:
  // Inactive, covering the whole screen, no children.
  Window();
  // Unregisters the window when active and frees the list; the controls live on.
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Registers the window for every event (or unregisters it), then its
  // children, so that they are offered each event before the window; then
  // OnActivate. Nothing is skipped when the flag does not change: activating an
  // active window puts it and its controls at the head of the dispatcher again.
  void SetActive(bool on);
  bool IsActive() const { return active_; }

  void GetRect(Rect& out) const { out = rect_; }
  void SetRect(int left, int top, int right, int bottom) { rect_ = Rect(left, top, right, bottom); }

  // Puts the control at the head of the list and gives it the window's active state.
  void AddChild(Control* control);
  // The newest child with this id, or null.
  Control* FindChild(int id) const;
  // Unlinks the control (when it is a child) and deactivates it in any case.
  void RemoveChild(Control* control);
  // Deletes every child and empties the list.
  void DeleteChildren();
  void SetChildrenActive(bool on);
  // Newest child first, so the first control added is drawn last, on top.
  void DrawChildren();

  // While active: OnUpdate.
  virtual void Update();
  // While active: DrawBackground, the children, DrawOverlay.
  virtual void Draw();
  virtual void DrawBackground() = 0;
  virtual void DrawOverlay() {}
  virtual void OnUpdate() {}
  virtual void OnActivate(bool /*on*/) {}

 protected:
  bool active_ = false;
  Rect rect_;

 private:
  std::vector<Control*> children_;  // newest first; not owned
};
