#include "engine/Button.h"

#include <optional>
#include <string>

#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/PressableImpl.h"
#include "engine/Window.h"

struct ButtonImpl : PressableImpl {
  ButtonImpl(int id, StripImage* image, bool ownsPicture, int x, int y, Window* listener)
      : PressableImpl(id, image, x, y, listener), ownsImage(ownsPicture) {}
  ~ButtonImpl() override {
    if (ownsImage) delete image;
  }

  bool OnClicked(int /*stateBefore*/) override {
    armed = false;
    if (!listener) return false;
    PlayOnce(clickSound);
    state = Hover;
    // The listener may delete this button (or its whole dialog): nothing of
    // the record is touched after the call.
    listener->OnNotify(ControlClicked, id);
    return true;
  }

  // The label's font: its own, or the default font at drawing time.
  Font* LabelFont() const {
    if (font) return font;
    Graphics* g = Graphics::Instance();
    return g ? g->GetDefaultFont() : nullptr;
  }
  bool HasLabel() const { return wide ? label16.has_value() : label8.has_value(); }
  int LabelWidth(const Font& f) const {
    return wide ? f.TextWidth(label16->c_str()) : f.TextWidth(label8->c_str());
  }

  // Replaces the label of that width and shows it.
  template <typename Ch>
  void SetLabel(const Ch* text, Color normal, Color hover, Color pressed, Font* labelFont) {
    colours[0] = normal, colours[1] = hover, colours[2] = pressed;
    font = labelFont;
    wide = sizeof(Ch) > 1;
    if constexpr (sizeof(Ch) == 1)
      label8 = text ? std::optional<std::string>(text) : std::nullopt;
    else
      label16 = text ? std::optional<std::u16string>(text) : std::nullopt;
    FitToLabel();
  }

  // A button without a picture takes its label's box, grown by 2 pixels.
  void FitToLabel() {
    if (image) return;
    Font* f = LabelFont();
    if (!f) return;
    int width = HasLabel() ? LabelWidth(*f) : 0;
    rect = Rect(position.x - 2, position.y - 2, position.x + width + 2, position.y + f->LineHeight() + 2);
  }

  bool ownsImage;
  std::optional<std::string> label8;
  std::optional<std::u16string> label16;
  bool wide = false;
  Font* font = nullptr;  // not owned
  Color colours[3];
};

namespace {

// Every button of the game is built from a file; without one it is a label.
StripImage* LoadStrip(const char* imageFile) { return imageFile ? new StripImage(imageFile, 3) : nullptr; }

}  // namespace

Button::Button(int id, const char* imageFile, int x, int y, Window* listener)
    : Control(id),
      impl_(std::make_unique<ButtonImpl>(id, LoadStrip(imageFile), imageFile != nullptr, x, y, listener)) {
  Move(x, y);
}

Button::Button(int id, StripImage* image, int x, int y, Window* listener)
    : Control(id), impl_(std::make_unique<ButtonImpl>(id, image, false, x, y, listener)) {
  Move(x, y);
}

Button::~Button() = default;

void Button::Move(int x, int y) { impl_->Move(x, y); }
int Button::GetWidth() { return impl_->FrameWidth(); }
int Button::GetHeight() { return impl_->FrameHeight(); }
void Button::SetActive(bool on) { impl_->SetActive(on); }
int Button::GetState() const { return impl_->state; }
Rect Button::GetScreenRect() const { return impl_->ScreenRect(); }
bool Button::IsActive() const { return impl_->active; }
Font* Button::GetFont() const { return impl_->font; }

void Button::SetSounds(Sound* click, Sound* hover) {
  impl_->clickSound = click;
  impl_->hoverSound = hover;
}

void Button::SetLabel(const char* text, Color normal, Color hover, Color pressed, Font* font) {
  impl_->SetLabel(text, normal, hover, pressed, font);
}

void Button::SetLabel(const WChar* text, Color normal, Color hover, Color pressed, Font* font) {
  impl_->SetLabel(text, normal, hover, pressed, font);
}

void Button::Draw() {
  switch (impl_->state) {
    case PressableImpl::Hover:
      DrawHover();
      break;
    case PressableImpl::Pressed:
      DrawPressed();
      break;
    default:
      DrawNormal();
      break;
  }
}

void Button::DrawNormal() { DrawInState(PressableImpl::Normal); }
void Button::DrawHover() { DrawInState(PressableImpl::Hover); }
void Button::DrawPressed() { DrawInState(PressableImpl::Pressed); }

void Button::DrawInState(int state) {
  ButtonImpl& b = *impl_;
  Graphics* g = Graphics::Instance();
  if (!b.active || !g) return;
  Rect r = b.ScreenRect();
  if (b.image) g->DrawImageFrame(b.image, r.left, r.top, state);
  Font* font = b.LabelFont();
  if (!font || !b.HasLabel()) return;
  // The label is drawn in its own font directly, leaving the default font alone.
  int x = r.left + (r.Width() - b.LabelWidth(*font)) / 2;
  int y = r.top + (r.Height() - font->LineHeight()) / 2;
  if (state == PressableImpl::Pressed) x += 2, y += 2;
  if (b.wide)
    g->DrawTextW(b.label16->c_str(), x, y, b.colours[state], font);
  else
    g->DrawText(b.label8->c_str(), x, y, b.colours[state], font);
}
