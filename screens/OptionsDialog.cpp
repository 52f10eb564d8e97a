#include "screens/OptionsDialog.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/LifeSimulation.h"
#include "screens/ScreenKit.h"

namespace {

constexpr int kContentWidth = 640, kContentHeight = 508;
constexpr SoundId kDoneSound = 75;
constexpr SoundId kSliderSound = 70;
constexpr int kRadioSize = 32;
constexpr int kHandleWidth = 22, kHandleHeight = 32;
constexpr Color kWhite(255, 255, 255, 255);

// Rows of the layout (relative to the content's top).
constexpr int kSoundRow = 60, kMusicRow = 120, kTracksRow = 174, kFullscreenRow = 239, kDifficultyRow = 304,
              kSpeedRow = 369;
constexpr int kCaptionX = 50, kBarX = 200, kHandleX = 204, kDragOrigin = 214;
constexpr int kColumns[4] = {200, 316, 432, 548};

struct Choice {
  int x;  // the radio's column
  int32_t value;
  int textId, textX;  // the word under it
};
constexpr Choice kDifficulties[] = {{200, Difficulty::Easy, TextId::Easy, 197},
                                    {316, Difficulty::Normal, TextId::NormalSpeed, 303},
                                    {432, Difficulty::Hard, TextId::Hard, 429}};
constexpr int32_t kPausedChoice = -1;
constexpr Choice kSpeeds[] = {{200, kPausedChoice, TextId::Paused, 187},
                              {316, GameSpeed::Slow, TextId::HalfSpeed, 291},
                              {432, GameSpeed::Normal, TextId::NormalSpeed, 419},
                              {548, GameSpeed::Fast, TextId::DoubleSpeed, 522}};

bool In(int x, int y, int left, int top, int width, int height) {
  return Rect(left, top, left + width, top + height).Contains(x, y);
}

}  // namespace

float OptionsDialog::VolumeAt(int offset) { return static_cast<float>(offset) * kVolumePerPixel; }

int OptionsDialog::HandleOffset(float volume) {
  if (!(volume > 0.0f)) return 0;  // NaN too
  // In double, as the handle always stood: offset 3 stores a volume a hair
  // under 3/236 and the handle ends one pixel left.
  const double pixels = static_cast<double>(volume) * 236.0;
  return pixels >= kMaxHandleOffset ? kMaxHandleOffset : static_cast<int>(pixels);
}

