/*
 * Builds a popup whose news has already come true: the constructor draws an id through Choose,
 * Apply changes the game and fills text_, and only then is the frame sized, since its height
 * follows from that text. Drawing afterwards just reads text_ and textTop_, and a click on the
 * button closes the popup without touching the village.
 */
#include "play/HappeningDialog.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/SoundBank.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/EventPage.h"

namespace {

constexpr SoundId kOkSound = 74;
constexpr int32_t kOkText = 111;
constexpr int kTries = 10;

}  // namespace

HappeningDialog::HappeningDialog(int kind, int magnitude)
    : Popup(true), font_(TextManager::Instance()->GetFont()) {
  Choose(kind, magnitude);

  frameImage_ = LoadGrid(Images::OrangeDialogFrame);
  okButton_.reset(
      NewLabelledButton(kOkId, Images::PopupButton, TextManager::Instance()->GetString(kOkText), this));
  const int bw = okButton_->GetWidth(), bh = okButton_->GetHeight();
  // The 35 matches the offset DrawContents adds to textTop_, so both must change together.
  const int content = EventPageHeight(text_, font_) + (5 * bh) / 2 + 35;
  SetFrame(frameImage_.get(), kWidth, content);
  textTop_ = rect_.top + (rect_.Height() - content) / 2;
  okButton_->Move(rect_.Width() / 2 - bw / 2, rect_.Height() - bh - 20);
  AddChild(okButton_.get());
}

// The child is taken out first because okButton_ is destroyed before the Popup base, which would
// otherwise still list a deleted button.
HappeningDialog::~HappeningDialog() { RemoveChild(okButton_.get()); }

void HappeningDialog::Choose(int kind, int magnitude) {
  // The trouble range ends at FoulPassing + 1, which is 18, so Random(19) + 0 covers 0 to 18;
  // fortune gives Random(9) + 19, thus 19 to 27. An unused id in a range just costs an attempt.
  const int low = kind == kHappeningsOfFortune ? HappeningId::FriendlyParrot : 0;
  const int high = kind == kHappeningsOfTrouble ? HappeningId::FoulPassing + 1 : kHappeningCount - 1;
  if (magnitude < 0) magnitude = Random(10) + 1;
  magnitude = std::clamp(magnitude, 1, 10);
  int chosen = HappeningId::BlessingsDayStroll;
  const Game& game = *Game::Instance();
  const Village& village = *Village::Instance();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int draw = Random(high - low + 1) + low;
    if (HappeningAccepted(draw, game, village)) {
      chosen = draw;
      break;
    }
  }
  Apply(chosen, magnitude);
}

void HappeningDialog::Apply(int happening, int magnitude) {
  happening_ = happening;
  magnitude_ = magnitude;
  ApplyHappening(happening, magnitude, *Game::Instance(), *Village::Instance(), text_);
}

bool HappeningDialog::OnNotify(NotifyCode code, int param) {
  if (code != ControlClicked || param != kOkId) return false;
  Close();
  SoundBank::Instance()->PlaySound(kOkSound);
  return true;
}

void HappeningDialog::DrawContents() {
  if (Graphics* graphics = Graphics::Instance())
    DrawEventPage(*graphics, text_, rect_.left + rect_.Width() / 2, textTop_ + 35, font_);
}
