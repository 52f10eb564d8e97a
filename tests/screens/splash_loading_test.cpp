// The first two screens: the splash pictures on the game clock, the ways past
// them, the loading screen's hand-over and its bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Sound.h"
#include "game/ImageFiles.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/LoadingScreen.h"
#include "screens/ProgressMeter.h"
#include "screens/SplashScreen.h"
#include "tests/game/SoundBankFixture.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestFolders.h"

namespace {

using testing_support::RecordingGraphics;
using testing_support::ScriptedRandom;
using testing_support::WriteBytes;

class SplashTest : public testing_support::SoundBankFixture {
 protected:
  void TearDown() override {
    // Both are singletons that outlive a test unless destroyed, so what one test loaded would
    // carry over into the next.
    ProgressMeter::Destroy();
    TextManager::Destroy();
    SoundBankFixture::TearDown();
  }
  // A picture file that exists (whether it decodes does not matter here).
  void Present(const char* name) { WriteBytes(programFolder / "images" / name, {0xFF, 0xD8}); }
  // The clock moves before the update, so the splash sees the seconds as already passed. With 0 it
  // gets another update at the same time.
  void Frame(SplashScreen& splash, int seconds = 0) {
    clock().AdvanceSeconds(seconds);
    splash.Update();
  }
};

TEST_F(SplashTest, EachPictureThatExistsShowsForFourSecondsOfTheGameClockThenLoadingBegins) {
  Present(Images::SplashPictures[0].name);
  // The picture at table index 1 is left out on purpose. The splash numbers only the files it
  // finds, so its picture 1 is the table's entry 2.
  Present(Images::SplashPictures[2].name);
  SplashScreen splash;
  ASSERT_EQ(splash.GetPictureCount(), 2) << "the missing ones leave no gap";
  splash.SetActive(true);

  Frame(splash);
  EXPECT_EQ(PlayingEffects(), (std::vector<std::pair<std::string, int>>{{"teachangelY.ogg", LibraryVolume(0.5f, 255)}}))
      << "the chime at half the default volume";
  // Three seconds stay one short of the limit. The next frame reaches exactly four, which is
  // already enough to turn the picture.
  Frame(splash, 3);
  EXPECT_EQ(splash.GetCurrentPicture(), 0);
  Frame(splash, 1);
  EXPECT_EQ(splash.GetCurrentPicture(), 1);
  Frame(splash, 3);
  EXPECT_EQ(game->screenState, ScreenState::Splash);
  // The second picture's time runs from the moment it appeared, so loading begins at eight seconds
  // in total.
  Frame(splash, 1);
  EXPECT_EQ(game->screenState, ScreenState::Loading);
  EXPECT_FALSE(splash.IsActive());
}

TEST_F(SplashTest, WithoutPicturesTheSplashStillLastsItsFourSeconds) {
  SplashScreen splash;
  splash.SetActive(true);
  Frame(splash);
  // With an empty list a splash that ended for want of a next picture would already be gone at
  // this point.
  Frame(splash, 3);
  EXPECT_EQ(game->screenState, ScreenState::Splash);
  Frame(splash, 1);
  EXPECT_EQ(game->screenState, ScreenState::Loading);
}

TEST_F(SplashTest, AClickOrATypedCharacterTurnsThePictureAndF1EndsTheSplash) {
  struct Case {
    const char* what;
    EventType type;
    int key;
    int picture;  // afterwards; -1: the splash has ended
  };
  const Case cases[] = {
      {"a click", MouseDown, 0, 1},
      {"a typed character", Char, 0, 1},
      {"F1", KeyDown, F1, -1},
      {"another key", KeyDown, Escape, 0},
      {"a release", MouseUp, 0, 0},
  };
  Present(Images::SplashPictures[0].name);
  Present(Images::SplashPictures[1].name);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The click, typed character and F1 rows all end with the state at Loading, so each row has to
    // set it back before its own splash starts.
    game->SetState(ScreenState::Splash);
    SplashScreen splash;
    splash.SetActive(true);
    Frame(splash);
    // A typed character arrives through OnKey with key 0 and the letter in the last argument,
    // while the mouse rows ignore the key column.
    bool consumed = c.type == MouseDown || c.type == MouseUp ? splash.OnMouse(c.type, 10, 10)
                                                             : splash.OnKey(c.type, c.key, 'a');
    EXPECT_FALSE(consumed) << "nothing is consumed";
    if (c.picture < 0) {
      EXPECT_EQ(game->screenState, ScreenState::Loading);
      // Once the splash has ended there is no current picture worth checking.
      continue;
    }
    EXPECT_EQ(splash.GetCurrentPicture(), c.picture);
    EXPECT_EQ(game->screenState, ScreenState::Splash);
    if (c.picture == 1) {
      Frame(splash, 3);
      EXPECT_EQ(splash.GetCurrentPicture(), 1) << "the new picture has a fresh four seconds";
      splash.OnMouse(MouseDown, 10, 10);
      EXPECT_EQ(game->screenState, ScreenState::Loading) << "a click on the last picture ends the splash";
    }
  }
}

