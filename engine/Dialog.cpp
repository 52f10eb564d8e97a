#include "engine/Dialog.h"

#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"

Dialog::ModalHook Dialog::modalHook_;

Dialog::~Dialog() { DeleteChildren(); }

void Dialog::SetModalHook(ModalHook hook) { modalHook_ = std::move(hook); }

int Dialog::DoModal(Window* background, bool live) {
  background_ = background;
  live_ = live;
  // A copy: the hook may open further dialogs, or replace itself.
  const ModalHook hook = modalHook_;
  Graphics* graphics = Graphics::Instance();
  if (!hook && !graphics) {
    // No frames can be shown, so no input could ever close the dialog.
    Log::Instance()->Printf("A dialog was opened before the display existed.");
    return GetResult();
  }
  SetActive(true);  // the dialog first, its controls after it, so they hear events first
  if (!live) InputDispatcher::Instance()->SetStop(this);
  if (hook) {
    hook(*this);
  } else {
    RunLoop();
  }
  SetActive(false);
  return GetResult();
}

void Dialog::RunLoop(const std::function<void()>& beforeEachFrame) {
  Graphics* graphics = Graphics::Instance();
  if (!graphics) return;
  do {
    if (beforeEachFrame) beforeEachFrame();
    Update();
    Draw();
    graphics->Present();  // every input handler runs in here
  } while (!IsClosed() && !graphics->IsQuitRequested());
}

void Dialog::CenterOnScreen(int width, int height) {
  Graphics* g = Graphics::Instance();
  int screenWidth = g ? g->GetWidth() : 800, screenHeight = g ? g->GetHeight() : 600;
  int left = (screenWidth - width) / 2, top = (screenHeight - height) / 2;
  SetRect(left, top, left + width, top + height);
}

void Dialog::MoveTo(int x, int y) { SetRect(x, y, x + rect_.Width(), y + rect_.Height()); }

void Dialog::Update() {
  if (background_ && live_) background_->Update();
  Window::Update();
}

void Dialog::Draw() {
  if (Graphics* g = Graphics::Instance()) {
    if (background_) {
      background_->Draw();
      if (!live_) g->FillRect(nullptr, 0, 0, 0, 0.25f);
    } else {
      g->FillRect(nullptr, 0, 0, 0, 1.0f);
    }
  }
  Window::Draw();
}
