/*
 * Lays out and runs an event with two answers. A derived constructor fills the texts and calls
 * Build, which sizes the frame around the story, makes the three buttons and stores the heights
 * that DrawContents later uses. OnNotify takes the answer, records it in choice_ and hands over to
 * ApplyOutcome. Then showResult_ makes Page() return the result text, and OK closes the dialog.
 */
#include "play/ChoiceDialog.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/SoundBank.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/EventPage.h"

namespace {

constexpr SoundId kAnswerSound = 74;
constexpr int32_t kOkText = 111;

}  // namespace

ChoiceDialog::ChoiceDialog()
    : Popup(true),
      game_(*Game::Instance()),
      village_(*Village::Instance()),
      font_(TextManager::Instance()->GetFont()) {}

// The buttons leave the child list before the unique_ptr members free them, so the base class,
// destroyed last, holds no pointer to a dead button.
ChoiceDialog::~ChoiceDialog() {
  // The buttons are the dialog's own, whichever of them the child list holds now.
  RemoveChild(choiceAButton_.get());
  RemoveChild(choiceBButton_.get());
  RemoveChild(okButton_.get());
}

void ChoiceDialog::Build(bool ready) {
  frameImage_ = LoadGrid(Images::OrangeDialogFrame);
  // The first button is made before the frame because its height enters the height asked for.
  choiceAButton_.reset(NewLabelledButton(kChoiceAId, Images::UltraWideButton, choiceAText_.c_str(), this));
  const int wA = choiceAButton_->GetWidth(), hA = choiceAButton_->GetHeight();

  const int asked = EventPageHeight(storyText_, font_) + 4 * hA + 35;
  SetFrame(frameImage_.get(), popupWidth_, asked);
  const int fw = rect_.Width(), fh = rect_.Height();
  // If the frame comes out taller than asked, the spare height is split: 420 for an asked 400
  // starts the content 10 lower.
  contentTop_ = rect_.top + (fh - asked) / 2;
  // With buttons 40 high, this top is 140 above the frame's bottom and the second button's is 80,
  // which leaves a gap of 20.
  choiceAButton_->Move(fw / 2 - wA / 2, fh - (3 * hA + hA / 2));

  choiceBButton_.reset(NewLabelledButton(kChoiceBId, Images::UltraWideButton, choiceBText_.c_str(), this));
  choiceBButton_->Move(fw / 2 - choiceBButton_->GetWidth() / 2, fh - 2 * choiceBButton_->GetHeight());
  okButton_.reset(
      NewLabelledButton(kOkId, Images::PopupButton, TextManager::Instance()->GetString(kOkText), this));
  okButton_->Move(fw / 2 - okButton_->GetWidth() / 2, fh - okButton_->GetHeight() - 20);

  iconY_ = contentTop_ + 3 * EventLineHeight(font_) + 35;
  if (!ready) {
    // Without a villager there is nothing to answer: no button is ever shown.
    Close();
    return;
  }
  AddChild(choiceAButton_.get());
  AddChild(choiceBButton_.get());
}

bool ChoiceDialog::OnNotify(NotifyCode code, int param) {
  if (code != ControlClicked) return false;
  if (param == kChoiceAId || param == kChoiceBId) {
    if (choice_ != -1) return true;  // the answer buttons are gone after the first
    SoundBank::Instance()->PlaySound(kAnswerSound);
    RemoveChild(choiceAButton_.get());
    RemoveChild(choiceBButton_.get());
    AddChild(okButton_.get());
    // Set before ApplyOutcome, which reads choice_ to tell the answers apart.
    choice_ = param == kChoiceAId ? 1 : 2;
    if (villager_ != -1) ApplyOutcome();
    showResult_ = true;
    return true;
  }
  if (param == kOkId) {
    Close();
    return true;
  }
  return false;
}

void ChoiceDialog::DrawContents() {
  Graphics* graphics = Graphics::Instance();
  if (graphics == nullptr) return;
  DrawEventPage(*graphics, Page(), rect_.left + rect_.Width() / 2, contentTop_ + 35, font_);
  // The figure stays on the result page, also of a villager who has left.
  if (villager_ != -1) village_.DrawIcon(villager_, kIconX, iconY_);
}
