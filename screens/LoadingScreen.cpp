/*
 * Draws the loading picture, the bar and the logos, and counts progress_ up until it hands over to
 * the next state. The shell may set progress_ between updates; OnUpdate adds to whatever it finds.
 * The tip is drawn by lot once, in the constructor, so it stays the same while the screen lives.
 */
#include "screens/LoadingScreen.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/ProgressMeter.h"

namespace {

// Both end ids are tips, hence the + 1: ids 10 to 14 would make five.
constexpr int kTipCount = TextId::LastLoadingTip - TextId::FirstTip + 1;
constexpr Color kLabelColour(34, 34, 34, 255);
constexpr int kBarKind = 3;

TextField* Label(Window* screen, int centreX, int top, const char* text, Font* font) {
  auto* label = new TextField(screen, centreX, top, text, AlignCentre, font);
  label->SetColours(kLabelColour, ColorClear);
  return label;
}

}  // namespace

LoadingScreen::LoadingScreen()
    : game_(Game::Instance()),
      meter_(ProgressMeter::Instance()),
      background_(LoadGrid(Images::LoadingBackground)),
      logo_(LoadGrid(Images::Logo)),
      makerLogo_(LoadGrid(Images::MakerLogo)),
      publisherLogo_(LoadGrid(Images::PublisherLogo)),
      smallLogo_(LoadGrid(Images::SmallLogo)) {
  // DrawBackground fills rect_ with the veil, so it has to span the whole screen.
  if (Graphics* g = Graphics::Instance()) SetRect(0, 0, g->GetWidth(), g->GetHeight());
  TextManager* texts = TextManager::Instance();
  AddChild(Label(this, 400, 550, texts->GetString(TextId::Loading), nullptr));
  AddChild(Label(this, 395, 368, texts->GetString(TextId::FirstTip + Random(kTipCount)), texts->GetFont()));
}

LoadingScreen::~LoadingScreen() { DeleteChildren(); }

void LoadingScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImageCellIndex(background_.get(), 0, 0, 0);
  // Drawn after the picture but before the bar and the logos, which therefore stay unveiled.
  g->FillRect(&rect_, 1, 1, 1, 0.6f);
  meter_->Draw(kBarKind, 240, 500, progress_);
  g->DrawImageCellIndex(logo_.get(), 255, 10, 0);
  g->DrawImageCellIndex(makerLogo_.get(), 47, 400, 0);
  g->DrawImageCellIndex(publisherLogo_.get(), 596, 400, 0);
  g->DrawImageCellIndex(smallLogo_.get(), 183, 187, 0);
}

void LoadingScreen::OnUpdate() {
  // The step comes before the test: 97 becomes 98 and returns, 98 becomes 99 and hands over.
  if (++progress_ < kHandOverPercent) return;
  SetActive(false);
  game_->SetState(game_->record.gameStartTime != 0 ? ScreenState::MainGame : ScreenState::Title);
}
