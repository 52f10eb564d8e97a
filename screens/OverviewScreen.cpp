#include "screens/OverviewScreen.h"

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/village/Village.h"
#include "screens/ScreenKit.h"

namespace {

constexpr SoundId kButtonSound = 76;
constexpr SoundId kPressSound = 79;
constexpr SoundId kWindSound = 68;
constexpr float kWindScale = 0.1f;
constexpr int kWindEvery = 10;   // seconds, and up to as many again at random
constexpr int kLifeTickGap = 2;  // the tick runs once the clock is past it: every third second
constexpr int kSettleDelay = 40;
constexpr Color kValueColour(255, 255, 255, 255);

// The counters' captions and values, built with texts as wide as they get.
struct Counter {
  int captionText, captionX;
  const char* placeholder;
  int valueX;
};
constexpr Counter kCounters[3] = {
    {TextId::PopulationCaption, 87, "2899", 221},
    {TextId::FoodCaption, 353, "222222", 483},
    {TextId::TechPointsCaption, 620, "9999999", 748},
};
constexpr int kCaptionY = 526, kValueY = 530;

}  // namespace

OverviewScreen::OverviewScreen(Village& village, SceneryLayer& scenery, std::function<void()> lifeTick)
    : village_(village),
      scenery_(scenery),
      lifeTick_(std::move(lifeTick)),
      nextAmbientSoundTime_(App::ElapsedSeconds() + Random(kWindEvery)),
      background_(std::make_unique<Image>(Images::OverviewBackground.name)) {
  if (!lifeTick_) lifeTick_ = [] { LifeSimulation::Instance()->Tick(); };
  TextManager* texts = TextManager::Instance();
  size_t n = 0;
  controls_[n++] = screen_kit::NewWideButton(kDoneId, TextId::Done, screen_kit::kFirstWideButtonX,
                                             screen_kit::kWideButtonY, this);
  // "Menu" is the button's own word, not one of the text table's.
  controls_[n++] = screen_kit::NewWideButton(kMenuId, "Menu", screen_kit::kSecondWideButtonX,
                                             screen_kit::kWideButtonY, this);
  controls_[n++] = screen_kit::NewScreenTitle(this, TextId::OverviewTitle);
  TextField* values[3];
  for (int i = 0; i < 3; ++i) {
    const Counter& c = kCounters[i];
    controls_[n++] = screen_kit::NewCentredLabel(this, texts->GetString(c.captionText), c.captionX, kCaptionY,
                                                 screen_kit::kTitleColour, false);
    controls_[n++] = values[i] =
        screen_kit::NewCentredLabel(this, c.placeholder, c.valueX, kValueY, kValueColour, true);
  }
  population_ = values[0];
  food_ = values[1];
  tech_ = values[2];
  for (Control* control : controls_) AddChild(control);
}

OverviewScreen::~OverviewScreen() {
  // The controls are children again unless a fade took them off the list.
  for (Control* control : controls_) RemoveChild(control);
  for (Control* control : controls_) delete control;
}

Point OverviewScreen::CameraFor(int x, int y) {
  const int cameraX = (x - kMapRect.left) * 4 - 500;
  const int cameraY = (y - kMapRect.top) * 4 - 237;
  return {std::clamp(cameraX, kCameraMinX, kCameraMaxX), std::clamp(cameraY, kCameraMinY, kCameraMaxY)};
}

void OverviewScreen::OnActivate(bool on) {
  if (on) nextLifeTickTime_ = 0;
}

void OverviewScreen::OnUpdate() {
  Game* game = Game::Instance();
  const int64_t now = App::ElapsedSeconds();
  // Time on the map is no absence: the main screen's re-plan stays away.
  game->nextSettleTime = static_cast<int32_t>(now + kSettleDelay);
  if (nextLifeTickTime_ < now) {
    lifeTick_();
    nextLifeTickTime_ = now + kLifeTickGap;
  }
  screen_kit::QueueFirstVisit(*game, TextId::OverviewWelcome, ScreenState::Overview);

  if (fadingOut_) {
    fadeCounter_ += kFadeStep;
    fadeLevel_ = std::min(1.0f, fadeLevel_ + kFadeLevelStep);
    if (fadeCounter_ > kFadeEnd) {
      fadingOut_ = false;
      fadeCounter_ = kFadeRest;
      fadeLevel_ = 0.0f;
      screen_kit::LeaveTo(this, ScreenState::MainGame);
      // Back inactive; they wake with the screen on its next visit.
      for (Control* control : controls_) AddChild(control);
      return;
    }
  }

  if (nextAmbientSoundTime_ < now) {
    nextAmbientSoundTime_ = now + kWindEvery + Random(kWindEvery);
    SoundBank::Instance()->PlaySoundLoopedScaled(kWindSound, false, kWindScale);
  }

  population_->SetText(std::to_string(game->GetPopulation()).c_str());
  food_->SetText(std::to_string(game->record.food).c_str());
  tech_->SetText(std::to_string(game->record.techPoints).c_str());

  if (!IsPaused(game->record.gameSpeed)) village_.Update();
  screen_kit::DrainMessageQueue(ScreenState::Overview, this);
}

void OverviewScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImage(background_.get(), 0, 0);
  // The fade draws the island unclipped, under its rising white veil.
  if (!fadingOut_) g->SetClipRect(kMapRect.left, kMapRect.top, kMapRect.right, kMapRect.bottom);
  scenery_.DrawOnOverview();
  village_.DrawOverview();
  if (fadingOut_)
    g->FillRect(nullptr, 1.0f, 1.0f, 1.0f, fadeLevel_);
  else
    g->ResetClipRect();
}

void OverviewScreen::StartHandOver() {
  fadingOut_ = true;
  for (Control* control : controls_) RemoveChild(control);
}

bool OverviewScreen::OnMouse(EventType type, int x, int y) {
  if (type != MouseDown || !kMapRect.Contains(x, y)) return false;
  StartHandOver();
  SoundBank::Instance()->PlaySound(kPressSound);
  const Point camera = CameraFor(x, y);
  GameRecord& record = Game::Instance()->record;
  record.cameraX = camera.x;
  record.cameraY = camera.y;
  return false;
}

bool OverviewScreen::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown || keyCode != Escape) return false;
  OnNotify(ControlClicked, kDoneId);
  return true;
}

bool OverviewScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked || (parameter != kMenuId && parameter != kDoneId)) return false;
  SoundBank::Instance()->PlaySound(kButtonSound);
  screen_kit::LeaveTo(this, parameter == kMenuId ? ScreenState::Title : ScreenState::MainGame);
  return false;
}
