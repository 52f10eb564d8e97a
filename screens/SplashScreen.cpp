/*
 * Runs the start-up pictures on a timer and then sets the loading state. OnUpdate moves on when
 * deadline_ passes, while clicks and characters go through NextPicture, which sets a new deadline.
 * Both paths finish in End.
 */
#include "screens/SplashScreen.h"

#include <iterator>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"

namespace {

// The constructor stores at most one picture per listed file, so equal sizes keep its writes
// inside pictures_.
static_assert(std::size(Images::SplashPictures) == SplashScreen::kMaxPictures);
constexpr SoundId kChime = 80;

}  // namespace

SplashScreen::SplashScreen() : game_(Game::Instance()), soundBank_(SoundBank::Instance()) {
  // Pictures are packed without gaps: if the second of four files is missing, indices 0 to 2 are
  // filled and pictureCount_ is 3.
  for (const ImageFile& file : Images::SplashPictures)
    if (ImageFileExists(file.name)) pictures_[pictureCount_++] = std::make_unique<Image>(file.name);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::OnUpdate() {
  const int64_t now = App::ElapsedSeconds();
  // The clock starts at the first update, so time spent loading in the constructor does not
  // shorten the first picture.
  if (!started_) {
    soundBank_->PlaySoundScaled(kChime, 0.5f);
    deadline_ = now + kSecondsPerPicture;
    started_ = true;
  }
  if (now < deadline_) return;
  // Without any picture the empty splash still lasts its four seconds.
  if (++currentPicture_ >= pictureCount_)
    End();
  else
    deadline_ = now + kSecondsPerPicture;
}

void SplashScreen::NextPicture() {
  if (currentPicture_ + 1 < pictureCount_) {
    ++currentPicture_;
    deadline_ = App::ElapsedSeconds() + kSecondsPerPicture;
  } else {
    End();
  }
}

void SplashScreen::End() {
  SetActive(false);
  game_->SetState(ScreenState::Loading);
}

bool SplashScreen::OnMouse(EventType type, int, int) {
  if (type == MouseDown) NextPicture();
  return false;
}

bool SplashScreen::OnKey(EventType type, int keyCode, int) {
  if (type == Char)
    NextPicture();
  else if (type == KeyDown && keyCode == F1)
    End();
  return false;
}

void SplashScreen::DrawBackground() {
  // OnUpdate steps the index past the last picture as it ends, and with no pictures 0 is already
  // too high.
  if (currentPicture_ >= pictureCount_) return;
  if (Graphics* g = Graphics::Instance()) g->DrawImage(pictures_[currentPicture_].get(), 0, 0);
}
