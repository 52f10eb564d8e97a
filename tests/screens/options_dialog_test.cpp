// The options dialog: the sliders' single-precision arithmetic, the speed
// radios with the timers' rescaling, the track boxes' songs, the difficulty,
// and full screen with the settings file's force keys and a refused switch.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/CheckBox.h"
#include "screens/OptionsDialog.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/TestFolders.h"

namespace {

using testing_support::ScreenTest;

class OptionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game->SetState(ScreenState::Title);
    game->SetDefaultOptions();
  }
  std::unique_ptr<OptionsDialog> Open() {
    auto dialog = std::make_unique<OptionsDialog>(
        140, 0, [this](int32_t from, int32_t to) { rescaled.emplace_back(from, to); });
    dialog->SetActive(true);
    Frames(*dialog, 12);
    return dialog;
  }
  // A press and release at a point of the layout (relative to the content's corner).
  void Press(OptionsDialog& d, int x, int y) {
    ClickAt(d.GetContentOrigin().x + x, d.GetContentOrigin().y + y);
  }
  // The sound handle dragged from where it stands to a point of the layout's x.
  void DragSound(OptionsDialog& d, int toX) {
    const Point o = d.GetContentOrigin();
    const int handle = o.x + 204 + d.GetSoundHandle() + 5, row = o.y + 70;
    InputDispatcher* input = InputDispatcher::Instance();
    backend().pointer.leftDown = true;
    input->DispatchMouse(MouseDown, handle, row);
    input->DispatchMouse(MouseMove, o.x + toX, row);
    backend().pointer.leftDown = false;
    input->DispatchMouse(MouseUp, o.x + toX, row);
  }

  std::vector<std::pair<int32_t, int32_t>> rescaled;
};

TEST_F(OptionsTest, TheSoundSliderStoresTheFloatOfItsOffsetAndTheHandleFollowsTruncated) {
  struct Case {
    int toX;  // where the pointer goes, relative to the content's left
    int offset;
    int handle;
  };
  // The offset is x - 214, held to 0..240.
  const Case cases[] = {
      {214 + 3, 3, 2}, {214 + 240, 240, 240}, {700, 240, 240}, {100, 0, 0}, {214 + 118, 118, 118}};
  auto dialog = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    Played();
    DragSound(*dialog, c.toX);
    EXPECT_EQ(game->record.soundVolume, float(c.offset) * 0.004237288f) << "single precision";
    EXPECT_EQ(dialog->GetSoundHandle(), c.handle);
    EXPECT_EQ(Played(), std::vector<int>{70}) << "the release plays the slider's sound";
  }
  EXPECT_NEAR(OptionsDialog::VolumeAt(240), 1.01695f, 1e-5);
}

TEST_F(OptionsTest, TheHandleOfAnyStoredVolumeStaysOnTheBar) {
  const std::pair<float, int> cases[] = {
      {0.5f, 118}, {OptionsDialog::VolumeAt(240), 240}, {-3.0f, 0}, {1e9f, 240}, {NAN, 0}};
  for (auto [volume, handle] : cases) EXPECT_EQ(OptionsDialog::HandleOffset(volume), handle) << volume;
  game->record.musicVolume = NAN;
  game->record.soundVolume = 7.5f;
  auto dialog = Open();
  EXPECT_EQ(dialog->GetMusicHandle(), 0);
  EXPECT_EQ(dialog->GetSoundHandle(), 240);
}