class LoadingTest : public SplashTest {
 protected:
  void SetUp() override {
    SplashTest::SetUp();
    // Creating the link fails if the name is already taken, so the folder goes first. The link
    // leads to the build's real pictures: calling Present in a LoadingTest would write its two
    // bytes over one of them.
    std::filesystem::remove_all(programFolder / "images");
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
  }
};

TEST_F(LoadingTest, AtNinetyNinePercentItHandsOverToTheGameInProgressOrToTheTitle) {
  for (int32_t startTime : {0, 86400}) {
    SCOPED_TRACE(startTime);
    // A start time of 0 stands for no game begun and leads to the title. Any other value leads to
    // the game in progress.
    game->record.gameStartTime = startTime;
    game->SetState(ScreenState::Loading);
    LoadingScreen loading;
    loading.SetActive(true);
    loading.SetProgress(80);
    // Each update adds one percent: 18 of them take 80 to 98, and the one after the loop reaches
    // 99 and hands over.
    for (int frame = 1; frame < 19; ++frame) loading.Update();
    EXPECT_EQ(loading.GetProgress(), 98);
    EXPECT_EQ(game->screenState, ScreenState::Loading);
    loading.Update();
    EXPECT_FALSE(loading.IsActive());
    EXPECT_EQ(game->screenState, startTime != 0 ? ScreenState::MainGame : ScreenState::Title);
  }
}

TEST_F(LoadingTest, ItDrawsThePictureUnderAWhiteVeilThenTheBarTheLogosAndATip) {
  RecordingGraphics recorder;
  TextManager::Instance()->CreateFont();
  recorder.graphics->SetDefaultFont(TextManager::Instance()->GetFont());
  ScriptedRandom draws;
  // The scripted draw gives 5, which is why the tip expected at the end is FirstTip + 5.
  draws.Then(30, 5);
  LoadingScreen loading;
  // The script is used up as soon as the screen is constructed, so the tip is chosen once and does
  // not change from frame to frame.
  EXPECT_EQ(draws.Remaining(), 0u);
  loading.SetActive(true);
  loading.SetProgress(21);
  // The checks below go by index and count, so whatever was recorded before this Draw has to be
  // dropped.
  recorder.Clear();
  loading.Draw();

  std::vector<std::pair<int, int>> places;
  for (const DrawCall& c : recorder.calls)
    if (c.kind == DrawCall::CellIndex) places.push_back({c.x, c.y});
  // The list is compared in drawing order, so a cell drawn earlier or later than here fails even
  // if its place is right.
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {255, 10}, {47, 400}, {596, 400}, {183, 187}}));
  ASSERT_GE(recorder.calls.size(), 2u);
  // Only one call comes before the veil, so it whitens just what that call drew, and the logos,
  // bar and texts drawn later keep their full colours.
  EXPECT_EQ(recorder.calls[1].kind, DrawCall::Fill);
  EXPECT_EQ(recorder.calls[1].rect, Rect(0, 0, 800, 600));
  EXPECT_FLOAT_EQ(recorder.calls[1].alpha, 0.6f);
  EXPECT_EQ(recorder.Of(DrawCall::Picture).size(), 8u + 1u) << "8 tiles at 21 percent and the frame";
  std::vector<std::string> texts;
  for (const DrawCall& c : recorder.calls)
    if (c.kind == DrawCall::Text) texts.push_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{TextManager::Instance()->GetString(TextId::FirstTip + 5),
                                             TextManager::Instance()->GetString(TextId::Loading)}));
}

