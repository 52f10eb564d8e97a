/*
 * Runs the popup's fade as a level from 0 to 1 that OnUpdate moves and DrawBackground uses as
 * opacity. Close only requests the end; an animated popup counts as closed once the level is back
 * at 0.
 */
#include "engine/Popup.h"

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/NinePatch.h"

namespace {

int CurrentState() {
  App* app = App::Instance();
  return app ? app->GetState() : 0;
}

}  // namespace

Popup::Popup(bool animated) : ownerState_(CurrentState()), animated_(animated) {}

Popup::~Popup() = default;

bool Popup::StateChanged() const { return CurrentState() != ownerState_; }

void Popup::SetFrame(GridImage* cells, int width, int height) {
  cells_ = std::make_unique<NinePatch>(cells, width, height);
  CenterOnScreen(cells_->GetWidth(), cells_->GetHeight());
  frame_ = rect_;
  if (animated_) {
    fadingIn_ = true;
    level_ = 0.0f;
    fadingOut_ = false;
  }
}

void Popup::Close() {
  if (animated_)
    fadingOut_ = true;
  else
    closed_ = true;
}

void Popup::MoveTo(int x, int y) {
  Dialog::MoveTo(x, y);
  frame_ = rect_;
}

void Popup::SetRect(const Rect& rect) {
  rect_ = rect;
  frame_ = rect;
}

void Popup::SetClipRect(const Rect& clip) {
  clip_ = clip;
  clipOn_ = true;
}

void Popup::OnActivate(bool on) {
  if (on && animated_) SetChildrenActive(false);
}

void Popup::OnUpdate() {
  if (StateChanged()) {
    // A changed state skips the fade-out.
    SetChildrenActive(false);
    closed_ = true;
    return;
  }
  Graphics* g = Graphics::Instance();
  // Late frames take double steps, so the fade needs about half as many of them.
  const float step = g && g->IsFrameLate() ? 0.2f : 0.1f;
  if (fadingIn_) {
    level_ += step;
    if (level_ >= 1.0f) {
      // Clamping to exactly 1 lets the equality tests in the fade-out and in DrawBackground work.
      level_ = 1.0f;
      SetChildrenActive(true);
      fadingIn_ = false;
    }
  } else if (fadingOut_) {
    if (level_ == 1.0f) SetChildrenActive(false);  // the first frame of the fade-out
    level_ -= step;
    if (level_ <= 0.0f) {
      level_ = 0.0f;
      closed_ = true;
    }
  }
}

void Popup::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g || StateChanged() || !cells_) return;
  if (clipOn_) g->SetClipRect(clip_.left, clip_.top, clip_.right, clip_.bottom);
  // With live_ set the frame stays translucent: level 1 draws at 0.7.
  cells_->Draw(frame_.left, frame_.top, live_ ? level_ * 0.7f : level_);
  if (clipOn_) g->ResetClipRect();
  if (level_ == 1.0f) DrawContents();
}