TEST_F(OptionsTest, TheSpeedRadiosRescaleTheTimersAndPauseOrUnpause) {
  struct Case {
    int32_t before;
    int column;  // 200 paused, 316 half, 432 normal, 548 double
    int32_t after;
    std::vector<std::pair<int32_t, int32_t>> rescaled;
  };
  const Case cases[] = {
      {6, 200, 1005, {{6, 999}}},    {1005, 200, 1005, {}},  // already paused: nothing
      {1005, 316, 10, {{1005, 10}}}, {6, 548, 3, {{6, 3}}}, {3, 432, 6, {{3, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " at " << c.column);
    game->record.gameSpeed = c.before;
    rescaled.clear();
    auto dialog = Open();
    Press(*dialog, c.column + 16, 369 + 16);
    EXPECT_EQ(game->record.gameSpeed, c.after);
    EXPECT_EQ(rescaled, c.rescaled);
  }
  auto dialog = Open();
  Press(*dialog, 432 + 16, 304 + 16);
  EXPECT_EQ(game->record.difficulty, Difficulty::Hard);
}

TEST_F(OptionsTest, ATrackBoxTickedPlaysItsSongAndClearedLetsTheRotationGoOn) {
  auto dialog = Open();
  bank()->UpdateMusic(true, true);
  ASSERT_EQ(PlayingMusic(), "menu.ogg");
  auto box = [&](int t) {
    return static_cast<CheckBox*>(dialog->FindChild(OptionsDialog::kFirstTrackId + t));
  };
  ASSERT_TRUE(box(2)->IsChecked());
  Press(*dialog, 432 + 10, 174 + 10);  // clear track 3 while the menu track plays
  EXPECT_EQ(game->record.songEnabled[2], 0);
  EXPECT_EQ(PlayingMusic(), "menu.ogg") << "the menu track plays on";
  Press(*dialog, 432 + 10, 174 + 10);  // tick it again: it plays at once
  EXPECT_EQ(game->record.songEnabled[2], 1);
  EXPECT_EQ(PlayingMusic(), "song3.ogg");
  Press(*dialog, 432 + 10, 174 + 10);  // clear the track that plays: the next enabled one
  EXPECT_EQ(game->record.songEnabled[2], 0);
  EXPECT_EQ(PlayingMusic(), "song4.ogg");
}

TEST_F(OptionsTest, FullScreenFollowsTheRadiosUnlessTheSettingsFileForcesAMode) {
  auto dialog = Open();
  ASSERT_TRUE(dialog->IsFullscreenChoiceEnabled());
  Press(*dialog, 200 + 16, 239 + 16);
  EXPECT_EQ(game->settings.fullscreen, 1);
  EXPECT_TRUE(graphics->IsFullScreen());
  Press(*dialog, 316 + 16, 239 + 16);
  EXPECT_EQ(game->settings.fullscreen, 0);
  EXPECT_TRUE(graphics->IsWindowed());
  dialog.reset();

  for (const char* key : {"ForceFullScreen", "ForceWindowed"}) {
    SCOPED_TRACE(key);
    testing_support::WriteText(programFolder / "zov.ini", std::string("[zov]\n") + key + "=1\n");
    auto forced = Open();
    EXPECT_FALSE(forced->IsFullscreenChoiceEnabled());
    Press(*forced, 200 + 16, 239 + 16);
    EXPECT_EQ(game->settings.fullscreen, 0) << "the row takes no click";
  }
}

TEST_F(OptionsTest, AFullScreenSwitchTheDisplayRefusesKeepsTheWindowAndTheRadio) {
  auto dialog = Open();
  backend().display.openFailCode = 0x80004005u;
  backend().display.openFailFlags = 16;  // only full-screen modes fail
  Press(*dialog, 200 + 16, 239 + 16);
  EXPECT_TRUE(graphics->IsWindowed());
  EXPECT_FALSE(graphics->IsQuitRequested()) << "the game plays on";
  EXPECT_EQ(game->settings.fullscreen, 0);
  EXPECT_FALSE(dialog->IsFullscreenShown());
  backend().display.openFailCode = 0;
}

TEST_F(OptionsTest, DoneClosesWithItsSound) {
  auto dialog = Open();
  Played();
  EXPECT_TRUE(dialog->OnNotify(ControlClicked, OptionsDialog::kDoneId));
  EXPECT_TRUE(dialog->IsFadingOut());
  EXPECT_EQ(Played(), std::vector<int>{75});
}

}  // namespace
