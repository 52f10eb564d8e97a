#pragma once
// What the message, popup and message box tests share: the game over the real
// generated pictures, fakes of the village and the two island services the
// tutorial reaches, and a screen below the messages that records what reaches it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "engine/Window.h"
#include "game/Game.h"
#include "game/IslandLinks.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "game/VillageLink.h"
#include "tests/game/FakeVillage.h"
#include "tests/support/HeadlessTest.h"

namespace testing_support {

// Messages the tests show for their kind: one that is no tutorial text, a
// second such one, and a tutorial text that no tutorial row lists.
inline constexpr int32_t kPlainMessage = TextId::NewRecipeMessage;
inline constexpr int32_t kOtherPlainMessage = TextId::BirdsMessage;
inline constexpr int32_t kTutorialHint = TextId::LastTutorial;

class FakeVillage : public FakeVillageBase {
 public:
  void ClearSelection() override { ++selectionsCleared; }
  void SelectVillager(int villager) override { selected = villager; }
  void MakeSick(int villager) override { sick.push_back(villager); }

  int selectionsCleared = 0;
  int selected = -1;
  std::vector<int> sick;
};

class FakeScenery : public SceneryLink {
 public:
  void Rebuild() override {}
  void SetOverlayImage(Image* image, int x, int y) override {
    overlay = image;
    placed.push_back({x, y});
  }
  void ClearOverlayImage() override {
    overlay = nullptr;
    ++clears;
  }
  Image* overlay = nullptr;
  std::vector<Point> placed;
  int clears = 0;
};

class FakeFinds : public CollectablesLink {
 public:
  bool PlaceFixed() override { return ++placed, true; }
  int placed = 0;
};

// The screen a message opens over: counts its updates and keeps its keys, and
// runs a step of the test's own on each update.
class ScreenBelow : public Window {
 public:
  void DrawBackground() override { ++draws; }
  void OnUpdate() override {
    ++updates;
    if (onUpdate) onUpdate(updates);
  }
  bool OnKey(EventType type, int keyCode, int) override {
    if (type == KeyDown) keys.push_back(keyCode);
    return false;
  }
  bool OnMouse(EventType type, int, int) override {
    if (type == MouseDown) ++presses;
    return false;
  }
  int updates = 0, draws = 0, presses = 0;
  std::vector<int> keys;
  std::function<void(int)> onUpdate;
};

class MessageTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AudioSystem::Reset();
    InputDispatcher::Destroy();
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
    game = Game::Instance();
    game->village = &village;
    game->scenery = &scenery;
    game->collectables = &finds;
  }
  void TearDown() override {
    screen.SetActive(false);
    Graphics::Destroy();
    SoundBank::Destroy();
    TextManager::Destroy();
    Game::Destroy();
    InputDispatcher::Destroy();
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }

  // The display, the game's UI font and the default font: what a message
  // needs to be seen. Without it a message closes at once, unseen, which is
  // all the tutorial's bookkeeping needs.
  void OpenDisplay() {
    graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    ASSERT_NE(graphics, nullptr);
    TextManager::Instance()->CreateFont();
    graphics->SetDefaultFont(TextManager::Instance()->GetFont());
    screen.SetActive(true);
    // A message that nothing closes would hang the test: two minutes of the
    // virtual clock end it.
    PushCloseCommand(120000);
  }

  platform::headless::HeadlessEvents& queue() { return backend().events; }
  void PushClick(Point at, uint32_t delayMs) {
    queue().PushMouse(platform::Msg::LButtonDown, at.x, at.y, true, delayMs);
    queue().PushMouse(platform::Msg::LButtonUp, at.x, at.y, false, delayMs + 1);
  }
  void PushKey(int windowsKey, uint32_t delayMs) { queue().Push(platform::Msg::KeyDown, windowsKey, delayMs); }
  void PushCloseCommand(uint32_t delayMs) {
    queue().Push(platform::Msg::SysCommand, platform::SysClose, delayMs);
  }
  // Long enough for a popup's ten frames of fade-in.
  static constexpr uint32_t kAfterFadeIn = 500;

  Game* game = nullptr;
  Graphics* graphics = nullptr;
  FakeVillage village;
  FakeScenery scenery;
  FakeFinds finds;
  ScreenBelow screen;
};

}  // namespace testing_support