OptionsDialog::OptionsDialog(int buttonTextId, int style, RescaleTimers rescale)
    : Popup(true),
      rescale_(std::move(rescale)),
      fullscreenChoiceEnabled_(ReadIniInt("ForceFullScreen", 0, Game::kIniFile) == 0 &&
                               ReadIniInt("ForceWindowed", 0, Game::kIniFile) == 0) {
  if (!rescale_)
    rescale_ = [](int32_t from, int32_t to) { LifeSimulation::Instance()->RescaleTimers(from, to); };
  Game* game = Game::Instance();
  soundHandle_ = HandleOffset(game->record.soundVolume);
  musicHandle_ = HandleOffset(game->record.musicVolume);
  fullscreenShown_ = game->settings.fullscreen != 0;

  checkStrip_ = std::make_unique<StripImage>(Images::CheckBoxStrip.name, Images::CheckBoxStrip.columns);
  radioOff_ = std::make_unique<Image>(Images::RadioBlank.name);
  radioOn_ = std::make_unique<Image>(Images::RadioSelected.name);
  sliderBar_ = std::make_unique<Image>(Images::SliderBar.name);
  sliderHandle_ = std::make_unique<Image>(Images::SliderHandle.name);
  const ImageFile& frame = DialogFrameOf(style);
  frame_ = std::make_unique<GridImage>(frame.name, frame.columns, frame.rows);
  SetFrame(frame_.get(), kContentWidth, kContentHeight);
  const int W = rect_.Width(), H = rect_.Height();
  contentLeft_ = rect_.left + (W - kContentWidth) / 2;
  contentCentreX_ = rect_.left + W / 2;
  contentTop_ = rect_.top + (H - kContentHeight) / 2;

  Button* done = screen_kit::NewPlainButton(kDoneId, buttonTextId, 0, 0, this);
  done->Move((W - done->GetWidth()) / 2, H - done->GetHeight() - 15);
  AddChild(done);
  // The boxes sit on the content's grid, relative to the popup's corner.
  const int dx = contentLeft_ - rect_.left, dy = contentTop_ - rect_.top;
  for (int t = 0; t < kTracks; ++t) {
    tracks_[t] = new CheckBox(kFirstTrackId + t, checkStrip_.get(), dx + kColumns[t], dy + kTracksRow, this,
                              "", kWhite, nullptr);
    tracks_[t]->SetChecked(game->record.songEnabled[t] != 0);
    AddChild(tracks_[t]);
  }
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::Drag(bool sound, int x) {
  Game* game = Game::Instance();
  const int offset = std::clamp(x - contentLeft_ - kDragOrigin, 0, kMaxHandleOffset);
  const float volume = VolumeAt(offset);
  if (sound) {
    SoundBank::Instance()->SetDefaultVolume(volume);
    game->record.soundVolume = volume;
    soundHandle_ = HandleOffset(volume);
  } else {
    SoundBank::Instance()->SetMusicVolume(volume);
    game->record.musicVolume = volume;
    musicHandle_ = HandleOffset(volume);
  }
}

void OptionsDialog::ChooseFullscreen(bool on) {
  Game* game = Game::Instance();
  fullscreenShown_ = on;
  game->settings.fullscreen = on ? 1 : 0;
  Graphics* g = Graphics::Instance();
  if (!g || g->IsWindowed() == !on) return;
  if (on)
    g->SetFullScreen();
  else
    g->SetWindowed();
  // A switch the display refused keeps the mode in force: the choice follows it
  // rather than claim a mode the game is not in.
  if (g->IsWindowed() == on) {
    Log::Instance()->Printf("The display stayed %s; the option follows it.",
                            on ? "in a window" : "full screen");
    fullscreenShown_ = !on;
    game->settings.fullscreen = on ? 0 : 1;
  }
}

void OptionsDialog::ChooseSpeed(int32_t speed) {
  int32_t& current = Game::Instance()->record.gameSpeed;
  if (speed == kPausedChoice) {
    if (IsPaused(current)) return;
    rescale_(current, kPausedOffset);
    current += kPausedOffset;
    return;
  }
  rescale_(current, speed);
  current = speed;
}

bool OptionsDialog::OnMouse(EventType type, int x, int y) {
  const int L = contentLeft_, T = contentTop_;
  switch (type) {
    case MouseMove:
      if (draggingSound_)
        Drag(true, x);
      else if (draggingMusic_)
        Drag(false, x);
      break;
    case MouseDown: {
      if (fullscreenChoiceEnabled_) {
        if (In(x, y, L + kColumns[0], T + kFullscreenRow, kRadioSize, kRadioSize)) ChooseFullscreen(true);
        if (In(x, y, L + kColumns[1], T + kFullscreenRow, kRadioSize, kRadioSize)) ChooseFullscreen(false);
      }
      if (In(x, y, L + kHandleX + musicHandle_, T + kMusicRow, kHandleWidth, kHandleHeight)) {
        draggingMusic_ = true;
        break;
      }
      if (In(x, y, L + kHandleX + soundHandle_, T + kSoundRow, kHandleWidth, kHandleHeight)) {
        draggingSound_ = true;
        break;
      }
      for (const Choice& c : kSpeeds)
        if (In(x, y, L + c.x, T + kSpeedRow, kRadioSize, kRadioSize)) {
          ChooseSpeed(c.value);
          return false;
        }
      for (const Choice& c : kDifficulties)
        if (In(x, y, L + c.x, T + kDifficultyRow, kRadioSize, kRadioSize)) {
          Game::Instance()->record.difficulty = c.value;
          return false;
        }
      break;
    }
    case MouseUp:
      if (draggingSound_) {
        draggingSound_ = false;
        SoundBank::Instance()->PlaySound(kSliderSound);
      }
      draggingMusic_ = false;
      break;
    default:
      break;
  }
  return false;
}

bool OptionsDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kDoneId) {
    Close();
    SoundBank::Instance()->PlaySound(kDoneSound);
    return true;
  }
  const int track = parameter - kFirstTrackId;
  if (track < 0 || track >= kTracks) return false;
  Game* game = Game::Instance();
  for (int t = 0; t < kTracks; ++t) game->record.songEnabled[t] = tracks_[t]->IsChecked() ? 1 : 0;
  SoundBank::Instance()->SelectSong(tracks_[track]->IsChecked() ? track + 1 : 0);
  return false;
}