TEST_F(LoadingTest, TheBarLaysOneTilePerTwoAndAHalfPercentOrFillsUnderItsFrame) {
  RecordingGraphics recorder;
  ProgressMeter* meter = ProgressMeter::Instance();
  Image frame(Images::MeterFrame.name);
  struct Case {
    int kind, percent;
    int tiles;  // laid from the left, then the frame over them when there is any
  };
  // Tiles are percent / 2.5 rounded down and held between 0 and 40: 99 gives 39.6 and so 39, 21
  // gives 8.4 and so 8, 2 gives 0.8 and so none, and 150 would give 60 but stops at 40.
  for (const Case& c : {Case{3, 99, 39}, Case{3, 21, 8}, Case{3, 2, 0}, Case{3, -5, 0}, Case{3, 150, 40}}) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.percent);
    recorder.Clear();
    meter->Draw(c.kind, 240, 500, c.percent);
    std::vector<DrawCall> pictures = recorder.Of(DrawCall::Picture);
    // With no tile to cover, the frame is left out as well, so an empty bar draws nothing at all.
    ASSERT_EQ(static_cast<int>(pictures.size()), c.tiles == 0 ? 0 : c.tiles + 1);
    // Tiles are 8 pixels apart, so a full bar of 40 spans 320 pixels from x.
    for (int i = 0; i < c.tiles; ++i) EXPECT_EQ(pictures[i].x, 240 + 8 * i);
    if (c.tiles) {
      // The frame is recognised by its width, compared with a copy loaded from the same file.
      EXPECT_EQ(pictures.back().image->GetWidth(), frame.GetWidth()) << "the frame over the tiles";
    }
  }
  struct Fill {
    int kind;
    float red, green, blue;
  };
  // Kinds 0 to 2 differ only in which of red, green and blue is the 0.9.
  for (const Fill& f : {Fill{0, 0.9f, 0.5f, 0.5f}, Fill{1, 0.5f, 0.9f, 0.5f}, Fill{2, 0.5f, 0.5f, 0.9f}}) {
    recorder.Clear();
    meter->Draw(f.kind, 10, 20, 50);
    ASSERT_EQ(recorder.calls.size(), 2u);
    const DrawCall& fill = recorder.calls[0];
    EXPECT_EQ(fill.kind, DrawCall::Fill);
    // The fill starts 7 right and 5 below the given point (10, 20), is 23 high, and measures 75
    // across at 50 percent.
    EXPECT_EQ(fill.rect, Rect(17, 25, 17 + 75, 48));
    EXPECT_FLOAT_EQ(fill.red, f.red);
    EXPECT_FLOAT_EQ(fill.green, f.green);
    EXPECT_FLOAT_EQ(fill.blue, f.blue);
    EXPECT_FLOAT_EQ(fill.alpha, 0.9f);
    EXPECT_EQ(recorder.calls[1].kind, DrawCall::Picture);
  }
  recorder.Clear();
  // Kinds 0 to 3 are the ones drawn above. An unknown kind must not even leave an empty frame on
  // the screen.
  meter->Draw(4, 0, 0, 50);
  EXPECT_TRUE(recorder.calls.empty()) << "no such kind";
}

}  // namespace
