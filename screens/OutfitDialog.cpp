#include "screens/OutfitDialog.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "screens/ScreenKit.h"

namespace {

constexpr SoundId kUpSound = 73, kDownSound = 74, kOkSound = 71;
// The arrows sit this far in from the sides and up from the bottom; OK 50 up.
constexpr int kArrowInset = 125, kArrowsAboveBottom = 177, kOkAboveBottom = 50;

}  // namespace

OutfitDialog::OutfitDialog(int villager) : Popup(true), villager_(CanDress(villager) ? villager : -1) {
  frame_ = std::make_unique<GridImage>(Images::GreenDialogFrame.name, Images::GreenDialogFrame.columns,
                                       Images::GreenDialogFrame.rows);
  SetFrame(frame_.get(), kWidth, kHeight);
  const int W = rect_.Width(), H = rect_.Height();
  captionTop_ = rect_.top + kCaptionBelowTop;

  auto* left = new Button(kLeftId, Images::LeftArrowButton.name, kArrowInset, H - kArrowsAboveBottom, this);
  auto* right = new Button(kRightId, Images::RightArrowButton.name, 0, 0, this);
  right->Move(W - right->GetWidth() - kArrowInset, H - kArrowsAboveBottom);
  Button* ok = screen_kit::NewPlainButton(kOkId, TextId::OkButton, 0, 0, this);
  ok->Move(W / 2 - ok->GetWidth() / 2, H - ok->GetHeight() - kOkAboveBottom);
  AddChild(left);
  AddChild(right);
  AddChild(ok);
}

OutfitDialog::~OutfitDialog() = default;

bool OutfitDialog::CanDress(int villager) {
  const Villager* v = Village::Instance()->Get(villager);
  return v != nullptr && v->inUse != 0;
}

bool OutfitDialog::RunRequested(Window* over) {
  Game* game = Game::Instance();
  const int villager = game->outfitRequestVillager;
  if (villager == -1) return false;
  const bool ran = CanDress(villager);
  if (ran) {
    OutfitDialog dialog(villager);
    dialog.DoModal(over, false);
  } else {
    Log::Instance()->Printf(
        "New clothes were asked for villager %d, who is not in the village; no outfit is chosen.", villager);
  }
  game->outfitRequestVillager = -1;
  return ran;
}

bool OutfitDialog::CycleOutfit(int step) {
  if (step == 0) return true;
  counter_ = step > 0 ? (counter_ + 1) % kOutfits : (counter_ <= 0 ? kOutfits - 1 : counter_ - 1);
  if (CanDress(villager_)) Village::Instance()->Get(villager_)->bodyVariant = counter_;
  return true;
}

bool OutfitDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  SoundBank* sounds = SoundBank::Instance();
  switch (parameter) {
    case kLeftId:
      sounds->PlaySound(kUpSound);
      return CycleOutfit(+1);
    case kRightId:
      sounds->PlaySound(kDownSound);
      return CycleOutfit(-1);
    case kOkId:
      sounds->PlaySound(kOkSound);
      Close();
      return true;
    default:
      return false;
  }
}

void OutfitDialog::DrawContents() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawTextCentred(TextManager::Instance()->GetString(TextId::ChooseOutfit), rect_.left + rect_.Width() / 2,
                     captionTop_, ColorClear, TextManager::Instance()->GetFont());
  if (villager_ != -1) Village::Instance()->DrawIcon(villager_, kFigureX, GetFigureTop());
}