void OptionsDialog::DrawRadio(int x, int y, bool selected) {
  if (Graphics* g = Graphics::Instance()) g->DrawImage(selected ? radioOn_.get() : radioOff_.get(), x, y);
}

void OptionsDialog::DrawContents() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  TextManager* texts = TextManager::Instance();
  const Game* game = Game::Instance();
  const int L = contentLeft_, T = contentTop_;
  auto text = [&](int id, int x, int y) { g->DrawText(texts->GetString(id), L + x, T + y, ColorClear); };

  g->DrawTextCentred(texts->GetString(TextId::Options), contentCentreX_, T + 20, ColorClear);
  text(TextId::SoundsCaption, kCaptionX, kSoundRow);
  g->DrawImage(sliderBar_.get(), L + kBarX, T + kSoundRow);
  g->DrawImage(sliderHandle_.get(), L + kHandleX + soundHandle_, T + kSoundRow);
  text(TextId::MusicCaption, kCaptionX, kMusicRow);
  g->DrawImage(sliderBar_.get(), L + kBarX, T + kMusicRow);
  g->DrawImage(sliderHandle_.get(), L + kHandleX + musicHandle_, T + kMusicRow);
  text(TextId::MusicTracksCaption, kCaptionX, kTracksRow);
  for (int t = 0; t < kTracks; ++t) {
    const char digit[2] = {char('1' + t), 0};
    g->DrawText(digit, L + kColumns[t] + 16, T + kTracksRow + 30, ColorClear);
  }
  if (fullscreenChoiceEnabled_) {
    text(TextId::FullscreenCaption, kCaptionX, kFullscreenRow);
    DrawRadio(L + kColumns[0], T + kFullscreenRow, fullscreenShown_);
    DrawRadio(L + kColumns[1], T + kFullscreenRow, !fullscreenShown_);
    text(TextId::On, kColumns[0], kFullscreenRow + 30);
    text(TextId::Off, kColumns[1], kFullscreenRow + 30);
  }
  text(TextId::DifficultyCaption, kCaptionX, kDifficultyRow);
  const bool knownDifficulty =
      game->record.difficulty >= Difficulty::Easy && game->record.difficulty <= Difficulty::Hard;
  for (const Choice& c : kDifficulties) {
    if (knownDifficulty) DrawRadio(L + c.x, T + kDifficultyRow, game->record.difficulty == c.value);
    text(c.textId, c.textX, kDifficultyRow + 30);
  }
  text(TextId::GameSpeedCaption, kCaptionX, kSpeedRow);
  const int32_t speed = game->record.gameSpeed;
  const bool knownSpeed =
      IsPaused(speed) || speed == GameSpeed::Slow || speed == GameSpeed::Normal || speed == GameSpeed::Fast;
  for (const Choice& c : kSpeeds) {
    if (knownSpeed)
      DrawRadio(L + c.x, T + kSpeedRow, c.value == kPausedChoice ? IsPaused(speed) : speed == c.value);
    text(c.textId, c.textX, kSpeedRow + 30);
  }
}
