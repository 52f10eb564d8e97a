#include "screens/TitleScreen.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

constexpr Color kLabelColour(255, 255, 255, 255);
constexpr Color kLabelHoverColour(51, 51, 0, 255);

}  // namespace

TitleScreen::TitleScreen() : picture_(std::make_unique<Image>(Images::TitleBackground.name)) {
  auto* quit = new Button(kQuitId, Images::MenuButton.name, 145, 350, this);
  quit->SetLabel(TextManager::Instance()->GetString(TextId::Quit), kLabelColour, kLabelHoverColour,
                 kLabelHoverColour, nullptr);
  AddChild(quit);
}

TitleScreen::~TitleScreen() { DeleteChildren(); }

bool TitleScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked || parameter != kQuitId) return false;
  if (Graphics* g = Graphics::Instance()) g->RequestQuit();
  return true;
}

void TitleScreen::DrawBackground() {
  if (Graphics* g = Graphics::Instance()) g->DrawImage(picture_.get(), 0, 0);
}
