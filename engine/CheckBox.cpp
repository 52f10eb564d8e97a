#include "engine/CheckBox.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/PressableImpl.h"
#include "engine/Window.h"

struct CheckBoxImpl : PressableImpl {
  CheckBoxImpl(CheckBox* box, int id, StripImage* image, int x, int y, Window* listener)
      : PressableImpl(id, image, x, y, listener),
        owner(box),
        framesPerState(image ? std::max(1, image->GetFrameCount() / 2) : 1) {}

  bool OnClicked(int stateBefore) override {
    armed = false;
    checked = groupNext ? true : !checked;
    UncheckTheRestOfTheRing();
    // Everything of the box is settled before the listener hears of it: the
    // listener may delete the box (or its dialog) inside the call.
    if (listener) PlayOnce(clickSound);
    SettleState(stateBefore);
    if (listener) listener->OnNotify(ControlClicked, id);
    return true;
  }

  // Follows the links until they come back to this box or end. A ring that
  // does not pass through this box would go round for ever, so the walk also
  // stops at the first member it has seen before.
  void UncheckTheRestOfTheRing() {
    std::vector<CheckBox*> seen;
    for (CheckBox* member = groupNext; member && member != owner; member = member->GetGroupNext()) {
      if (std::find(seen.begin(), seen.end(), member) != seen.end()) break;
      seen.push_back(member);
      member->SetChecked(false);
    }
  }

  Font* LabelFont() const {
    if (font) return font;
    Graphics* g = Graphics::Instance();
    return g ? g->GetDefaultFont() : nullptr;
  }

  CheckBox* owner;
  CheckBox* groupNext = nullptr;
  bool checked = false;
  int framesPerState;
  std::optional<std::string> label;
  Font* font = nullptr;  // not owned
  Color labelColour;
};

CheckBox::CheckBox(int id, StripImage* image, int x, int y, Window* listener, const char* label,
                   Color labelColour, Font* font)
    : Control(id), impl_(std::make_unique<CheckBoxImpl>(this, id, image, x, y, listener)) {
  if (label) impl_->label = label;
  impl_->labelColour = labelColour;
  impl_->font = font;
  Move(x, y);
}

CheckBox::~CheckBox() = default;

void CheckBox::Move(int x, int y) { impl_->Move(x, y); }
int CheckBox::GetHeight() { return impl_->FrameHeight(); }
void CheckBox::SetActive(bool on) { impl_->SetActive(on); }
void CheckBox::SetChecked(bool checked) { impl_->checked = checked; }
bool CheckBox::IsChecked() const { return impl_->checked; }
void CheckBox::SetGroupNext(CheckBox* next) { impl_->groupNext = next; }
CheckBox* CheckBox::GetGroupNext() const { return impl_->groupNext; }
int CheckBox::GetState() const { return impl_->state; }

void CheckBox::SetSounds(Sound* click, Sound* hover) {
  impl_->clickSound = click;
  impl_->hoverSound = hover;
}

int CheckBox::GetWidth() {
  int w = impl_->FrameWidth();
  Font* font = impl_->LabelFont();
  if (!impl_->label || !font) return w;
  return w + w / 2 + font->TextWidth(impl_->label->c_str());
}

void CheckBox::Draw() {
  CheckBoxImpl& c = *impl_;
  Graphics* g = Graphics::Instance();
  if (!c.active || !g) return;
  Rect r = c.ScreenRect();
  if (c.image) {
    int frame = std::min(c.state, c.framesPerState - 1) + (c.checked ? c.framesPerState : 0);
    g->DrawImageFrame(c.image, r.left, r.top, frame);
  }
  Font* font = c.LabelFont();
  if (!c.label || !font) return;
  g->DrawText(c.label->c_str(), r.right + r.Width() / 2, r.top + (r.Height() - font->LineHeight()) / 2,
              c.labelColour, font);
}
