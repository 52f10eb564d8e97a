#include "engine/InputDispatcher.h"

#include "engine/Clock.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Display.h"

namespace {

struct HandlerNode {
  EventHandler* handler;
  int mask;
  bool stop;
  bool removed = false;
  HandlerNode* next = nullptr;
};

}  // namespace

struct InputDispatcher::Impl {
  HandlerNode* head = nullptr;
  EventHandler* capture = nullptr;
  bool leftButtonDown = false;
  // Walks in progress; while one runs, removed nodes stay linked (marked) so a
  // walk standing on one can go on, and are freed when the last walk ends.
  int walkDepth = 0;
  bool destroyPending = false;

  ~Impl() {
    while (head) {
      HandlerNode* next = head->next;
      delete head;
      head = next;
    }
  }

  HandlerNode* Find(EventHandler* handler) const {
    for (HandlerNode* n = head; n; n = n->next)
      if (!n->removed && n->handler == handler) return n;
    return nullptr;
  }

  void Remove(HandlerNode* node) {
    node->removed = true;
    if (walkDepth == 0) Sweep();
  }

  void Sweep() {
    HandlerNode** link = &head;
    while (*link) {
      HandlerNode* n = *link;
      if (n->removed) {
        *link = n->next;
        delete n;
      } else {
        link = &n->next;
      }
    }
  }

  template <typename Call>
  bool Walk(int bit, bool honourStops, Call call);
};

// Every dispatch runs between Enter and Leave, so that whatever the handlers
// removed (or a Destroy they called) waits until no walk stands on it.
void InputDispatcher::Enter() { ++impl_->walkDepth; }

bool InputDispatcher::Leave(bool consumed) {
  Impl& d = *impl_;
  if (--d.walkDepth > 0) return consumed;
  d.Sweep();
  if (d.destroyPending) delete this;
  return consumed;
}

InputDispatcher* InputDispatcher::instance_ = nullptr;

InputDispatcher::InputDispatcher() : impl_(std::make_unique<Impl>()) {}
InputDispatcher::~InputDispatcher() = default;

InputDispatcher* InputDispatcher::Instance() {
  if (!instance_) instance_ = new InputDispatcher();
  return instance_;
}

void InputDispatcher::Destroy() {
  if (!instance_) return;
  InputDispatcher* dying = instance_;
  instance_ = nullptr;
  // Destroyed from inside a handler: the walk that called it still stands on
  // the dispatcher, so it goes when that walk ends.
  if (dying->impl_->walkDepth > 0)
    dying->impl_->destroyPending = true;
  else
    delete dying;
}

template <typename Call>
bool InputDispatcher::Impl::Walk(int bit, bool honourStops, Call call) {
  bool consumed = false;
  for (HandlerNode* n = head; n; n = n->next) {
    if (n->removed) continue;
    if ((n->mask & bit) && call(n->handler)) {
      consumed = true;
      break;
    }
    // The node may have been removed during the call; its stop flag still ends
    // the walk, as it would have had the handler stayed.
    if (n->stop && honourStops) break;
  }
  return consumed;
}

void InputDispatcher::Register(EventHandler* handler, int mask, bool stop) {
  if (HandlerNode* old = impl_->Find(handler)) impl_->Remove(old);
  impl_->head = new HandlerNode{handler, mask, stop, false, impl_->head};
}

void InputDispatcher::Unregister(EventHandler* handler, int /*mask*/) {
  if (HandlerNode* node = impl_->Find(handler)) impl_->Remove(node);
}

void InputDispatcher::SetStop(EventHandler* handler) {
  if (HandlerNode* node = impl_->Find(handler)) node->stop = true;
}

void InputDispatcher::SetCapture(EventHandler* handler) { impl_->capture = handler; }

void InputDispatcher::ReleaseCapture() { impl_->capture = nullptr; }

void InputDispatcher::ReleaseCaptureOf(EventHandler* handler) {
  if (impl_->capture == handler) impl_->capture = nullptr;
}

EventHandler* InputDispatcher::GetCapture() const { return impl_->capture; }

bool InputDispatcher::DispatchMouse(EventType type, int x, int y) {
  Enter();
  Impl& d = *impl_;
  if (type == MouseDown) d.leftButtonDown = true;
  if (type == MouseUp) d.leftButtonDown = false;
  // The release happened where the window could not see it: the first move
  // that comes back with the button up stands in for it.
  if (type == MouseMove && d.leftButtonDown && !IsLeftButtonDown()) {
    type = MouseUp;
    d.leftButtonDown = false;
  }
  bool consumed;
  if (d.capture)
    consumed = d.capture->OnMouse(type, x, y);
  else
    consumed = d.Walk(EventMaskMouse, true, [&](EventHandler* h) { return h->OnMouse(type, x, y); });
  return Leave(consumed);
}

bool InputDispatcher::DispatchKey(EventType type, int keyCode, int character) {
  Enter();
  bool consumed =
      impl_->Walk(EventMaskKeys, true, [&](EventHandler* h) { return h->OnKey(type, keyCode, character); });
  return Leave(consumed);
}

bool InputDispatcher::DispatchNotify(NotifyCode code, int parameter) {
  Enter();
  bool system = (code & 0x8000) != 0;
  bool consumed =
      impl_->Walk(EventMaskNotify, !system, [&](EventHandler* h) { return h->OnNotify(code, parameter); });
  return Leave(consumed);
}

Point InputDispatcher::GetMousePosition() {
  Point p;
  if (platform::IsInstalled() && platform::Get().display)
    platform::Get().display->GetCursorClientPos(p.x, p.y);
  return p;
}
