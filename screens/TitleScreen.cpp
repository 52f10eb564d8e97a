#include "screens/TitleScreen.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/ScreenKit.h"

namespace {

constexpr Color kLabelColour(255, 255, 255, 255);
constexpr Color kLabelHoverColour(51, 51, 0, 255);

Button* MenuButton(int id, int textId, int y, Window* listener) {
  auto* button = new Button(id, Images::MenuButton.name, 145, y, listener);
  button->SetLabel(TextManager::Instance()->GetString(textId), kLabelColour, kLabelHoverColour,
                   kLabelHoverColour, nullptr);
  return button;
}

}  // namespace

TitleScreen::TitleScreen() : picture_(std::make_unique<Image>(Images::TitleBackground.name)) {
  AddChild(MenuButton(kPlayId, TextId::Play, 190, this));
  AddChild(MenuButton(kHelpId, TextId::HelpTitle, 310, this));
  AddChild(MenuButton(kQuitId, TextId::Quit, 350, this));
}

TitleScreen::~TitleScreen() { DeleteChildren(); }

bool TitleScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  switch (parameter) {
    case kPlayId:
      SoundBank::Instance()->PlaySound(73);
      screen_kit::LeaveTo(
          this, Game::Instance()->record.gameStartTime != 0 ? ScreenState::MainGame : ScreenState::Intro1);
      return true;
    case kHelpId:
      SoundBank::Instance()->PlaySound(76);
      screen_kit::LeaveTo(this, ScreenState::Help);
      return true;
    case kQuitId:
      if (Graphics* g = Graphics::Instance()) g->RequestQuit();
      return true;
    default:
      return false;
  }
}

void TitleScreen::DrawBackground() {
  if (Graphics* g = Graphics::Instance()) g->DrawImage(picture_.get(), 0, 0);
}
