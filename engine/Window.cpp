#include "engine/Window.h"

#include <algorithm>

#include "engine/Control.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"

namespace {

Rect WholeScreen() {
  if (Graphics* g = Graphics::Instance()) return Rect(0, 0, g->GetWidth(), g->GetHeight());
  return Rect(0, 0, 800, 600);
}

}  // namespace

Window::Window() : rect_(WholeScreen()) {}

Window::~Window() {
  if (InputDispatcher* d = InputDispatcher::IfExists()) {
    if (active_) d->Unregister(this, EventMaskAll);
    // A capture held by a window that dies would point at freed memory.
    d->ReleaseCaptureOf(this);
  }
}

void Window::SetActive(bool on) {
  active_ = on;
  if (on)
    InputDispatcher::Instance()->Register(this, EventMaskAll, false);
  else
    InputDispatcher::Instance()->Unregister(this, EventMaskAll);
  SetChildrenActive(on);
  OnActivate(on);
}

void Window::AddChild(Control* control) {
  if (!control) return;
  children_.insert(children_.begin(), control);
  control->SetActive(active_);
}

Control* Window::FindChild(int id) const {
  for (Control* c : children_)
    if (c->GetId() == id) return c;
  return nullptr;
}

void Window::RemoveChild(Control* control) {
  if (!control) return;
  auto it = std::find(children_.begin(), children_.end(), control);
  if (it != children_.end()) children_.erase(it);
  control->SetActive(false);
}

void Window::DeleteChildren() {
  while (!children_.empty()) {
    Control* c = children_.front();
    children_.erase(children_.begin());
    delete c;
  }
}

// Indexed walks: a control that changes the list while being called (it should
// not) can make the walk skip one, never read past the end.
void Window::SetChildrenActive(bool on) {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->SetActive(on);
}

void Window::DrawChildren() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Draw();
}

void Window::Update() {
  if (active_) OnUpdate();
}

void Window::Draw() {
  if (!active_) return;
  DrawBackground();
  DrawChildren();
  DrawOverlay();
}
