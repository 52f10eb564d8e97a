/*
 * Helpers shared by the screens, written as free functions over the window passed in. The button
 * makers all end in LabelledButton and the titles in NewCentredLabel; each returns a plain new
 * object that the calling window takes in with AddChild. Messages pass through the game's queue:
 * QueueFirstVisit puts a welcome in, a drain picks out the entries of one state, and
 * ShowScreenMessage shows them. The key helpers act through LeaveTo, CursorSwitch::Flip and the
 * screen's own OnNotify.
 */
#include "screens/ScreenKit.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/TextField.h"
#include "engine/Window.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace screen_kit {

namespace {

constexpr SoundId kMessageSound = 78;

Button* LabelledButton(int id, const char* picture, const char* label, int x, int y, Window* listener) {
  auto* button = new Button(id, picture, x, y, listener);
  button->SetLabel(label, kButtonLabelColour, kButtonLabelActiveColour, kButtonLabelActiveColour, nullptr);
  return button;
}

const char* Text(int textId) { return TextManager::Instance()->GetString(textId); }

}  // namespace

Button* NewWideButton(int id, int textId, int x, int y, Window* listener) {
  return NewWideButton(id, Text(textId), x, y, listener);
}

Button* NewWideButton(int id, const char* label, int x, int y, Window* listener) {
  return LabelledButton(id, Images::MainWideButton.name, label, x, y, listener);
}

Button* NewPlainButton(int id, int textId, int x, int y, Window* listener) {
  return LabelledButton(id, Images::PopupButton.name, Text(textId), x, y, listener);
}

TextField* NewCentredLabel(Window* listener, const char* text, int x, int y, Color colour, bool uiFont) {
  auto* label =
      new TextField(listener, x, y, text, AlignCentre, uiFont ? TextManager::Instance()->GetFont() : nullptr);
  label->SetColours(colour, ColorClear);
  return label;
}

TextField* NewScreenTitle(Window* listener, int textId, int top) {
  return NewCentredLabel(listener, TextManager::Instance()->GetString(textId), kTitleCentreX, top,
                         kTitleColour, false);
}

void LeaveTo(Window* screen, int state) {
  screen->SetActive(false);
  Game::Instance()->SetState(state);
}

bool IsSoundedMessage(int textId) {
  // Both ends count, so the ids of the sounded messages have to stay one unbroken run in TextIds.
  return textId >= TextId::FirstSoundedMessage && textId <= TextId::LastSoundedMessage;
}

bool ShowScreenMessage(int textId, Window* screen) {
  if (IsSoundedMessage(textId)) SoundBank::Instance()->PlaySound(kMessageSound);
  return Game::Instance()->ShowMessage(textId, screen);
}

void DrainMessageQueue(Game& game, int state, const std::function<void(int)>& show) {
  for (QueuedMessage& entry : game.messageQueue) {
    // Asked again before each entry: if show leaves a message up, the walk stops there and the
    // later entries keep their slots for another update.
    if (game.IsMessageShowing()) return;
    if (entry.screenState != state) continue;
    show(entry.textId);
    // Reset only after show has returned, so the slot still holds its message while show runs.
    entry = QueuedMessage{};
  }
}

void DrainMessageQueue(int state, Window* screen) {
  DrainMessageQueue(*Game::Instance(), state, [screen](int textId) { ShowScreenMessage(textId, screen); });
}

void QueueFirstVisit(Game& game, int textId, int state) { game.QueueOneShot(textId, state); }

void CursorSwitch::Flip() {
  shown_ = !shown_;
  if (Graphics* g = Graphics::Instance()) g->ShowSoftwareCursor(shown_);
}

bool MainGameOrCursorKey(Window* screen, CursorSwitch& cursor, EventType type, int keyCode) {
  if (type != KeyDown) return false;
  if (keyCode == F1)
    LeaveTo(screen, ScreenState::MainGame);
  else if (keyCode == F3)
    cursor.Flip();
  else
    return false;
  return true;
}

bool DoneMainGameOrCursorKey(Window* screen, int doneId, CursorSwitch& cursor, EventType type, int keyCode) {
  if (type == KeyDown && keyCode == Escape) {
    // Escape takes the same path as a click on Done, so the screen's OnNotify handles both alike.
    screen->OnNotify(ControlClicked, doneId);
    return true;
  }
  // The result is dropped on purpose: F1 and F3 take effect here, yet the caller still reports
  // them as not consumed.
  MainGameOrCursorKey(screen, cursor, type, keyCode);
  return false;
}

}  // namespace screen_kit
