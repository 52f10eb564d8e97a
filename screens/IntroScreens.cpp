#include "screens/IntroScreens.h"

#include <algorithm>
#include <iterator>

#include "engine/App.h"
#include "engine/Button.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"

namespace {

using TextId::ClickToContinue, TextId::IntroPage1, TextId::IntroPage2, TextId::IntroPage3;
constexpr StoryPage::Line kPage1[] = {{IntroPage1, 398, 375},     {IntroPage1 + 1, 398, 405},
                                      {IntroPage1 + 2, 398, 435}, {IntroPage1 + 3, 398, 465},
                                      {IntroPage1 + 4, 398, 495}, {IntroPage1 + 5, 398, 525}};
constexpr StoryPage::Line kPage2[] = {{IntroPage2, 545, 225},     {IntroPage2 + 1, 545, 255},
                                      {IntroPage2 + 2, 545, 285}, {IntroPage2 + 3, 545, 315},
                                      {IntroPage2 + 4, 545, 345}, {ClickToContinue, 540, 375}};
constexpr StoryPage::Line kPage3[] = {{IntroPage3, 398, 375},     {IntroPage3 + 1, 398, 405},
                                      {IntroPage3 + 2, 398, 435}, {IntroPage3 + 3, 398, 465},
                                      {IntroPage3 + 4, 398, 495}, {IntroPage3 + 5, 398, 525}};

constexpr SoundId kYesSound = 74;
constexpr SoundId kNoSound = 73;

void KeepMenuMusic() { SoundBank::Instance()->UpdateMusic(true, true); }

}  // namespace

IntroScreen1::IntroScreen1()
    : StoryPage(Images::IntroBackgrounds[0].name, kPage1, std::size(kPage1), ScreenState::Intro2, true) {}
IntroScreen1::~IntroScreen1() = default;

void IntroScreen1::OnActivate(bool on) {
  if (on) fade_.Restart();
}

void IntroScreen1::OnFrame() { KeepMenuMusic(); }

IntroScreen2::IntroScreen2()
    : StoryPage(Images::IntroBackgrounds[1].name, kPage2, std::size(kPage2), ScreenState::Intro3) {}
IntroScreen2::~IntroScreen2() = default;

void IntroScreen2::OnFrame() { KeepMenuMusic(); }

IntroScreen3::IntroScreen3()
    : StoryPage(Images::IntroBackgrounds[2].name, kPage3, std::size(kPage3), ScreenState::MainGame),
      yes_(screen_kit::NewPlainButton(kYesId, TextId::Yes, 228, 550, this)),
      no_(screen_kit::NewPlainButton(kNoId, TextId::No, 428, 550, this)) {}

IntroScreen3::~IntroScreen3() {
  // The buttons are children only while the question is up.
  RemoveChild(yes_);
  RemoveChild(no_);
  delete yes_;
  delete no_;
}

void IntroScreen3::OnFrame() { KeepMenuMusic(); }

void IntroScreen3::OnFadeInEnded() {
  AddChild(yes_);
  AddChild(no_);
}

bool IntroScreen3::OnKey(EventType type, int keyCode, int) {
  screen_kit::MainGameOrCursorKey(this, cursor_, type, keyCode);
  return false;
}

bool IntroScreen3::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked || (parameter != kYesId && parameter != kNoId)) return false;
  RemoveChild(yes_);
  RemoveChild(no_);
  Game* game = Game::Instance();
  uint8_t* flags = game->record.messageFlags;
  // Every tip and message from the tutorial's first step on, or after No only
  // the welcome among the tutorial's steps and hints, with the milestone,
  // collection, story and warning messages.
  std::fill(flags, flags + kMessageFlagCount, 0);
  std::fill(flags + TextId::FirstOneShot, flags + TextId::LastOneShot + 1, 1);
  if (parameter == kNoId) {
    std::fill(flags + TextId::FirstOneShot, flags + TextId::LastTutorialHint + 1, 0);
    flags[TextId::Welcome] = 1;
  }
  // The game counts as started from now on; a clock that still reads 0 (the
  // very first second of its epoch) would make it count as none.
  game->record.gameStartTime = static_cast<int32_t>(std::max<int64_t>(1, App::ElapsedSeconds()));
  RequestLeave();
  SoundBank::Instance()->PlaySound(parameter == kYesId ? kYesSound : kNoSound);
  return true;
}
