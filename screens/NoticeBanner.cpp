/*
 * Keeps one text id with the second it expires, and draws that text in a centred frame until then.
 * Show sets both; Draw has to be called for every frame and is also what forgets an expired text.
 * NoticeBanner holds a single panel, made at the first Instance call and again after a Destroy.
 */
#include "screens/NoticeBanner.h"

#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/NinePatch.h"
#include "game/ImageLoad.h"
#include "game/TextManager.h"

NoticePanel::NoticePanel(Graphics* graphics, TextManager* texts)
    : graphics_(graphics),
      texts_(texts),
      cells_(LoadGrid(Images::GreenDialogFrame)),
      frame_(std::make_unique<NinePatch>(cells_.get(), kWidth, kHeight)) {
  // Without graphics the panel is still placed, as if on a screen of 800 by 600.
  const int screenWidth = graphics_ ? graphics_->GetWidth() : 800;
  const int screenHeight = graphics_ ? graphics_->GetHeight() : 600;
  rect_.left = (screenWidth - frame_->GetWidth()) / 2;
  rect_.top = (screenHeight - frame_->GetHeight()) / 2;
  rect_.right = rect_.left + frame_->GetWidth();
  rect_.bottom = rect_.top + frame_->GetHeight();
}

NoticePanel::~NoticePanel() = default;

void NoticePanel::Show(int32_t textId) {
  // Repeating the same id does not prolong it; once Draw has reset textId_ to -1, that id can be
  // shown again.
  if (textId == textId_) return;
  textId_ = textId;
  expiry_ = Clock::Now() + kShownSeconds;
}

bool NoticePanel::Draw() {
  // The comparison is strict: a text shown at second 100 expires at 102, is still drawn during 102
  // and goes at 103.
  if (textId_ == -1 || Clock::Now() > expiry_) {
    textId_ = -1;
    return false;
  }
  if (!graphics_) return true;
  frame_->Draw(rect_.left, rect_.top, 1.0f);
  Font* font = texts_ ? texts_->GetFont() : nullptr;
  // The default font serves only to measure the line here; the draw call below still gets the null
  // font.
  Font* measured = font ? font : graphics_->GetDefaultFont();
  const int lineHeight = measured ? measured->LineHeight() : 0;
  const char* text = texts_ ? texts_->GetString(textId_) : "";
  graphics_->DrawTextCentredBetween(text, rect_.left, rect_.right,
                                    rect_.top + (rect_.Height() - lineHeight) / 2, ColorClear, font);
  return true;
}

NoticeBanner* NoticeBanner::instance_ = nullptr;

NoticeBanner::NoticeBanner() : panel_(Graphics::Instance(), TextManager::Instance()) {}

NoticeBanner* NoticeBanner::Instance() {
  if (instance_ == nullptr) instance_ = new NoticeBanner();
  return instance_;
}

void NoticeBanner::Destroy() {
  delete instance_;
  instance_ = nullptr;
}
