/*
 * Lets the player pick, name and delete tribes in a list of save slots, changing the game's
 * settings and record directly. A row's field reports FieldEditStarted, and RowClicked either
 * makes that slot's tribe current or begins a naming, which ends through FieldEditDone in
 * NameDone. While a naming is open, the free row's slot is already current and previousSlot holds
 * the one to return to, so closing or deleting goes through EndNaming first. Row indexes start at
 * 0 and slot numbers at 1, with slot 0 for no tribe.
 */
#include "screens/TribeDialog.h"

#include <cstring>

#include "engine/Button.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/DialogStyle.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/MessageDialog.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/TribeNames.h"

namespace {

constexpr int kWidth = 455, kHeight = 400;
constexpr int kMaxTyped = 32;
constexpr SoundId kFireCrackle = 26;
constexpr Color kHighlight(0, 255, 0, 255);
constexpr Color kWhite(255, 255, 255, 255);
// Sets the width of a row, and so where it takes clicks.
constexpr const char* kRowWidthText = "                          ";

const char* NewPlayerText() { return TextManager::Instance()->GetString(TextId::NewPlayer); }

}  // namespace

TribeDialog::TribeDialog(int style) : Popup(true), style_(style) {
  Game* game = Game::Instance();
  TextManager* texts = TextManager::Instance();
  // Saved before any row can load another tribe over the record; the two values read next are what
  // HasTribeChanged and HasSlotChanged compare with.
  game->SaveAll();
  startTimeAtOpen_ = game->record.gameStartTime;
  slotAtOpen_ = game->settings.currentSlot;

  const ImageFile& frame = DialogFrameOf(style);
  frame_ = std::make_unique<GridImage>(frame.name, frame.columns, frame.rows);
  SetFrame(frame_.get(), kWidth, kHeight);
  const int W = rect_.Width(), H = rect_.Height();
  rowBase_ = (H - kHeight) / 2;

  Button* ok = NewDialogButton(kOkId, texts->GetString(TextId::Ok), this);
  const int w = ok->GetWidth(), h = ok->GetHeight();
  ok->Move((W - w) / 2, H - (h / 2 + h));
  AddChild(ok);

  Font* font = texts->GetFont();
  const int lineHeight = font ? font->TextHeight(static_cast<const char*>(nullptr)) : 0;
  // Puts the middle of a delete button on the middle of its row's text. With h 40 and a line
  // height of 20, d is 19, so the first button spans 56 to 96 below rowBase_ and the text 66 to
  // 86.
  const int d = (h - lineHeight) / 2 + 9;
  AddChild(new TextField(this, W / 2, rowBase_ + 20, texts->GetString(TextId::ChangeTribeTitle), AlignCentre,
                         font));
  rowBase_ += 15;

  for (int i = 0; i < kRowCount; ++i) {
    deletes_[i] = NewDialogButton(kFirstDeleteId + i, texts->GetString(TextId::Delete), this);
    deletes_[i]->Move(W - (w / 5 + w), rowBase_ + (2 * i + 3) * 25 - d);
  }
  for (int i = 0; i < kRowCount; ++i) {
    auto* row = new TextField(this, kFirstRowId + i, W / 2, rowBase_ + 66 + 50 * i, kRowWidthText, font,
                              AlignCentre, false);
    if (game->settings.slotUsed[i] != 0) {
      row->SetText(tribe_names::Read(game->settings.slotNames[i]).c_str());
      AddChild(deletes_[i]);
    } else {
      row->SetText(NewPlayerText());
    }
    row->SetEditable(true, kMaxTyped);
    AddChild(row);
    rows_[i] = row;
  }
  // From here on the offset serves the separator lines. With a window 400 high and a line height
  // of 20 it has gone from 0 to 15 and now becomes 36.
  rowBase_ = 3 * lineHeight / 2 + rowBase_ - 9;
  RefreshHighlight();
}

TribeDialog::~TribeDialog() {
  // Closed by the quit flag or the screen changing: a name being typed is dropped.
  EndNaming(true);
  for (Button* button : deletes_) {
    RemoveChild(button);
    delete button;
  }
}

bool TribeDialog::HasTribeChanged() const {
  return Game::Instance()->record.gameStartTime != startTimeAtOpen_;
}

bool TribeDialog::HasSlotChanged() const { return Game::Instance()->settings.currentSlot != slotAtOpen_; }

bool TribeDialog::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown || (keyCode != Escape && keyCode != Enter)) return false;
  return OnNotify(ControlClicked, kOkId);
}

bool TribeDialog::OnNotify(NotifyCode code, int parameter) {
  const int row = parameter - kFirstRowId;
  const bool isRow = row >= 0 && row < kRowCount;
  switch (code) {
    case ControlClicked:
      if (parameter == kOkId) {
        EndNaming(false);
        Close();
        return true;
      }
      if (parameter >= kFirstDeleteId && parameter < kFirstDeleteId + kRowCount) {
        DeleteClicked(parameter - kFirstDeleteId);
        return true;
      }
      return false;
    case FieldEditStarted:
      if (isRow) RowClicked(row);
      return false;
    case FieldEditDone:
      if (isRow && !suppressEditDone_ && row == editingRow_) NameDone(row);
      return false;
    default:
      return false;
  }
}

