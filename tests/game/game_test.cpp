/*
 * Follows a Game object from its start values through its settings, its destruction and its
 * message queue. Tests of the shared object go through Instance(), while the settings tests build
 * their own Game for each case, because the settings are taken in during construction. That fixes
 * the order of their steps: zov.ini and any stored byte have to be in place before the Game under
 * test is built.
 */
#include "game/Game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/App.h"
#include "engine/Clock.h"
#include "game/TextManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestFolders.h"

namespace {

class GameObject : public testing_support::HeadlessTest {
 protected:
  void TearDown() override {
    // The game goes first, while what the base class set up is still there.
    Game::Destroy();
    HeadlessTest::TearDown();
  }
  void WriteIni(const std::string& text) { testing_support::WriteText(programFolder / "zov.ini", text); }
};

TEST_F(GameObject, AFreshGameHasItsStartValues) {
  // Set before the first Instance() call, because construction reads the clock: the epoch is this
  // value and the first autosave falls 600 seconds later.
  clock().SetNow(2'000'000'000);
  Game* game = Game::Instance();
  EXPECT_EQ(App::Instance(), game);
  EXPECT_EQ(Game::Instance(), game) << "built once";

  EXPECT_STREQ(game->GetTitle(), "Tiwara: Sundrift");
  EXPECT_STREQ(game->GetSaveBaseName(), "Orvia2");
  EXPECT_EQ(game->GetWidth(), 800);
  EXPECT_EQ(game->GetHeight(), 600);
  EXPECT_EQ(game->GetColourDepth(), 32);
  EXPECT_EQ(game->GetFrameRate(), 30);
  EXPECT_TRUE(game->AskYesNo());
  EXPECT_EQ(game->GetState(), ScreenState::Splash);
  EXPECT_TRUE(game->IsWindowed());

  EXPECT_EQ(App::Epoch(), 2'000'000'000);
  EXPECT_EQ(game->record.cameraX, 500);
  EXPECT_EQ(game->record.cameraY, 500);
  EXPECT_EQ(game->record.gameStartTime, 0);
  EXPECT_EQ(game->selectedVillager, -1);
  EXPECT_EQ(game->village, nullptr);
  EXPECT_EQ(game->nextAutosaveTime, 2'000'000'600);
  EXPECT_STREQ(game->record.makerLabel, "ZOV Games");
  EXPECT_EQ(game->record.makerLabelLength, 9);
  EXPECT_EQ(game->record.musicVolume, 0.5f);
  EXPECT_EQ(game->record.soundVolume, 0.5f);
  for (int32_t song : game->record.songEnabled) EXPECT_EQ(song, 1);
  EXPECT_EQ(game->record.difficulty, Difficulty::Normal);
  EXPECT_EQ(game->record.gameSpeed, GameSpeed::Normal);
  EXPECT_EQ(game->messageShowing, 0);
  EXPECT_EQ(game->record.replayMessageId, -1);

  EXPECT_EQ(game->settings.currentSlot, 0);
  EXPECT_EQ(game->settings.previousSlot, 0);
  for (int i = 0; i < kSaveSlotCount; ++i) {
    EXPECT_STREQ(game->settings.slotNames[i], "NEW PLAYER");
    EXPECT_EQ(game->settings.slotUsed[i], 0);
  }
  EXPECT_EQ(game->settings.noTribe, 0);
  EXPECT_EQ(game->settings.settingsVersion, 1015);

  game->SetState(ScreenState::Title);
  // Compared with the plain number, which pins the value behind ScreenState::Title.
  EXPECT_EQ(game->GetState(), 2);
}

TEST_F(GameObject, TheSettingsFileChoosesTheFirstScreenMode) {
  struct Case {
    const char* ini;  // null: no file at all
    bool fullScreen;
  } cases[] = {
      {nullptr, false},
      {"[zov]\nFullScreen=1\n", true},
      {"[zov]\nForceFullScreen=1\n", true},
      {"[zov]\nFullScreen=0\nForceFullScreen=0\n", false},
      {"[zov]\nForceWindowed=1\n", false},
      {"[other]\nFullScreen=1\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "no zov.ini");
    // Clears the file of the case before, so that the null case really runs without one; removing
    // a missing file is no error.
    std::filesystem::remove(programFolder / "zov.ini");
    if (c.ini) WriteIni(c.ini);
    auto game = std::make_unique<Game>();
    EXPECT_EQ(game->settings.fullscreen, c.fullScreen ? 1 : 0);
    EXPECT_EQ(game->IsWindowed(), !c.fullScreen);
  }
}

TEST_F(GameObject, TheForceKeysOverrideAStoredFullScreenByte) {
  struct Case {
    uint8_t stored;
    const char* ini;
    uint8_t loaded;
  } cases[] = {
      {1, "[zov]\nForceWindowed=1\n", 0},
      {0, "[zov]\nForceWindowed=1\nForceFullScreen=1\n", 1},  // full screen is asked first
      {1, "[zov]\nFullScreen=0\n", 1},                          // only the force keys override
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    // The Game that stores the byte must not see the ini of the case before. Its block ends before
    // the new ini is written, so the second Game meets both: a stored 1 with ForceWindowed=1 loads
    // as 0.
    std::filesystem::remove(programFolder / "zov.ini");
    {
      auto before = std::make_unique<Game>();
      before->settings.fullscreen = c.stored;
      ASSERT_TRUE(before->Save(0));
    }
    WriteIni(c.ini);
    auto game = std::make_unique<Game>();
    EXPECT_EQ(game->settings.fullscreen, c.loaded);
  }
}

TEST_F(GameObject, DestroyForgetsTheObject) {
  Game* first = Game::Instance();
  // A marker in the old object. Comparing pointers would prove nothing, since the new object may
  // get the same address.
  first->record.food = 77;
  Game::Destroy();
  EXPECT_EQ(App::Instance(), nullptr);
  Game* second = Game::Instance();
  EXPECT_EQ(second->record.food, 0);
}

TEST_F(GameObject, TheMessageQueueHoldsTen) {
  Game* game = Game::Instance();
  for (int i = 0; i < kMessageQueueSize; ++i) EXPECT_TRUE(game->QueueMessage(400 + i, ScreenState::MainGame));
  EXPECT_FALSE(game->QueueMessage(499, ScreenState::MainGame));
  // The refused eleventh message has changed none of the ten, which still lie in the order they
  // were queued.
  for (int i = 0; i < kMessageQueueSize; ++i) EXPECT_EQ(game->messageQueue[i].textId, 400 + i);

  // A zeroed entry is free again. The later ones do not move up, so the next message lands in the
  // gap at index 4 and not at the end.
  game->messageQueue[4] = {};
  EXPECT_TRUE(game->QueueMessage(7, ScreenState::Tech));
  EXPECT_EQ(game->messageQueue[4].textId, 7) << "the first free entry";
  EXPECT_EQ(game->messageQueue[4].screenState, ScreenState::Tech);
}

}  // namespace
