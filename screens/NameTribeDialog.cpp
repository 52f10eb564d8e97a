/*
 * Asks for a name in a framed popup and, on OK, starts and saves a new game under it. OnKey turns
 * Enter and Escape into the clicks of the two buttons, so OnNotify alone decides what an answer
 * does. Accept then changes the shared Game, and result_ stays -1 until it has finished.
 */
#include "screens/NameTribeDialog.h"

#include "engine/Button.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/TribeNames.h"

namespace {

constexpr int kWidth = 360, kHeight = 200;
constexpr int kNameTop = 100, kPromptTop = 50;

}  // namespace

NameTribeDialog::NameTribeDialog(int style) : Popup(true) {
  TextManager* texts = TextManager::Instance();
  const ImageFile& frame = DialogFrameOf(style);
  frame_ = std::make_unique<GridImage>(frame.name, frame.columns, frame.rows);
  SetFrame(frame_.get(), kWidth, kHeight);
  const int W = rect_.Width(), H = rect_.Height();

  Button* ok = NewDialogButton(kOkId, texts->GetString(TextId::Ok), this);
  Button* cancel = NewDialogButton(kCancelId, texts->GetString(TextId::Cancel), this);
  const int w = ok->GetWidth(), h = ok->GetHeight();
  // Two buttons of width w with a gap of w / 2 take 5 * w / 2 together. With W = 360 and w = 100,
  // OK starts at 55 and Cancel at 205, leaving 55 free on either side; half a button's height
  // stays free below.
  const int x = (W - 5 * w / 2) / 2, y = H - (h / 2 + h);
  ok->Move(x, y);
  cancel->Move(x + 3 * w / 2, y);
  AddChild(ok);
  AddChild(cancel);

  Graphics* g = Graphics::Instance();
  Font* font = g ? g->GetDefaultFont() : nullptr;
  const int lineHeight = font ? font->TextHeight(static_cast<const char*>(nullptr)) : 0;
  name_ = new TextField(this, kNameId, 0, kNameTop, "", nullptr, AlignCentre, false);
  name_->SetRect(Rect(0, kNameTop, W, kNameTop + lineHeight));
  name_->SetEditable(true, kMaxTyped);
  name_->BeginEdit();
  auto* prompt = new TextField(this, W / 2, kPromptTop, texts->GetString(TextId::NameYourTribe), AlignCentre,
                               texts->GetFont());
  AddChild(prompt);
  AddChild(name_);
}

NameTribeDialog::~NameTribeDialog() = default;

int NameTribeDialog::SlotForNewTribe() {
  const SettingsRecord& settings = Game::Instance()->settings;
  // Slots count from 1 but the arrays from 0, so slot 1 is slotUsed[0].
  for (int slot = 1; slot <= kSaveSlotCount; ++slot)
    if (settings.slotUsed[slot - 1] == 0) return slot;
  return 1;
}

bool NameTribeDialog::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown || (keyCode != Escape && keyCode != Enter)) return false;
  return OnNotify(ControlClicked, keyCode == Enter ? kOkId : kCancelId);
}

bool NameTribeDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kOkId) {
    // The click is consumed but the dialog stays open, so no game is started without a name.
    if (name_->GetLength() == 0) return true;  // nothing to name the tribe yet
    Accept();
  } else {
    result_ = -1;
  }
  Close();
  return true;
}

void NameTribeDialog::Accept() {
  Game* game = Game::Instance();
  if (IsPaused(game->record.gameSpeed)) game->record.gameSpeed = GameSpeed::Normal;
  game->NewGame();
  // Stored after NewGame, so that nothing NewGame writes to the record can replace the name.
  tribe_names::Store(game->record.tribeName, *name_);
  const int slot = SlotForNewTribe();
  // Copied from the record rather than from the field, so the slot list gets the name as the game
  // holds it.
  tribe_names::Store(game->settings.slotNames[slot - 1], game->record.tribeName);
  game->settings.slotUsed[slot - 1] = 1;
  game->settings.currentSlot = slot;
  // Saving comes after the name, the used mark and the current slot are set, so that they are in
  // place when it runs.
  game->SaveAll();
  result_ = 0;
}