void TribeDialog::EndNaming(bool dropped) {
  if (editingRow_ < 0) return;
  // An empty text makes NameDone take its no-name path, which restores the earlier slot. EndEdit
  // reports FieldEditDone and so reaches NameDone by itself; a field no longer editing needs the
  // direct call.
  if (dropped) rows_[editingRow_]->SetText("");
  if (rows_[editingRow_]->IsEditing())
    rows_[editingRow_]->EndEdit();
  else
    NameDone(editingRow_);
}

void TribeDialog::RowClicked(int row) {
  if (editingRow_ >= 0 && editingRow_ != row) EndNaming(false);
  Game* game = Game::Instance();
  // Must come before currentSlot changes, so the old tribe is saved under its own slot. Clicking
  // free row 3 with slot 2 current leaves previousSlot 2 and currentSlot 4.
  game->SaveAll();
  SettingsRecord& settings = game->settings;
  settings.previousSlot = settings.currentSlot;
  settings.currentSlot = row + 1;
  if (settings.slotUsed[row] == 0) {
    rows_[row]->SetText("");
    editingRow_ = row;
    return;
  }
  // The click has opened the field for typing, but a used row is only chosen, so the field is
  // closed and its FieldEditDone ignored.
  suppressEditDone_ = true;
  rows_[row]->EndEdit();
  suppressEditDone_ = false;
  if (settings.previousSlot != settings.currentSlot) game->LoadCurrentTribe();
  // The old village's fire goes, even when the same tribe was chosen again.
  game->fireEffectsPlaced = 0;
  EffectSprites::Instance()->ClearLooping();
  SoundEmitters::Instance()->RemoveKind(kFireCrackle);
  RefreshHighlight();
}

void TribeDialog::NameDone(int row) {
  // Cleared first, so a further FieldEditDone for this row fails the test in OnNotify and cannot
  // start a second game.
  editingRow_ = -1;
  Game* game = Game::Instance();
  SettingsRecord& settings = game->settings;
  if (rows_[row]->GetLength() > 0) {
    ShowDelete(row, true);
    if (IsPaused(game->record.gameSpeed)) game->record.gameSpeed = GameSpeed::Normal;
    game->NewGame();
    settings.currentSlot = row + 1;
    settings.slotUsed[row] = 1;
    tribe_names::Store(settings.slotNames[row], *rows_[row]);
    tribe_names::Store(game->record.tribeName, settings.slotNames[row]);
    game->SaveAll();
  } else {
    rows_[row]->SetText(NewPlayerText());
    settings.currentSlot = settings.previousSlot;
  }
  RefreshHighlight();
}

void TribeDialog::DeleteClicked(int row) {
  // The naming of a free row made that row current for the time being; it ends
  // first, so the slot compared below is the one whose tribe is loaded.
  EndNaming(true);
  MessageDialog ask(TextId::ConfirmDelete, style_, true);
  const int answer = ask.DoModal(this, false);
  Graphics* g = Graphics::Instance();
  if (answer != 0 || (g && g->IsQuitRequested())) return;
  Game* game = Game::Instance();
  SettingsRecord& settings = game->settings;
  ShowDelete(row, false);
  rows_[row]->SetText(NewPlayerText());
  settings.slotUsed[row] = 0;
  tribe_names::Store(settings.slotNames[row], NewPlayerText());
  game->DeleteSave(row + 1);
  // Loading is needed only when the deleted tribe was the current one, and it follows DeleteSave
  // so that the old save is dealt with by then.
  if (settings.currentSlot == row + 1) game->LoadCurrentTribe();
  game->Save(0);
  RefreshHighlight();
}

void TribeDialog::ShowDelete(int row, bool shown) {
  const bool child = FindChild(kFirstDeleteId + row) != nullptr;
  if (shown && !child) AddChild(deletes_[row]);
  if (!shown && child) RemoveChild(deletes_[row]);
}

void TribeDialog::SetRowHighlight(bool on) {
  if (highlightedRow_ < 0) return;
  rows_[highlightedRow_]->SetColours(on ? kHighlight : kWhite, ColorClear);
}

void TribeDialog::RefreshHighlight() {
  // The old row turns white before the index changes, or it would stay green. Slot 3 lights row 2;
  // slot 0 gives -1, which SetRowHighlight ignores.
  SetRowHighlight(false);
  const int slot = Game::Instance()->settings.currentSlot;
  highlightedRow_ = slot >= 1 && slot <= kRowCount ? slot - 1 : -1;
  SetRowHighlight(true);
}

void TribeDialog::DrawContents() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  const int left = rect_.left, top = rect_.top, W = rect_.Width();
  g->DrawLineColor(left + 20, top + rowBase_ + 25, left + W - 20, top + rowBase_ + 25, kWhite);
  for (int k = 0; k < kRowCount; ++k) {
    // Offsets of 75, 125, 175 and so on from rowBase_ keep the 50 pixel step of the rows.
    const int y = top + rowBase_ + (2 * k + 3) * 25;
    g->DrawLineColor(left + 20, y, left + W - 20, y, kWhite);
  }
}
